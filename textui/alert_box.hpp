// The alert box: a message in a framed box with one button "Ok".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text_window.hpp"

namespace textui {

inline constexpr Attr kAlertAttr = 0x4F;   // bright white on red
inline constexpr Attr kButtonAttr = 0x1F;  // bright white on blue

struct AlertLayout {
  std::vector<std::string> lines;  // every line of the broken message
  int inner_width = 0;             // W
  int shown_rows = 0;              // h: the lines that the box is sized for
  int top = 0;
  int left = 0;
  int height = 0;  // h + 4
  int width = 0;   // W + 4
  int button_row = 0;
  int button_col = 0;  // where " Ok " starts
};

// Breaks the message into lines for a grid of `rows` x `cols`.
std::vector<std::string> break_alert_lines(std::string_view message, int cols);
AlertLayout layout_alert(std::string_view message, int rows, int cols);

// Shows the message and waits until it is dismissed; the cells, the cursor
// position and its shape are restored afterwards.
void show_alert(TextWindow& window, std::string_view message);

}  // namespace textui
