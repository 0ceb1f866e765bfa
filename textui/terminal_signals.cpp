/*
 * Turns SIGHUP, SIGTERM and SIGINT into a flag that the event loop polls through requested(), and
 * leaves alone any of them that was already ignored.
 */
#include "terminal_signals.hpp"

#include <csignal>
#include <initializer_list>

namespace textui::close_signals {
namespace {

volatile std::sig_atomic_t noted = 0;

extern "C" void note_close_request(int) { noted = 1; }

}  // namespace

void install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  for (int sig : {SIGHUP, SIGTERM, SIGINT}) {
    struct sigaction old {};
    // A signal whose current action can't be read, or that is ignored, is skipped.
    if (sigaction(sig, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
    struct sigaction act {};
    act.sa_handler = note_close_request;
    sigemptyset(&act.sa_mask);
    act.sa_flags = 0;  // no SA_RESTART: a blocked read returns at once
    sigaction(sig, &act, nullptr);
  }
}

bool requested() { return noted != 0; }

}  // namespace textui::close_signals
