// Running a command line through the command interpreter.
#pragma once

#include <string_view>

namespace sys {

class CommandInterpreter {
 public:
  virtual ~CommandInterpreter() = default;
  // Whether an interpreter can be found (COMSPEC, else CMD.EXE along PATH).
  virtual bool available() = 0;
  // Runs the interpreter with "/c" and `command` (code page 852), taken as
  // the path of one batch file, in the current directory with the process's
  // environment; waits until it ends and ignores its exit status. When it
  // cannot be started nothing happens.
  virtual void run(std::string_view command) = 0;
};

}  // namespace sys
