/*
 * Runs a modal alert on the text window. break_alert_lines wraps the message to the grid's width,
 * and layout_alert sizes and centres a framed box around those lines, with a button row under
 * them. show_alert draws that layout into the grid, waits for a key or click that dismisses it,
 * then puts back the covered cells, the cursor and the focus. The box can reach past the grid's
 * edges, so each draw and each restore checks contains.
 */
#include "alert_box.hpp"

#include <algorithm>

namespace textui {
namespace {

constexpr std::uint8_t kTopLeft = 0xDA;
constexpr std::uint8_t kTopRight = 0xBF;
constexpr std::uint8_t kBottomLeft = 0xC0;
constexpr std::uint8_t kBottomRight = 0xD9;
constexpr std::uint8_t kHorizontal = 0xC4;
constexpr std::uint8_t kVertical = 0xB3;

// Halves, rounding toward minus infinity, so a box bigger than the grid still sits centred: -3
// gives -2, not -1.
int floor_div2(int v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }

// With 80 columns the longest line is 76 and the preferred one is 57 (76*3/4); both stay at least
// 1 on a very narrow grid.
int max_width(int cols) { return std::max(cols - 4, 1); }
int preferred_width(int cols) { return std::max(max_width(cols) * 3 / 4, 1); }

}  // namespace

std::vector<std::string> break_alert_lines(std::string_view message, int cols) {
  const auto maxw = static_cast<std::size_t>(max_width(cols));
  const auto pref = static_cast<std::size_t>(preferred_width(cols));
  std::vector<std::string> lines;
  std::string_view rest = message;
  while (rest.size() > pref) {
    std::size_t cut = std::string_view::npos;
    std::size_t skip = 1;
    // This finds the last blank at index pref or before, so the cut line is at most pref bytes,
    // and skip drops the blank itself.
    auto last = rest.rfind(' ', pref);
    if (last != std::string_view::npos) {
      cut = last;
    } else {
      auto first = rest.find(' ');
      if (first != std::string_view::npos && first <= maxw) {
        cut = first;
      } else if (rest.size() <= maxw) {
        break;  // no blank to break at, and the line fits as it is
      } else {
        // A word longer than the widest line is split mid-word at maxw, and nothing is dropped.
        cut = maxw;
        skip = 0;
      }
    }
    lines.emplace_back(rest.substr(0, cut));
    rest.remove_prefix(cut + skip);
  }
  lines.emplace_back(rest);
  return lines;
}

AlertLayout layout_alert(std::string_view message, int rows, int cols) {
  AlertLayout l;
  l.lines = break_alert_lines(message, cols);
  int widest = 0;
  for (const auto& line : l.lines) widest = std::max(widest, static_cast<int>(line.size()));
  const int pref = preferred_width(cols);
  // A single short line gets up to four more columns of room: 20 bytes at 80 columns gives an
  // inner width of 24.
  if (l.lines.size() == 1 && widest < pref) widest = std::min(widest + 4, pref);
  l.inner_width = std::max(widest, 6);
  l.shown_rows = std::min(static_cast<int>(l.lines.size()), std::max(rows - 4, 0));
  l.height = l.shown_rows + 4;
  l.width = l.inner_width + 4;
  // For a 25x80 grid and a one-line box 24 wide, this gives top 10, left 26, height 5, width 28,
  // and the button at row 13, column 38.
  l.top = floor_div2(rows - l.shown_rows - 4);
  l.left = floor_div2(cols - l.inner_width - 4);
  l.button_row = l.top + l.height - 2;
  l.button_col = l.left + 3 + (l.inner_width - 6) / 2;
  return l;
}

void show_alert(TextWindow& window, std::string_view message) {
  Grid& grid = window.grid();
  const AlertLayout l = layout_alert(message, grid.rows(), grid.cols());

  // What lies under the box, to be put back.
  std::vector<Cell> under;
  // Only in-grid cells are saved, row by row, in the same order that the restore loop below reads
  // them back.
  for (int r = l.top; r < l.top + l.height; ++r)
    for (int c = l.left; c < l.left + l.width; ++c)
      if (grid.contains(r, c)) under.push_back(grid.at(r, c));
  const Cursor saved_cursor = grid.cursor;
  const CellPos saved_focus = grid.focus;

  auto put = [&](int r, int c, std::uint8_t ch, Attr attr) {
    if (grid.contains(r, c)) grid.at(r, c) = Cell{ch, attr};
  };
  const int bottom = l.top + l.height - 1;
  const int right = l.left + l.width - 1;
  for (int r = l.top; r <= bottom; ++r) {
    for (int c = l.left; c <= right; ++c) {
      std::uint8_t ch = ' ';
      const bool edge_row = r == l.top || r == bottom;
      const bool edge_col = c == l.left || c == right;
      if (edge_row && edge_col) {
        ch = r == l.top ? (c == l.left ? kTopLeft : kTopRight) : (c == l.left ? kBottomLeft : kBottomRight);
      } else if (edge_row) {
        ch = kHorizontal;
      } else if (edge_col) {
        ch = kVertical;
      }
      put(r, c, ch, kAlertAttr);
    }
  }
  // The lines run from the box's second row down to the row above the button.
  for (std::size_t i = 0; i < l.lines.size(); ++i) {
    const int r = l.top + 1 + static_cast<int>(i);
    // The loop stops at the button row, so lines beyond what a small grid leaves room for are not
    // drawn.
    if (r >= l.button_row) break;
    const auto& line = l.lines[i];
    // Centres the line in the inner width, and an odd leftover blank goes to the left: 19 bytes in
    // 24 leaves 3 blanks before the line and 2 after it.
    const int c = l.left + 2 + (l.inner_width - static_cast<int>(line.size()) + 1) / 2;
    grid.write(r, c, line, kAlertAttr);
  }
  grid.write(l.button_row, l.button_col, " Ok ", kButtonAttr);

  window.set_cursor_visible(false);
  // A view smaller than the grid shows the box around its button.
  window.keep_in_view(l.button_row, l.button_col);
  for (;;) {
    Event ev = window.wait_event(true);
    // Only Enter, Escape, a blank, O or o, or a left press on the two letters of Ok (button_col+1
    // and +2) ends the wait; every other event is ignored.
    if (ev.type == EventType::Key) {
      if (ev.key == Key::Enter || ev.key == Key::Escape) break;
      if (ev.key == Key::Char && (ev.ch == ' ' || ev.ch == 'O' || ev.ch == 'o')) break;
    } else if (ev.type == EventType::Mouse && ev.action == MouseAction::Press && ev.button == MouseButton::Left &&
               ev.row == l.button_row && (ev.col == l.button_col + 1 || ev.col == l.button_col + 2)) {
      break;
    }
  }

  // under holds one cell for each in-grid position, visited in the same order as when it was
  // saved, so k stays in step with it.
  std::size_t k = 0;
  for (int r = l.top; r < l.top + l.height; ++r)
    for (int c = l.left; c < l.left + l.width; ++c)
      if (grid.contains(r, c)) grid.at(r, c) = under[k++];
  grid.cursor = saved_cursor;
  grid.focus = saved_focus;
}

}  // namespace textui
