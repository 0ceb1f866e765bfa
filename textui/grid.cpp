/*
 * Changes the grid's cells and bumps revision_ for each change, so that a backend can skip showing
 * an unchanged grid.
 */
#include "grid.hpp"

#include <algorithm>

namespace textui {

Grid::Grid() : cells_(static_cast<std::size_t>(kStartRows * kStartCols)) {}

void Grid::resize(int rows, int cols, Attr attr) {
  // A size below 1 is taken as 1, and the cursor is pulled back inside the new bounds.
  rows_ = std::max(rows, 1);
  cols_ = std::max(cols, 1);
  cells_.assign(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_), Cell{' ', attr});
  ++revision_;
  cursor.row = std::min(cursor.row, rows_ - 1);
  cursor.col = std::min(cursor.col, cols_ - 1);
  focus = CellPos{};
}

// fill counts as one change even when every cell already held that blank.
void Grid::fill(Attr attr) {
  std::fill(cells_.begin(), cells_.end(), Cell{' ', attr});
  ++revision_;
}

void Grid::write(int row, int col, std::string_view text, Attr attr) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    int c = col + static_cast<int>(i);
    if (!contains(row, c)) continue;
    Cell& cell = cells_[index(row, c)];
    const Cell written{static_cast<std::uint8_t>(text[i]), attr};
    if (cell == written) continue;  // the same again is no change
    cell = written;
    ++revision_;
  }
}

}  // namespace textui
