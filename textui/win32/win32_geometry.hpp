// Where the Windows text window stands and how big its cells are: plain
// arithmetic on pixel sizes, kept apart from the window system so that it can
// be checked on its own.
#pragma once

#include "grid.hpp"
#include "view.hpp"

namespace textui::win32 {

struct Size {
  int w = 0;
  int h = 0;
  bool operator==(const Size&) const = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool operator==(const Rect&) const = default;
};

// What the window's frame adds around its client area, on each side.
struct Frame {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int width() const { return left + right; }
  int height() const { return top + bottom; }
};

// The smallest cell: 4 pixels wide, 8 high.
inline constexpr Size kMinCell{4, 8};

struct WindowLayout {
  Rect window;  // the outer rectangle, in screen coordinates
  Size cell;
};

// The window of a grid in its normal state: a client area of exactly
// rows x cols cells of `base` (the font's own cell), centred in `work_area`.
// A grid that does not fit gets a window of the work area's size, and the
// cells of shrunk_cell for its client area.
WindowLayout normal_layout(int rows, int cols, Size base, Frame frame, Rect work_area);

// `base` shrunk by one factor in both directions, so that the characters
// keep their shape: as little as lets rows x cols cells fit `room`, each
// side rounded down; never so much that a side goes below kMinCell's, even
// when the grid then does not fit. A grid that fits keeps `base`.
Size shrunk_cell(int rows, int cols, Size base, Size room);

// The cells that fill a client area (a maximized or full-screen window, or
// one that the user sized): client / grid in each direction, at least kMinCell.
Size filling_cell(int rows, int cols, Size client);

// How the grid lies in the client area, a direction at a time: centred when
// it is smaller, else scrolled to keep the grid's focus in sight.
struct View {
  ViewAxis rows;
  ViewAxis cols;
};

View place_grid(int rows, int cols, Size cell, Size client, const View& previous, CellPos focus);

// The grid cell under a client pixel; beside the grid it lies outside it.
inline CellPos cell_at(const View& view, int x, int y) { return CellPos{view.rows.to_grid(y), view.cols.to_grid(x)}; }

// The rectangle of the same size as `outer` centred in `area`.
Rect centred(Size outer, Rect area);

}  // namespace textui::win32
