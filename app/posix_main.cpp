// The launcher in a POSIX terminal. The command line is not read.
#include "entry_point.hpp"
#include "posix_file_system.hpp"
#include "posix_interpreter.hpp"
#include "terminal_backend.hpp"

int main() {
  launcher::Outcome outcome;
  {
    sys::PosixFileSystem files;
    sys::PosixInterpreter interpreter;
    // Declared last, so the terminal is restored before anything else goes.
    textui::TerminalBackend backend;
    outcome = launcher::entry_point(backend, files, interpreter);
  }
  // Said once the terminal is the shell's again.
  if (outcome.internal_error) textui::TerminalBackend::say(*outcome.internal_error);
  return outcome.status;
}
