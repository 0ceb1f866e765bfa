// Where the grid stands on a surface of another size (a terminal's screen, a
// window's client area), one direction at a time, and which grid cell lies
// under a point of that surface. Both backends place the grid and read the
// mouse by this one rule.
#pragma once

namespace textui {

// a / b rounded towards minus infinity (b > 0): the cell under a point left
// of or above the grid is below 0, not 0.
constexpr int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

struct ViewAxis {
  int origin = 0;  // the surface position where the first shown cell begins
  int cell = 1;    // the size of a cell on the surface (1 for a terminal)
  int first = 0;   // the first grid cell shown
  int shown = 0;   // how many grid cells are shown
  bool operator==(const ViewAxis&) const = default;

  // The grid position under a surface position. The grid's cells go on in
  // both directions beyond the ones shown, so a point beside the grid gives
  // a position outside it: below 0, or the grid's size and above.
  int to_grid(int surface_pos) const;
  int to_surface(int grid_pos) const { return origin + (grid_pos - first) * cell; }
  bool shows(int grid_pos) const { return grid_pos >= first && grid_pos < first + shown; }
};

// A grid of `size` cells, each `cell` long, on a surface `surface` long.
// When it fits it is centred. Otherwise it starts at the surface's start and
// shows the cells that fit, at least one: the same ones as `previous_first`
// as long as `focus` (the grid's focus) stays at least `margin` cells (or as
// many as the view allows) from their edges, else moved just as far as
// needed.
ViewAxis place_axis(int size, int cell, int surface, int focus, int previous_first, int margin);

}  // namespace textui
