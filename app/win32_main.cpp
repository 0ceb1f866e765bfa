// The launcher as a Windows program with a window of its own. The command
// line is not read.
#include <windows.h>

#include "light_bar_menu.hpp"
#include "program_end.hpp"
#include "routines.hpp"
#include "text_window.hpp"
#include "win32_backend.hpp"
#include "win32_file_system.hpp"
#include "win32_interpreter.hpp"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // A drive without a medium answers as missing, never with a box.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  int status = 0;
  try {
    sys::Win32FileSystem files;
    sys::Win32Interpreter interpreter;
    textui::Win32Backend backend;
    textui::TextWindow window(backend);
    textui::LightBarMenu menu(window);
    launcher::Platform platform{window, menu, files, interpreter};
    launcher::MAIN(platform);
  } catch (const program::End& end) {
    status = end.status;
  }
  return status;
}
