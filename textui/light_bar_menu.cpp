/*
 * Records each placed item and draws its label at once, then lets `choose` run a modal loop over
 * those items. The loop draws the current item in the window's enhanced colour and waits for one
 * event at a time. Arrow keys, Home, End, a single mouse press and an item's initial letter move
 * the light bar; Enter, PageUp, PageDown, a double click or an initial letter end the choice. It
 * returns the 1-based item number, or 0 for Esc, and then discards the items.
 */
#include "light_bar_menu.hpp"

#include "cp852.hpp"

namespace textui {

void LightBarMenu::place(int row, int col, std::string_view label) {
  // The label's byte count is taken as its width in cells, which `item_at` relies on.
  items_.push_back(Item{row, col, std::string(label)});
  window_.write(row, col, label);
}

void LightBarMenu::draw(std::size_t index, Attr attr) {
  const Item& item = items_[index];
  window_.grid().write(item.row, item.col, item.label, attr);
}

std::optional<std::size_t> LightBarMenu::item_at(int row, int col) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    // An item at column 10 labelled "Exit" is hit at columns 10 to 13 of its row only.
    if (row == item.row && col >= item.col && col < item.col + static_cast<int>(item.label.size())) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> LightBarMenu::item_for_char(std::uint8_t ch) const {
  // Matching ignores case through code page 852's upper case, so "e" finds an item labelled
  // "Exit".
  std::uint8_t wanted = cp852::upper(ch);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    std::string_view label = items_[i].label;
    // Leading spaces are skipped. A label of spaces only never matches, and when two labels share
    // a letter the one placed first wins.
    auto first = label.find_first_not_of(' ');
    if (first != std::string_view::npos && cp852::upper(static_cast<std::uint8_t>(label[first])) == wanted) return i;
  }
  return std::nullopt;
}

int LightBarMenu::choose(std::optional<int> start) {
  // An empty vector, swapped in at the end so the placed items are discarded.
  std::vector<Item> items;
  // With no items it returns 0 at once, as Esc would, without touching the cursor.
  if (items_.empty()) return 0;
  const std::size_t count = items_.size();
  std::size_t current = 0;
  // With 5 items, a start of 3 gives index 2, a start of 9 gives index 4, and none, 0 or 1 give
  // index 0.
  if (start && *start > 1) current = static_cast<std::size_t>(*start) > count ? count - 1 : static_cast<std::size_t>(*start - 1);

  // The whole cursor is restored at the end, so its visibility comes back with its position.
  const Cursor saved_cursor = window_.grid().cursor;
  window_.set_cursor_visible(false);
  int result = 0;
  bool chosen = false;
  while (!chosen) {
    draw(current, window_.colours().enhanced);
    // A view smaller than the grid follows the light bar, and stays where
    // it was chosen: through the command that follows, and the menu drawn
    // again after it.
    window_.keep_in_view(items_[current].row, items_[current].col);
    Event ev = window_.wait_event();
    std::size_t next = current;
    if (ev.type == EventType::Key) {
      switch (ev.key) {
        case Key::Down:
        case Key::Right:
          // On the last item, without wrap-around, the bar stays where it is.
          if (current + 1 < count) next = current + 1;
          else if (window_.wrap_around()) next = 0;
          break;
        case Key::Up:
        case Key::Left:
          if (current > 0) next = current - 1;
          else if (window_.wrap_around()) next = count - 1;
          break;
        case Key::Home: next = 0; break;
        case Key::End: next = count - 1; break;
        case Key::Enter:
        case Key::PageUp:
        case Key::PageDown:
          // PageUp and PageDown choose the current item just as Enter does.
          result = static_cast<int>(current) + 1;
          chosen = true;
          break;
        case Key::Escape:
          result = 0;
          chosen = true;
          break;
        case Key::Char:
          // A matching letter moves the bar and chooses the item in the same step.
          if (auto hit = item_for_char(ev.ch)) {
            next = *hit;
            result = static_cast<int>(*hit) + 1;
            chosen = true;
          }
          break;
        default: break;
      }
    } else if (ev.type == EventType::Mouse && ev.button == MouseButton::Left) {
      if (ev.action == MouseAction::Press) {
        // A single press only moves the bar; a press away from every item changes nothing.
        if (auto hit = item_at(ev.row, ev.col)) next = *hit;
      } else if (ev.action == MouseAction::DoubleClick) {
        // A double click away from every item chooses the item under the bar.
        if (auto hit = item_at(ev.row, ev.col)) next = *hit;
        result = static_cast<int>(next) + 1;
        chosen = true;
      }
    }
    // Only a change of item redraws, so the old item goes back to the standard colour first.
    if (next != current) {
      draw(current, window_.colours().standard);
      current = next;
      draw(current, window_.colours().enhanced);
    }
  }
  window_.grid().cursor = saved_cursor;
  items_.swap(items);
  return result;
}

}  // namespace textui
