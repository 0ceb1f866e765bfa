// The launcher as a Windows program with a window of its own. The command
// line is not read.
#include <windows.h>

#include "run.hpp"
#include "win32_backend.hpp"
#include "win32_file_system.hpp"
#include "win32_interpreter.hpp"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // A drive without a medium answers as missing, never with a box.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  sys::Win32FileSystem files;
  sys::Win32Interpreter interpreter;
  textui::Win32Backend backend;
  return launcher::run(backend, files, interpreter);
}
