// What a text window backend does: show the grid and deliver input events.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "child_process.hpp"
#include "event.hpp"
#include "grid.hpp"

namespace textui {

// Settings recorded before the window is first shown; texts in code page 852.
struct WindowSettings {
  std::string title;
  std::string font_name;
  int font_height = 0;
  int font_width = 0;
  bool alt_enter = false;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Creates and shows the window; called once, at the first output.
  virtual void open(const WindowSettings& settings) = 0;
  // The program set the grid's size (at every call, also when unchanged).
  virtual void resized(const Grid& grid) = 0;
  // Makes everything written to the grid so far visible.
  virtual void present(const Grid& grid) = 0;
  // Waits for the next input event; the grid was presented just before.
  virtual Event next_event(const Grid& grid) = 0;
  // Starts a child process with `start` and, only once it runs, hands the
  // screen over to it and waits until it ends. Input that arrives meanwhile
  // is kept for the next next_event. Gives false when `start` gives nothing:
  // then the screen was never handed over.
  using ChildStart = std::function<std::optional<program::ChildProcess>()>;
  virtual bool hand_over(const ChildStart& start) = 0;
  // Whether a request to close the window came while the child ran.
  virtual bool close_pending() = 0;
  // Takes the screen back after a child and shows `grid` again.
  virtual void take_back(const Grid& grid) = 0;
};

}  // namespace textui
