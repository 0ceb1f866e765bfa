/*
 * Applies a colour text to the five window colours. Each comma-separated field is split at its
 * slash into a foreground side and a background side. The letters of a side are ORed into a colour
 * from 0 to 7, which then replaces that nibble of the field's current attribute.
 */
#include <optional>

#include "colours.hpp"

namespace textui {
namespace {

struct Pair {
  std::optional<int> fg;
  std::optional<int> bg;
};

// One side of a pair: colour letters that add up (B 1, G 2, R 4, W 7, N 0).
std::optional<int> parse_side(std::string_view side, bool& bright_fg, bool& bright_bg) {
  std::optional<int> colour;
  for (char c : side) {
    int bits = -1;
    switch (c) {
      case 'N': case 'n': bits = 0; break;
      case 'B': case 'b': bits = 1; break;
      case 'G': case 'g': bits = 2; break;
      case 'R': case 'r': bits = 4; break;
      case 'W': case 'w': bits = 7; break;
      case '+': bright_fg = true; break;
      case '*': bright_bg = true; break;
      default: break;
    }
    // Letters add up, so "BG" is 3 and "RB" is 5. Any other character is ignored, and a side with
    // no letter gives no colour.
    if (bits >= 0) colour = colour.value_or(0) | bits;
  }
  return colour;
}

Attr apply_pair(Attr attr, std::string_view field) {
  bool bright_fg = false;
  bool bright_bg = false;
  auto slash = field.find('/');
  std::string_view fg_text = field.substr(0, slash);
  // Without a slash, the whole field is the foreground side.
  std::string_view bg_text = slash == std::string_view::npos ? std::string_view{} : field.substr(slash + 1);
  // Both sides share the brightness flags, so a "+" after the slash still brightens the
  // foreground.
  std::optional<int> fg = parse_side(fg_text, bright_fg, bright_bg);
  std::optional<int> bg = parse_side(bg_text, bright_fg, bright_bg);
  int f = attr & 0x0F;
  int b = attr >> 4;
  // A given colour replaces the whole nibble, bright bit included, and only + or * sets that bit
  // again: "N/W*" gives 0xF0.
  if (fg) f = *fg;
  if (bg) b = *bg;
  if (bright_fg) f |= 8;
  if (bright_bg) b |= 8;
  return static_cast<Attr>(b * 16 + f);
}

}  // namespace

Colours apply_colour_text(Colours colours, std::string_view text) {
  Attr* fields[] = {&colours.standard, &colours.enhanced, &colours.border, &colours.background, &colours.unselected};
  std::size_t start = 0;
  for (Attr* field : fields) {
    if (start > text.size()) break;
    auto comma = text.find(',', start);
    std::string_view part = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    // An empty field leaves its colour unchanged, and text past the fifth field is never read.
    if (!part.empty()) *field = apply_pair(*field, part);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return colours;
}

}  // namespace textui
