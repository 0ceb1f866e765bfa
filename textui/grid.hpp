// The text window's contents: a grid of character cells with colour
// attributes, the cursor, and the cell that a view kept in sight.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace textui {

using Attr = std::uint8_t;  // background * 16 + foreground

inline constexpr Attr kStartAttr = 0x07;  // light grey on black
inline constexpr int kStartRows = 25;
inline constexpr int kStartCols = 80;

struct Cell {
  std::uint8_t ch = ' ';
  Attr attr = kStartAttr;
  bool operator==(const Cell&) const = default;
};

// A cell's place in the grid.
struct CellPos {
  int row = 0;
  int col = 0;
  bool operator==(const CellPos&) const = default;
};

struct Cursor {
  int row = 0;
  int col = 0;
  bool visible = true;
  bool operator==(const Cursor&) const = default;
};

class Grid {
 public:
  Grid();

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  // A new size keeps nothing: every cell becomes a blank in `attr`, and the
  // focus goes to the top left corner.
  void resize(int rows, int cols, Attr attr);
  void fill(Attr attr);

  bool contains(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }
  const Cell& at(int row, int col) const { return cells_[index(row, col)]; }
  Cell& at(int row, int col) {
    ++revision_;
    return cells_[index(row, col)];
  }
  // Counts the changes to the cells (a write of what a cell holds already is
  // none; a resize, a fill and a cell handed out for writing count as one),
  // so that a backend can tell that nothing changed since it last showed
  // them.
  std::uint64_t revision() const { return revision_; }
  // Writes bytes from (row, col) on; what falls outside the grid is dropped.
  void write(int row, int col, std::string_view text, Attr attr);

  Cursor cursor;
  // The cell that a view smaller than the grid keeps in sight: the light
  // bar while a menu waits, and where it was chosen until another choice
  // moves it; an alert's button while it waits. Only a resize moves it
  // otherwise: a clear, a write and the cursor leave it.
  CellPos focus;

 private:
  std::size_t index(int row, int col) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col);
  }
  int rows_ = kStartRows;
  int cols_ = kStartCols;
  std::vector<Cell> cells_;
  std::uint64_t revision_ = 0;
};

}  // namespace textui
