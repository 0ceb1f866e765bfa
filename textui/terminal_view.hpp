// Where the grid stands on a terminal screen of another size: centred when
// it fits, else the part of it that holds the cursor.
#pragma once

#include <optional>

namespace textui {

// One direction (rows or columns) of the placement.
struct ViewAxis {
  int offset = 0;  // the screen position of the first shown grid cell
  int first = 0;   // the first grid cell shown
  int shown = 0;   // how many grid cells are shown
  bool operator==(const ViewAxis&) const = default;

  // The grid position of a screen position, none outside the shown part.
  std::optional<int> to_grid(int screen_pos) const {
    const int k = screen_pos - offset;
    if (k < 0 || k >= shown) return std::nullopt;
    return first + k;
  }
  int to_screen(int grid_pos) const { return grid_pos - first + offset; }
  bool shows(int grid_pos) const { return grid_pos >= first && grid_pos < first + shown; }
};

// A grid of `size` cells on a screen of `screen` cells. When it fits it is
// centred. Otherwise the screen is a window into it that keeps the one at
// `previous_first` as long as the cursor stays at least `margin` cells (or
// as many as the screen allows) from its edges, and moves just as far as
// needed when the cursor leaves that zone.
ViewAxis place_axis(int size, int screen, int cursor, int previous_first, int margin);

// The margins that keep the cells around the cursor in view: the light bar's
// neighbours, and a whole alert box around its button.
inline constexpr int kRowMargin = 4;
inline constexpr int kColMargin = 8;

}  // namespace textui
