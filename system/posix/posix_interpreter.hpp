// The command interpreter on POSIX: COMSPEC, else a file named CMD.EXE (any
// letter case) along PATH, found once, when the program starts, and started
// with exactly the arguments "/c" and the command text, so that nothing in
// the text can split or expand it.
#pragma once

#include <optional>
#include <string>

#include "command_interpreter.hpp"

namespace sys {

class PosixInterpreter : public CommandInterpreter {
 public:
  // Finds the interpreter (find()).
  PosixInterpreter();
  // The child's process id; the caller reaps it with waitpid.
  std::optional<program::ChildProcess> start(std::string_view command) override;

  // The interpreter to start, from the environment as it is now, as a path
  // from the file system's root: a relative COMSPEC or PATH entry is taken
  // from the current directory as it is now, so that the program's later
  // changes of directory do not change which program starts.
  static std::optional<std::string> find();

 private:
  std::optional<std::string> interpreter_;
};

}  // namespace sys
