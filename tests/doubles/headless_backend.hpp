// A test double of the text window's backend: no screen; events come from a
// script, every call is recorded, and the grid can be read back as text.
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend.hpp"

namespace doubles {

using textui::Event;
using textui::EventType;
using textui::Grid;
using textui::Key;

// Thrown when the program waits for an event that the script does not hold.
struct ScriptExhausted : std::logic_error {
  using std::logic_error::logic_error;
};

class HeadlessBackend : public textui::Backend {
 public:
  void open(const textui::WindowSettings& settings) override;
  void resized(const Grid& grid) override;
  void present(const Grid& grid) override;
  Event next_event(const Grid& grid) override;
  // Starts the child and records "child" when it runs; the child is over at
  // once. Every scripted event has arrived already, so a scripted close
  // request counts as one that came while the child ran.
  bool hand_over(const ChildStart& start) override;
  bool close_pending() override;
  void take_back(const Grid& grid) override;

  void push(Event ev) { script_.push_back(ev); }
  void push_keys(std::initializer_list<Key> keys);
  void push_chars(std::string_view chars);
  std::size_t pending() const { return script_.size(); }

  // "open", "size RxC", "child", "wait"; `present` is not recorded.
  const std::vector<std::string>& calls() const { return calls_; }
  const textui::WindowSettings& opened_with() const { return opened_with_; }
  // The grid as it was at each wait for an event.
  const std::vector<Grid>& snapshots() const { return snapshots_; }

 private:
  std::deque<Event> script_;
  std::vector<std::string> calls_;
  std::vector<Grid> snapshots_;
  textui::WindowSettings opened_with_;
};

// A row of the grid as UTF-8 text, and as its attribute bytes in hex.
std::string row_text(const Grid& grid, int row);
std::string row_attrs(const Grid& grid, int row);
// The message of the alert box that the grid shows (its lines joined by a
// blank), as UTF-8; empty when it shows none.
std::string alert_message(const Grid& grid);
// The row of the grid where the cell at column 3 has the given attribute
// (the light bar of a menu), or -1.
int highlighted_row(const Grid& grid, textui::Attr enhanced = 0x30);

}  // namespace doubles
