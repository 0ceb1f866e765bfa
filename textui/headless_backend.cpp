/*
 * A scripted test backend. next_event pops queued events and snapshots the grid at each wait, and
 * hand_over only runs the start function. The calls log records the order of open, size, wait,
 * child and take back.
 */
#include "headless_backend.hpp"

#include <algorithm>

#include "cp852.hpp"

namespace textui {

void HeadlessBackend::open(const WindowSettings& settings) {
  opened_with_ = settings;
  calls_.push_back("open");
}

void HeadlessBackend::resized(const Grid& grid) {
  calls_.push_back("size " + std::to_string(grid.rows()) + "x" + std::to_string(grid.cols()));
}

void HeadlessBackend::present(const Grid&) {}

Event HeadlessBackend::next_event(const Grid& grid) {
  calls_.push_back("wait");
  // The wait and its snapshot are recorded before the check, so a test whose script runs out still
  // sees the grid the program waited on.
  snapshots_.push_back(grid);
  if (script_.empty()) throw ScriptExhausted("the program waits for an event, but the script holds none");
  Event ev = script_.front();
  script_.pop_front();
  return ev;
}

bool HeadlessBackend::hand_over(const ChildStart& start) {
  if (!start()) return false;
  calls_.push_back("child");
  return true;
}

bool HeadlessBackend::close_pending() {
  // This looks through the whole remaining script and leaves the close event queued, so a later
  // next_event still delivers it.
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
    // Each cell gets two hex digits, background first, so 0x4F reads "4F".
    out += hex[grid.at(row, c).attr >> 4];
    out += hex[grid.at(row, c).attr & 15];
  }
  return out;
}

}  // namespace textui
