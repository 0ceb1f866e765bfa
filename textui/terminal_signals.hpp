// A hang-up or termination signal (SIGHUP, SIGTERM, SIGINT) as a request to
// close the window: the handler only notes it, and the event loop, which
// looks at the note at short intervals, ends the program in order, so the
// terminal is restored. A signal that was ignored at start stays ignored.
//
// The handlers stay for the rest of the process: a second signal while the
// program winds down (a hang-up comes again when the terminal's session
// leader goes) must not end it with another status.
#pragma once

namespace textui::close_signals {

void install();
bool requested();

}  // namespace textui::close_signals
