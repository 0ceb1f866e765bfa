// The text window's 16 colours on a terminal's palette.
#pragma once

#include "grid.hpp"

namespace textui {

// How a cell of one attribute is drawn: curses colour numbers and the video
// attributes that stand in for colours the terminal lacks.
struct CellStyle {
  short fg = 0;
  short bg = 0;
  bool bold = false;
  bool reverse = false;
  bool operator==(const CellStyle&) const = default;
};

// The style of `attr` (background * 16 + foreground, in the order black,
// blue, green, cyan, red, magenta, brown, light grey, then the bright ones)
// on a terminal with `colours` colours: all 16 from 16 colours on; with 8,
// a bright foreground is bold and a bright background its dark colour; with
// none, light backgrounds are reverse video and the other colours bold.
CellStyle style_for(Attr attr, int colours);

}  // namespace textui
