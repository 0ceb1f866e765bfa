/*
 * Signal handlers only set flags, which the event loop polls, so it can close or stop the program
 * in order. `stop_now` performs a noted stop with the default action and then restores the
 * handler. `ShellMode` swaps in the shell's dispositions for its lifetime. `HeldBack` blocks the
 * close, stop and resize signals so that a wait can let them through atomically.
 */
#include "terminal_signals.hpp"

#include <csignal>
#include <initializer_list>

namespace textui::terminal_signals {
namespace {

// Only the handler sets this flag; nothing in this file clears it, so a close request stays noted.
volatile std::sig_atomic_t noted = 0;
volatile std::sig_atomic_t stop_noted = 0;

extern "C" void note_close_request(int) { noted = 1; }
extern "C" void note_stop_request(int) { stop_noted = 1; }

void set_handler(int sig, void (*handler)(int), struct sigaction* old = nullptr) {
  struct sigaction act {};
  act.sa_handler = handler;
  sigemptyset(&act.sa_mask);
  act.sa_flags = 0;  // no SA_RESTART: a blocked wait returns at once
  sigaction(sig, &act, old);
}

// Ctrl-C ignored, Ctrl-Z's default: the keys of the shell's mode are the
// child's. The dispositions before go to `old_interrupt` and `old_stop`.
void shell_mode_dispositions(struct sigaction* old_interrupt = nullptr, struct sigaction* old_stop = nullptr) {
  set_handler(SIGINT, SIG_IGN, old_interrupt);
  set_handler(SIGTSTP, SIG_DFL, old_stop);
}

}  // namespace

void install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  for (int sig : {SIGHUP, SIGTERM, SIGINT, SIGTSTP}) {
    struct sigaction old {};
    // A failed query also leaves the signal as it was.
    if (sigaction(sig, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
    set_handler(sig, sig == SIGTSTP ? note_stop_request : note_close_request);
  }
  set_handler(SIGQUIT, SIG_IGN);
}

bool close_requested() { return noted != 0; }

bool stop_requested() { return stop_noted != 0; }

void stop_now() {
  // Cleared before stopping, so the request counts as done; a new SIGTSTP is noted again once the
  // handler is restored.
  stop_noted = 0;
  struct sigaction noting {};
  // The default action is needed for `raise` to stop the process. The noting handler is kept so it
  // can be put back afterwards.
  set_handler(SIGTSTP, SIG_DFL, &noting);
  sigset_t stop, before;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  // `HeldBack` in the event loop blocks SIGTSTP, and a blocked signal would only stay pending.
  sigprocmask(SIG_UNBLOCK, &stop, &before);
  raise(SIGTSTP);  // taken before raise returns: the process stops here
  // The previous mask is restored, so SIGTSTP is held back again.
  sigprocmask(SIG_SETMASK, &before, nullptr);
  sigaction(SIGTSTP, &noting, nullptr);
}

// The replaced dispositions are kept for the destructor to put back.
ShellMode::ShellMode() { shell_mode_dispositions(&interrupt_, &stop_); }

ShellMode::~ShellMode() {
  sigaction(SIGINT, &interrupt_, nullptr);
  sigaction(SIGTSTP, &stop_, nullptr);
}

HeldBack::HeldBack() {
  sigset_t held;
  sigemptyset(&held);
  for (int sig : {SIGHUP, SIGTERM, SIGINT, SIGTSTP, SIGWINCH}) sigaddset(&held, sig);
  // `before_` keeps the mask from before the block; this is the mask `during_wait` lends to
  // `ppoll`.
  sigprocmask(SIG_BLOCK, &held, &before_);
}

HeldBack::~HeldBack() { sigprocmask(SIG_SETMASK, &before_, nullptr); }

void shell_mode_for_good() { shell_mode_dispositions(); }

}  // namespace textui::terminal_signals
