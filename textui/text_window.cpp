/*
 * Keeps the program's grid and hands it to the backend. The first call that writes, sizes, clears
 * or waits opens the backend's window with the recorded settings. Each pass of the wait loop
 * presents the grid before it asks for the next event.
 */
#include "text_window.hpp"

#include <algorithm>

#include "program_end.hpp"

namespace textui {

void TextWindow::ensure_shown() {
  if (shown_) return;
  shown_ = true;
  backend_.open(settings_);
}

void TextWindow::set_size(int rows, int cols) {
  ensure_shown();
  grid_.resize(rows, cols, colours_.standard);
  backend_.resized(grid_);
}

void TextWindow::clear() {
  ensure_shown();
  grid_.fill(colours_.standard);
  grid_.cursor.row = 0;
  grid_.cursor.col = 0;
}

void TextWindow::write(int row, int col, std::string_view text, Attr attr) {
  ensure_shown();
  grid_.write(row, col, text, attr);
  set_cursor(row, col + static_cast<int>(text.size()));
}

void TextWindow::set_cursor(int row, int col) {
  // The cursor is clamped into the grid, so a write that runs to the right edge leaves it in the
  // last column.
  grid_.cursor.row = std::clamp(row, 0, grid_.rows() - 1);
  grid_.cursor.col = std::clamp(col, 0, grid_.cols() - 1);
}

void TextWindow::keep_in_view(int row, int col) {
  grid_.focus = CellPos{std::clamp(row, 0, grid_.rows() - 1), std::clamp(col, 0, grid_.cols() - 1)};
}

Event TextWindow::wait_event(bool any_mouse) {
  ensure_shown();
  for (;;) {
    backend_.present(grid_);
    Event ev = backend_.next_event(grid_);
    if (ev.type == EventType::Close || (ev.type == EventType::Key && ev.key == Key::AltC)) throw program::End{0};
    // Mouse events that the program did not admit are dropped, and the loop presents and waits
    // again.
    if (ev.type == EventType::Mouse && !mouse_events_ && !any_mouse) continue;
    return ev;
  }
}

void TextWindow::hand_over(const Backend::ChildStart& start) {
  ensure_shown();
  backend_.present(grid_);
  if (!backend_.hand_over(start)) return;
  if (backend_.close_pending()) throw program::End{0};
  backend_.take_back(grid_);
}

}  // namespace textui
