// The command interpreter on Windows: COMSPEC, else CMD.EXE along PATH, in a
// console window of its own, started with a command line that runs exactly
// the one batch file named (see command_line.hpp).
#pragma once

#include <optional>
#include <string>

#include "command_interpreter.hpp"

namespace sys {

class Win32Interpreter : public CommandInterpreter {
 public:
  // The child's process handle; whoever waits for it closes it.
  std::optional<program::ChildProcess> start(std::string_view command) override;

  // The interpreter to start, from the environment as it is now.
  static std::optional<std::wstring> find();
};

}  // namespace sys
