/*
 * Stands in for the screen. The window's calls are logged as text, and next_event hands out
 * scripted events in order, keeping a copy of the grid at each wait. Free helpers read a grid back
 * as text, attribute hex, an alert's message or the bar's row.
 */
#include "headless_backend.hpp"

#include <algorithm>

#include "cp852.hpp"

namespace doubles {

void HeadlessBackend::open(const textui::WindowSettings& settings) {
  opened_with_ = settings;
  calls_.push_back("open");
}

void HeadlessBackend::resized(const Grid& grid) {
  calls_.push_back("size " + std::to_string(grid.rows()) + "x" + std::to_string(grid.cols()));
}

void HeadlessBackend::present(const Grid&) {}

Event HeadlessBackend::next_event(const Grid& grid) {
  calls_.push_back("wait");
  // The copy is kept before the script is checked, so the screen of a wait that throws can still
  // be read.
  snapshots_.push_back(grid);
  // Throwing instead of blocking makes a test that scripts too few events fail instead of hang.
  if (script_.empty()) throw ScriptExhausted("the program waits for an event, but the script holds none");
  Event ev = script_.front();
  script_.pop_front();
  return ev;
}

bool HeadlessBackend::hand_over(const ChildStart& start) {
  // Nothing is logged when the start fails, so "child" in the log means a child ran.
  if (!start()) return false;
  calls_.push_back("child");
  return true;
}

bool HeadlessBackend::close_pending() {
  return std::any_of(script_.begin(), script_.end(), [](const Event& ev) { return ev.type == EventType::Close; });
}

void HeadlessBackend::take_back(const Grid&) { calls_.push_back("take back"); }

void HeadlessBackend::push_keys(std::initializer_list<Key> keys) {
  for (Key k : keys) push(Event::key_of(k));
}

void HeadlessBackend::push_chars(std::string_view chars) {
  for (char c : chars) push(Event::character(static_cast<std::uint8_t>(c)));
}

std::string row_text(const Grid& grid, int row) {
  std::string out;
  for (int c = 0; c < grid.cols(); ++c) cp852::append_utf8(out, cp852::to_unicode(grid.at(row, c).ch));
  return out;
}

std::string row_attrs(const Grid& grid, int row) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (int c = 0; c < grid.cols(); ++c) {
    if (c) out += ' ';
    // Each cell gives two hex digits, high nibble first, so attribute 0x4F reads "4F".
    out += hex[grid.at(row, c).attr >> 4];
    out += hex[grid.at(row, c).attr & 15];
  }
  return out;
}

std::string alert_message(const Grid& grid) {
  constexpr std::uint8_t kFrame = 0xB3;  // the box's vertical line
  constexpr textui::Attr kBox = 0x4F;
  constexpr textui::Attr kButton = 0x1F;
  std::string message;
  for (int r = 0; r < grid.rows(); ++r) {
    int left = -1;
    int right = -1;
    bool button = false;
    for (int c = 0; c < grid.cols(); ++c) {
      const textui::Cell& cell = grid.at(r, c);
      // The first frame cell in the box's attribute fixes the left edge. Each later one moves the
      // right edge, so the right edge ends at the row's last such cell.
      if (cell.ch == kFrame && cell.attr == kBox) (left < 0 ? left : right) = c;
      button = button || cell.attr == kButton;
    }
    // Rows with any button-attribute cell are skipped, so button labels stay out of the message.
    if (left < 0 || right < 0 || button) continue;
    std::string line;
    for (int c = left + 1; c < right; ++c) line += static_cast<char>(grid.at(r, c).ch);
    const auto first = line.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    if (!message.empty()) message += ' ';
    message += line.substr(first, line.find_last_not_of(' ') - first + 1);
  }
  return cp852::to_utf8(message);
}

int highlighted_row(const Grid& grid, textui::Attr enhanced) {
  for (int r = 0; r < grid.rows(); ++r)
    if (grid.cols() > 3 && grid.at(r, 3).attr == enhanced) return r;
  return -1;
}

}  // namespace doubles
