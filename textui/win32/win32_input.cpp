/*
 * Translates Windows keyboard, character and wheel input into events. Its state carries across
 * messages: a pending high surrogate, and the part of the wheel turns not yet used.
 */
#include "win32_input.hpp"

#include <windows.h>

namespace textui::win32 {

std::optional<Event> key_down_event(unsigned virtual_key) {
  switch (virtual_key) {
    case VK_UP: return Event::key_of(Key::Up);
    case VK_DOWN: return Event::key_of(Key::Down);
    case VK_LEFT: return Event::key_of(Key::Left);
    case VK_RIGHT: return Event::key_of(Key::Right);
    case VK_HOME: return Event::key_of(Key::Home);
    case VK_END: return Event::key_of(Key::End);
    case VK_PRIOR: return Event::key_of(Key::PageUp);
    case VK_NEXT: return Event::key_of(Key::PageDown);
    case VK_RETURN: return Event::key_of(Key::Enter);
    case VK_ESCAPE: return Event::key_of(Key::Escape);
    default: return std::nullopt;
  }
}

std::optional<Event> char_event(char32_t ch) {
  if (ch < 0x20 || ch == 0x7F) return std::nullopt;
  return Event::typed(ch);
}

std::optional<char32_t> CharJoiner::add(char16_t unit) {
  if (unit >= 0xD800 && unit <= 0xDBFF) {
    high_ = unit;
    return std::nullopt;
  }
  // A low surrogate with no high one before it is dropped. For example, 0xD83D then 0xDE00 gives
  // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
  if (unit >= 0xDC00 && unit <= 0xDFFF) {
    const char16_t high = high_;
    high_ = 0;
    if (high == 0) return std::nullopt;
    return static_cast<char32_t>(0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
  }
  // Any other unit drops a waiting high surrogate.
  high_ = 0;
  return unit;
}

int WheelCounter::add(int delta) {
  rest_ += delta;
  // Division truncates towards zero and the remainder keeps its sign. With WHEEL_DELTA 120, deltas
  // of 60 then 90 give 0 and then 1 notch, leaving 30.
  const int notches = rest_ / WHEEL_DELTA;
  rest_ -= notches * WHEEL_DELTA;
  return notches;
}

}  // namespace textui::win32
