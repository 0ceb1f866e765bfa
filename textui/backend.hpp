// What a text window backend does: show the grid and deliver input events.
#pragma once

#include <functional>
#include <string>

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
  // Runs `child` (a command interpreter and the wait for it) with the screen
  // handed over to it, then takes the screen back and shows `grid` again.
  // Input that arrives meanwhile is kept for the next next_event.
  virtual void run_child(const Grid& grid, const std::function<void()>& child) = 0;
};

}  // namespace textui
