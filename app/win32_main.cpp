// The launcher as a Windows program with a window of its own. The command
// line is not read.
#include <windows.h>

#include "cp852_wide.hpp"
#include "entry_point.hpp"
#include "win32_backend.hpp"
#include "win32_file_system.hpp"
#include "win32_interpreter.hpp"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // A drive without a medium answers as missing, never with a box.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  launcher::Outcome outcome;
  {
    sys::Win32FileSystem files;
    sys::Win32Interpreter interpreter;
    textui::Win32Backend backend;
    outcome = launcher::entry_point(backend, files, interpreter);
  }
  // A window program has no standard error: the trace goes to a debugger.
  if (outcome.internal_error) OutputDebugStringW(cp852::to_wide(*outcome.internal_error + "\n").c_str());
  return outcome.status;
}
