// What the Windows text window draws: the colours of the attributes and the
// glyphs of a row, in runs of one attribute.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "grid.hpp"

namespace textui::win32 {

// The sixteen text colours as 0xRRGGBB: black, blue, green, cyan, red,
// magenta, brown, light grey, then their bright forms, dark grey to white.
std::uint32_t palette_rgb(int index);
inline int foreground_of(Attr attr) { return attr & 0x0F; }
inline int background_of(Attr attr) { return (attr >> 4) & 0x0F; }

struct GlyphRun {
  int col = 0;  // the first cell of the run
  Attr attr = 0;
  std::u16string glyphs;  // one UTF-16 unit per cell
};

// The cells [first_col, first_col + count) of a row, split where the
// attribute changes; each byte becomes the glyph that a DOS screen font shows.
std::vector<GlyphRun> row_runs(const Grid& grid, int row, int first_col, int count);

}  // namespace textui::win32
