// The launcher in a POSIX terminal. The command line is not read.
#include "light_bar_menu.hpp"
#include "posix_file_system.hpp"
#include "posix_interpreter.hpp"
#include "program_end.hpp"
#include "routines.hpp"
#include "terminal_backend.hpp"
#include "text_window.hpp"

int main() {
  int status = 0;
  try {
    sys::PosixFileSystem files;
    sys::PosixInterpreter interpreter;
    textui::TerminalBackend backend;
    textui::TextWindow window(backend);
    textui::LightBarMenu menu(window);
    launcher::Platform platform{window, menu, files, interpreter};
    launcher::MAIN(platform);
  } catch (const program::End& end) {
    status = end.status;
  } catch (...) {
    // Whatever went wrong, the terminal has been restored on the way here,
    // and the launcher ends as it always does.
    status = 0;
  }
  return status;
}
