// Running a command line through the command interpreter.
#pragma once

#include <optional>
#include <string_view>

#include "child_process.hpp"

namespace sys {

class CommandInterpreter {
 public:
  virtual ~CommandInterpreter() = default;
  // Starts the interpreter (COMSPEC, else CMD.EXE along PATH) with "/c" and
  // `command` (code page 852), taken as the path of one batch file, in the
  // current directory with the process's environment. Gives the running
  // child, which the caller waits for (its exit status is not looked at), or
  // nothing when no interpreter is found or it cannot be started.
  virtual std::optional<program::ChildProcess> start(std::string_view command) = 0;
};

}  // namespace sys
