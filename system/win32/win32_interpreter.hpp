// The command interpreter on Windows: COMSPEC, else CMD.EXE along PATH, found
// once, when the program starts, and started in a console window of its own
// with a command line that runs exactly the one batch file named (see
// command_line.hpp).
#pragma once

#include <optional>
#include <string>

#include "command_interpreter.hpp"

namespace sys {

class Win32Interpreter : public CommandInterpreter {
 public:
  // Finds the interpreter (find()).
  Win32Interpreter();
  // The child's process handle; whoever waits for it closes it.
  std::optional<program::ChildProcess> start(std::string_view command) override;

  // The interpreter to start, from the environment as it is now, as a full
  // path where it can be had: a relative COMSPEC or PATH entry is taken from
  // the current directory as it is now, and a bare COMSPEC name is searched
  // for as the system would start it, so that the program's later changes
  // of directory do not change which program starts.
  static std::optional<std::wstring> find();

 private:
  std::optional<std::wstring> interpreter_;
};

}  // namespace sys
