/*
 * Pixel arithmetic for laying out the text grid: centring a window in a work area, choosing a cell
 * size that fits the grid to the screen or to a client area, and choosing which rows and columns
 * stay scrolled into view. Every function returns plain values and keeps no state.
 */
#include "win32_geometry.hpp"

#include <algorithm>

namespace textui::win32 {
namespace {

// Rounds towards negative infinity, unlike the / operator, so floor_div(-1, 2) is -1 rather than
// 0; b must be positive.
int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

Rect centred(Size outer, Rect area) {
  const int left = area.left + floor_div(area.width() - outer.w, 2);
  const int top = area.top + floor_div(area.height() - outer.h, 2);
  return Rect{left, top, left + outer.w, top + outer.h};
}

WindowLayout normal_layout(int rows, int cols, Size base, Frame frame, Rect work_area) {
  rows = std::max(rows, 1);
  cols = std::max(cols, 1);
  base.w = std::max(base.w, 1);
  base.h = std::max(base.h, 1);
  const Size room{std::max(work_area.width() - frame.width(), 0), std::max(work_area.height() - frame.height(), 0)};
  const bool too_wide = cols * base.w > room.w;
  const bool too_tall = rows * base.h > room.h;

  Size cell = base;
  // Example: 100 columns of 8-pixel cells in 600 pixels of room and 25 rows of 16 pixels in 800
  // give shares 0.75 and 2.0, so the cell becomes 6 by 12.
  if (too_wide || too_tall) {
    // The same share of the base cell in both directions, the tighter one.
    const double share = std::min(static_cast<double>(room.w) / (cols * base.w),
                                  static_cast<double>(room.h) / (rows * base.h));
    cell.w = std::max(static_cast<int>(base.w * share), kMinCell.w);
    cell.h = std::max(static_cast<int>(base.h * share), kMinCell.h);
  }
  Size outer{cols * cell.w + frame.width(), rows * cell.h + frame.height()};
  // A side that needed shrinking takes the whole work-area side, and a side still too big after
  // kMinCell is clipped to it.
  if (too_wide || outer.w > work_area.width()) outer.w = work_area.width();
  if (too_tall || outer.h > work_area.height()) outer.h = work_area.height();
  return WindowLayout{centred(outer, work_area), cell};
}

Size filling_cell(int rows, int cols, Size client) {
  rows = std::max(rows, 1);
  cols = std::max(cols, 1);
  return Size{std::max(client.w / cols, kMinCell.w), std::max(client.h / rows, kMinCell.h)};
}

int scroll_to_show(int first, int shown, int total, int target) {
  if (shown >= total) return 0;
  shown = std::max(shown, 1);
  target = std::clamp(target, 0, total - 1);
  if (target < first) first = target;
  // Moves just far enough for target to be the last line shown, e.g. first 0, shown 10, target 14
  // gives first 5.
  if (target >= first + shown) first = target - shown + 1;
  return std::clamp(first, 0, total - shown);
}

View place_grid(int rows, int cols, Size cell, Size client, const View& previous, int cursor_row, int cursor_col) {
  View v;
  const int fit_rows = client.h / cell.h;
  const int fit_cols = client.w / cell.w;
  if (fit_rows >= rows) {
    v.shown_rows = rows;
    v.origin_y = (client.h - rows * cell.h) / 2;
  } else {
    v.shown_rows = std::max(fit_rows, 1);
    v.first_row = scroll_to_show(previous.first_row, v.shown_rows, rows, cursor_row);
  }
  if (fit_cols >= cols) {
    v.shown_cols = cols;
    v.origin_x = (client.w - cols * cell.w) / 2;
  } else {
    v.shown_cols = std::max(fit_cols, 1);
    v.first_col = scroll_to_show(previous.first_col, v.shown_cols, cols, cursor_col);
  }
  return v;
}

CellPos cell_at(const View& view, Size cell, int x, int y) {
  // Points left of or above the origin map to negative cells, not cell 0, because of the floor
  // division.
  return CellPos{view.first_row + floor_div(y - view.origin_y, cell.h),
                 view.first_col + floor_div(x - view.origin_x, cell.w)};
}

}  // namespace textui::win32
