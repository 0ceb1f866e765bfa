// One input event of the text window, whatever backend delivered it.
#pragma once

#include <cstdint>

namespace textui {

enum class EventType { Key, Mouse, Close };

enum class Key {
  Char,  // a key that gives a character: Event::ch holds its byte
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  Enter,
  PageUp,
  PageDown,
  Escape,
  AltC,
  Other,  // any other key: it does nothing in this program
};

enum class MouseButton { None, Left, Right, Middle };
enum class MouseAction { Move, Press, Release, DoubleClick, WheelUp, WheelDown };

struct Event {
  EventType type = EventType::Key;
  Key key = Key::Other;
  std::uint8_t ch = 0;
  MouseAction action = MouseAction::Move;
  MouseButton button = MouseButton::None;
  int row = 0;
  int col = 0;

  static Event key_of(Key k) { return Event{EventType::Key, k}; }
  static Event character(std::uint8_t c) { return Event{EventType::Key, Key::Char, c}; }
  // What a typed character is to the program, whichever backend read it:
  // its code page 852 byte; a control, or a character that the code page
  // lacks, is a key that does nothing.
  static Event typed(char32_t ch);
  static Event mouse(MouseAction a, MouseButton b, int row, int col) {
    return Event{EventType::Mouse, Key::Other, 0, a, b, row, col};
  }
  static Event close() { return Event{EventType::Close}; }
};

}  // namespace textui
