#include "win32_geometry.hpp"

#include <algorithm>

namespace textui::win32 {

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
  if (cols * base.w <= room.w && rows * base.h <= room.h)
    return WindowLayout{centred(Size{cols * base.w + frame.width(), rows * base.h + frame.height()}, work_area), base};
  const Size cell{std::max(std::min(room.w / cols, base.w), kMinCell.w),
                  std::max(std::min(room.h / rows, base.h), kMinCell.h)};
  return WindowLayout{work_area, cell};
}

Size filling_cell(int rows, int cols, Size client) {
  rows = std::max(rows, 1);
  cols = std::max(cols, 1);
  return Size{std::max(client.w / cols, kMinCell.w), std::max(client.h / rows, kMinCell.h)};
}

View place_grid(int rows, int cols, Size cell, Size client, const View& previous, CellPos focus) {
  return View{place_axis(rows, cell.h, client.h, focus.row, previous.rows.first, 0),
              place_axis(cols, cell.w, client.w, focus.col, previous.cols.first, 0)};
}

}  // namespace textui::win32
