/*
 * Logs each command with the fake drive's cwd at that moment, then runs the test's effect, if one
 * is set.
 */
#include "recording_interpreter.hpp"

namespace doubles {

std::optional<program::ChildProcess> RecordingInterpreter::start(std::string_view command) {
  if (!present) return std::nullopt;
  runs.push_back(Run{std::string(command), files_.cwd});
  if (effect) effect(command);
  return program::ChildProcess{};
}

}  // namespace doubles
