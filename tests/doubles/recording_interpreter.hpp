// A test double of the command interpreter: it records every command with
// the current directory it ran in, and the child is over at once.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command_interpreter.hpp"
#include "fake_file_system.hpp"

namespace doubles {

// Records every command with the current directory it ran in.
class RecordingInterpreter : public sys::CommandInterpreter {
 public:
  explicit RecordingInterpreter(FakeFileSystem& files) : files_(files) {}
  // Records the run and gives a child that is over at once; nothing when
  // no interpreter is `present`.
  std::optional<program::ChildProcess> start(std::string_view command) override;

  struct Run {
    std::string command;
    std::string cwd;
  };
  bool present = true;
  std::vector<Run> runs;
  // What the command does, if anything: called as it runs.
  std::function<void(std::string_view command)> effect;

 private:
  FakeFileSystem& files_;
};

}  // namespace doubles
