// The command interpreter on POSIX: COMSPEC, else a file named CMD.EXE (any
// letter case) along PATH, started with exactly the arguments "/c" and the
// command text, so that nothing in the text can split or expand it.
#pragma once

#include <optional>
#include <string>

#include "command_interpreter.hpp"

namespace sys {

class PosixInterpreter : public CommandInterpreter {
 public:
  // The child's process id; the caller reaps it with waitpid.
  std::optional<program::ChildProcess> start(std::string_view command) override;

  // The interpreter to start, from the environment as it is now.
  static std::optional<std::string> find();
};

}  // namespace sys
