// The light-bar menu: items placed at a row and column, then a modal choice.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text_window.hpp"

namespace textui {

class LightBarMenu {
 public:
  explicit LightBarMenu(TextWindow& window) : window_(window) {}

  // Draws the label at once in the standard colour; the cursor is left on the
  // item's row, just after the label.
  void place(int row, int col, std::string_view label);
  // Lets the user choose among the items placed since the previous choice,
  // starting on item `start` (item 1 when none or below 1, the last item when
  // above the count). Gives the chosen item's number, 1-based, or 0 for Esc.
  // The items are discarded when it returns.
  int choose(std::optional<int> start = std::nullopt);

  std::size_t placed() const { return items_.size(); }

 private:
  struct Item {
    int row;
    int col;
    std::string label;
  };
  void draw(std::size_t index, Attr attr);
  std::optional<std::size_t> item_at(int row, int col) const;
  std::optional<std::size_t> item_for_char(std::uint8_t ch) const;

  TextWindow& window_;
  std::vector<Item> items_;
};

}  // namespace textui
