// The launcher over a given window backend and system layer: what the
// program's main function calls.
#pragma once

#include <optional>
#include <string>

#include "backend.hpp"
#include "command_interpreter.hpp"
#include "file_system.hpp"

namespace launcher {

struct Outcome {
  int status = 0;  // the exit status, 0 whichever way the launcher ends
  // When an unexpected error stopped it, the line (code page 852) that says
  // so, for the program to show once its window is gone.
  std::optional<std::string> internal_error;
};

// Runs MAIN to its end.
Outcome entry_point(textui::Backend& backend, sys::FileSystem& files, sys::CommandInterpreter& interpreter);

}  // namespace launcher
