// A backend without a screen, for tests: events come from a script, every
// call is recorded, and the grid can be read back as text.
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend.hpp"

namespace textui {

// Thrown when the program waits for an event that the script does not hold.
struct ScriptExhausted : std::logic_error {
  using std::logic_error::logic_error;
};

class HeadlessBackend : public Backend {
 public:
  void open(const WindowSettings& settings) override;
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
  const WindowSettings& opened_with() const { return opened_with_; }
  // The grid as it was at each wait for an event.
  const std::vector<Grid>& snapshots() const { return snapshots_; }

 private:
  std::deque<Event> script_;
  std::vector<std::string> calls_;
  std::vector<Grid> snapshots_;
  WindowSettings opened_with_;
};

// A row of the grid as UTF-8 text, and as its attribute bytes in hex.
std::string row_text(const Grid& grid, int row);
std::string row_attrs(const Grid& grid, int row);

}  // namespace textui
