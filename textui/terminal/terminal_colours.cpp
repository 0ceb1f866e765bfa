#include "terminal_colours.hpp"

#include "terminal_curses.hpp"

namespace textui {
namespace {

// The curses colour of each of the eight dark colours of the palette.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

}  // namespace

CellStyle style_for(Attr attr, int colours) {
  const int fg = attr & 0x0F;
  const int bg = (attr >> 4) & 0x0F;
  CellStyle style;
  if (colours >= 16) {
    style.fg = static_cast<short>(kCursesColour[fg & 7] + (fg & 8));
    style.bg = static_cast<short>(kCursesColour[bg & 7] + (bg & 8));
    return style;
  }
  if (colours >= 8) {
    style.fg = kCursesColour[fg & 7];
    style.bg = kCursesColour[bg & 7];
    style.bold = (fg & 8) != 0;
    // A bright background that loses its brightness must not swallow a
    // foreground of its own dark colour.
    if (style.fg == style.bg && fg != bg && !style.bold) style.fg = style.bg == COLOR_BLACK ? COLOR_WHITE : COLOR_BLACK;
    return style;
  }
  const bool light_background = (bg & 7) == 7;
  style.reverse = light_background;
  style.bold = (fg & 8) != 0 || (bg != 0 && !light_background);
  return style;
}

}  // namespace textui
