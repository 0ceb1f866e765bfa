// The launcher in a POSIX terminal. The command line is not read.
#include "posix_file_system.hpp"
#include "posix_interpreter.hpp"
#include "run.hpp"
#include "terminal_backend.hpp"

int main() {
  sys::PosixFileSystem files;
  sys::PosixInterpreter interpreter;
  // Declared last, so the terminal is restored before anything else goes.
  textui::TerminalBackend backend;
  return launcher::run(backend, files, interpreter);
}
