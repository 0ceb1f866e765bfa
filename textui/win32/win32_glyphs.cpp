/*
 * Turns attributes into RGB colours, and a row of grid cells into runs of glyphs that share an
 * attribute, so that each run can be drawn with one text call.
 */
#include "win32_glyphs.hpp"

#include <algorithm>
#include <array>

#include "cp852.hpp"

namespace textui::win32 {

std::uint32_t palette_rgb(int index) {
  static constexpr std::array<std::uint32_t, 16> kPalette = {
      0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
  };
  // Only the low four bits choose the colour, so any index lands in the table.
  return kPalette[static_cast<std::size_t>(index & 0x0F)];
}

std::vector<GlyphRun> row_runs(const Grid& grid, int row, int first_col, int count) {
  std::vector<GlyphRun> runs;
  if (row < 0 || row >= grid.rows()) return runs;
  const int begin = std::max(first_col, 0);
  // The range is cut to the grid's columns, so a negative first_col or an overlong count yields
  // only the cells that exist.
  const int end = std::min(first_col + count, grid.cols());
  for (int col = begin; col < end; ++col) {
    const Cell& cell = grid.at(row, col);
    if (runs.empty() || runs.back().attr != cell.attr) runs.push_back(GlyphRun{col, cell.attr, {}});
    // Every glyph of the DOS font lies in the basic plane.
    runs.back().glyphs += static_cast<char16_t>(cp852::to_glyph(cell.ch));
  }
  return runs;
}

}  // namespace textui::win32
