// The five colours of the text window and their colour text.
#pragma once

#include <string_view>

#include "grid.hpp"

namespace textui {

struct Colours {
  Attr standard = kStartAttr;
  Attr enhanced = 0x70;
  Attr border = 0x00;
  Attr background = 0x00;
  Attr unselected = 0x70;
  bool operator==(const Colours&) const = default;
};

// Applies a colour text such as "N/W,N/BG,,,N/W*": up to five comma-separated
// fields standard, enhanced, border, background, unselected, each a pair
// foreground/background of the letters N B G BG R RB GR W ("+" brightens the
// foreground, "*" the background). An empty field, or an empty side of a
// pair, leaves that colour as it was.
Colours apply_colour_text(Colours colours, std::string_view text);

}  // namespace textui
