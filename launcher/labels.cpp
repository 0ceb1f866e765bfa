/*
 * Builds the fixed-width labels and the item numbers that the menus place.
 */
#include "labels.hpp"

#include <algorithm>

namespace launcher {

std::string fit_label(std::string_view label, int width) {
  // A negative width counts as 0 and gives an empty label.
  auto w = static_cast<std::size_t>(std::max(width, 0));
  std::string out(label.substr(0, w));
  out.resize(w, ' ');
  return out;
}

std::string item_number_text(int number) {
  std::string digits = std::to_string(number);
  // The padding is stripped again at once, so the result is just the digits: 7 gives "7" and 12
  // gives "12".
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), ' ');
  return digits.substr(digits.find_first_not_of(' '));
}

}  // namespace launcher
