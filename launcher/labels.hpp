// Helpers for menu labels.
#pragma once

#include <string>
#include <string_view>

namespace launcher {

// The label padded with blanks, or cut, to exactly `width` bytes.
std::string fit_label(std::string_view label, int width);
// The number right-aligned in two places, leading blanks stripped.
std::string item_number_text(int number);

}  // namespace launcher
