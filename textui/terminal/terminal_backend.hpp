// The text window in a POSIX terminal, drawn with ncursesw.
#pragma once

#include <memory>
#include <string_view>

#include "backend.hpp"

namespace textui {

class TerminalBackend : public Backend {
 public:
  TerminalBackend();
  // Restores the terminal whichever way the program ends.
  ~TerminalBackend() override;
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  void open(const WindowSettings& settings) override;
  void resized(const Grid& grid) override;
  void present(const Grid& grid) override;
  Event next_event(const Grid& grid) override;
  bool hand_over(const ChildStart& start) override;
  // Writes one line (code page 852) to standard error, in the encoding of
  // the terminal's locale.
  static void say(std::string_view line);
  bool close_pending() override;
  void take_back(const Grid& grid) override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace textui
