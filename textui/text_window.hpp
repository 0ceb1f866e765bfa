// The text window: the grid, its settings and colours, and the input events,
// as the program sees them; a backend shows it.
#pragma once

#include <string_view>

#include "backend.hpp"
#include "colours.hpp"
#include "event.hpp"
#include "grid.hpp"

namespace textui {

class TextWindow {
 public:
  explicit TextWindow(Backend& backend) : backend_(backend) {}

  // Settings recorded until the window is first shown.
  void set_font_name(std::string_view name) { settings_.font_name = name; }
  void set_font_height(int pixels) { settings_.font_height = pixels; }
  void set_font_width(int pixels) { settings_.font_width = pixels; }
  void allow_alt_enter(bool allowed) { settings_.alt_enter = allowed; }
  void set_title(std::string_view title) { settings_.title = title; }
  const WindowSettings& settings() const { return settings_; }
  bool shown() const { return shown_; }

  // Runtime settings.
  void set_wrap_around(bool on) { wrap_around_ = on; }
  bool wrap_around() const { return wrap_around_; }
  void set_mouse_events(bool on) { mouse_events_ = on; }
  bool mouse_events() const { return mouse_events_; }

  void set_colours(std::string_view colour_text) { colours_ = apply_colour_text(colours_, colour_text); }
  const Colours& colours() const { return colours_; }

  void set_size(int rows, int cols);
  void clear();
  // Writes text at (row, col) in `attr` and leaves the cursor just after it.
  void write(int row, int col, std::string_view text, Attr attr);
  void write(int row, int col, std::string_view text) { write(row, col, text, colours_.standard); }
  int cursor_row() const { return grid_.cursor.row; }
  int cursor_col() const { return grid_.cursor.col; }
  void set_cursor(int row, int col);
  void set_cursor_visible(bool visible) { grid_.cursor.visible = visible; }
  // The cell that a view smaller than the grid is to keep in sight.
  void keep_in_view(int row, int col);
  const Grid& grid() const { return grid_; }
  Grid& grid() { return grid_; }

  // Draws what is pending and waits for the next event that the program takes
  // (mouse events only when admitted, or when `any_mouse` asks for them).
  // Alt+C and a close request end the program with status 0.
  Event wait_event(bool any_mouse = false);
  // Runs a child process that `start` starts, with the screen handed over to
  // it; what is pending is drawn first. A close request that came while it
  // ran ends the program as soon as it has ended, before anything is drawn,
  // sized or brought to the front again.
  void hand_over(const Backend::ChildStart& start);

 private:
  void ensure_shown();

  Backend& backend_;
  WindowSettings settings_;
  Grid grid_;
  Colours colours_;
  bool shown_ = false;
  bool wrap_around_ = false;
  bool mouse_events_ = false;
};

}  // namespace textui
