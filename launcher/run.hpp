// The launcher over a given window backend and system layer.
#pragma once

#include "backend.hpp"
#include "command_interpreter.hpp"
#include "file_system.hpp"

namespace launcher {

// Runs MAIN and gives the exit status with which the program ends.
int run(textui::Backend& backend, sys::FileSystem& files, sys::CommandInterpreter& interpreter);

}  // namespace launcher
