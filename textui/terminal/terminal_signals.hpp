// The terminal program's signals.
//
// A hang-up or termination signal (SIGHUP, SIGTERM, SIGINT) is a request to
// close the window: the handler only notes it, and the event loop ends the
// program in order, so the terminal is restored. A signal that was ignored at
// start stays ignored. The handlers stay for the rest of the process: a
// second signal while the program winds down (a hang-up comes again when the
// terminal's session leader goes) must not end it with another status.
//
// A stop from outside (SIGTSTP; Ctrl-Z is a plain key in the program's
// mode) is noted too, and the event loop stops the program in order: the
// terminal goes back to the shell's modes and screen first, and the program's
// come back when it goes on. Curses never handles it itself, since it would
// take the terminal's modes at that moment for the shell's.
//
// While the terminal is in the shell's mode (a child runs, or the program
// ends) its keys make signals: Ctrl-C, Ctrl-\ and Ctrl-Z. They are for the
// child and never a way out of the launcher: SIGINT is ignored then, and
// SIGTSTP has its default action, so that the launcher stops and goes on
// together with the child without touching the screen. SIGQUIT is ignored
// for good, so nothing ends the launcher with another status than 0.
#pragma once

#include <signal.h>

namespace textui::terminal_signals {

void install();
bool close_requested();
bool stop_requested();
// Stops the process as SIGTSTP's default action does, and returns when it
// goes on; the request is then done. In a process group that no shell
// controls (an orphaned one) the stop is dropped and it returns at once.
void stop_now();

// The signals of the shell's mode, for as long as it lives.
class ShellMode {
 public:
  ShellMode();
  ~ShellMode();
  ShellMode(const ShellMode&) = delete;
  ShellMode& operator=(const ShellMode&) = delete;

 private:
  struct sigaction interrupt_ {};
  struct sigaction stop_ {};
};

// The same for the rest of the process, once the program ends.
void shell_mode_for_good();

// While it lives, the close and stop signals and the terminal's resize
// signal are held back, so that nothing slips in between a look for them and
// a wait: the wait lets them through, atomically, with `during_wait()`.
class HeldBack {
 public:
  HeldBack();
  ~HeldBack();
  HeldBack(const HeldBack&) = delete;
  HeldBack& operator=(const HeldBack&) = delete;
  const sigset_t& during_wait() const { return before_; }

 private:
  sigset_t before_{};
};

}  // namespace textui::terminal_signals
