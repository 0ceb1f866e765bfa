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
  return WindowLayout{work_area, shrunk_cell(rows, cols, base, room)};
}

namespace {

// A factor num / den, both above 0.
struct Factor {
  long long num;
  long long den;
  bool operator<(const Factor& o) const { return num * o.den < o.num * den; }
  // length x factor, rounded down.
  int of(int length) const { return static_cast<int>(length * num / den); }
  // The biggest whole number below length x factor.
  int below(int length) const { return static_cast<int>((length * num - 1) / den); }
};

}  // namespace

Size shrunk_cell(int rows, int cols, Size base, Size room) {
  rows = std::max(rows, 1);
  cols = std::max(cols, 1);
  base.w = std::max(base.w, 1);
  base.h = std::max(base.h, 1);
  if (cols * base.w <= room.w && rows * base.h <= room.h) return base;
  // A side of n cells fits while it is at most room / n pixels: the grid
  // fits for every factor below the smaller of the two directions' limits,
  // and the cell of a factor just below it is the biggest that fits.
  const Factor limit = std::min(Factor{room.w / cols + 1, base.w}, Factor{room.h / rows + 1, base.h});
  // But no side goes below its least, and the factor that keeps both there
  // is taken when the grid does not fit even so.
  const Factor least = std::max(Factor{kMinCell.w, base.w}, Factor{kMinCell.h, base.h});
  if (!(least < limit)) return Size{std::max(least.of(base.w), kMinCell.w), std::max(least.of(base.h), kMinCell.h)};
  return Size{std::max(limit.below(base.w), kMinCell.w), std::max(limit.below(base.h), kMinCell.h)};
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
