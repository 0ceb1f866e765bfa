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
  bool available() override { return find().has_value(); }
  // Waits for the interpreter with the thread's messages dispatched, so that
  // the program's windows repaint and keep what the user does meanwhile.
  void run(std::string_view command) override;

  // The interpreter to start, from the environment as it is now.
  static std::optional<std::wstring> find();
};

// Waits until `handle` is signalled, dispatching the thread's messages.
void wait_dispatching(void* handle);

}  // namespace sys
