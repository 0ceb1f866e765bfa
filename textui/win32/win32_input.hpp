// The Windows keyboard and mouse messages as the text window's events.
#pragma once

#include <cstdint>
#include <optional>

#include "event.hpp"

namespace textui::win32 {

// A key that moves or chooses (WM_KEYDOWN's virtual-key code); none for the
// keys that give a character or do nothing.
std::optional<Event> key_down_event(unsigned virtual_key);

// A character (WM_CHAR, a UTF-16 unit already joined with its partner when it
// was a surrogate pair) as Event::typed makes it. Enter, Esc and the other
// controls are left to key_down_event.
std::optional<Event> char_event(char32_t ch);

// Joins the UTF-16 units of WM_CHAR: gives the character once it is whole.
class CharJoiner {
 public:
  std::optional<char32_t> add(char16_t unit);

 private:
  char16_t high_ = 0;
};

// Adds wheel turns (WM_MOUSEWHEEL's delta) and gives whole notches: positive
// away from the user (up), negative towards the user (down).
class WheelCounter {
 public:
  int add(int delta);

 private:
  int rest_ = 0;
};

}  // namespace textui::win32
