/*
 * Turns what curses reports into the text window's events. `key_event` maps key codes and
 * characters to keys or typed characters. `mouse_events` expands one report's button mask into a
 * sequence of presses, releases and double clicks per button, then adds wheel steps, or a plain
 * move when nothing else is reported.
 */
#include "terminal_input.hpp"

namespace textui {

Event key_event(bool is_code, wint_t value) {
  if (is_code) {
    switch (value) {
      case KEY_UP: return Event::key_of(Key::Up);
      case KEY_DOWN: return Event::key_of(Key::Down);
      case KEY_LEFT: return Event::key_of(Key::Left);
      case KEY_RIGHT: return Event::key_of(Key::Right);
      case KEY_HOME:
      // The keypad's corner keys A1, C1, A3 and C3 serve as Home, End, PageUp and PageDown.
      case KEY_A1: return Event::key_of(Key::Home);
      case KEY_END:
      case KEY_C1: return Event::key_of(Key::End);
      case KEY_PPAGE:
      case KEY_A3: return Event::key_of(Key::PageUp);
      case KEY_NPAGE:
      case KEY_C3: return Event::key_of(Key::PageDown);
      case KEY_ENTER: return Event::key_of(Key::Enter);
      default: return Event::key_of(Key::Other);
    }
  }
  // With `nonl` set by the backend, Return arrives as "\r"; "\n" is taken as Enter too.
  if (value == L'\n' || value == L'\r') return Event::key_of(Key::Enter);
  return Event::typed(static_cast<char32_t>(value));
}

namespace {

struct ButtonMasks {
  MouseButton button;
  mmask_t pressed, released, clicked, double_clicked, triple_clicked;
};

// Curses numbers the buttons left, middle, right.
const ButtonMasks kButtons[] = {
    {MouseButton::Left, BUTTON1_PRESSED, BUTTON1_RELEASED, BUTTON1_CLICKED, BUTTON1_DOUBLE_CLICKED,
     BUTTON1_TRIPLE_CLICKED},
    {MouseButton::Middle, BUTTON2_PRESSED, BUTTON2_RELEASED, BUTTON2_CLICKED, BUTTON2_DOUBLE_CLICKED,
     BUTTON2_TRIPLE_CLICKED},
    {MouseButton::Right, BUTTON3_PRESSED, BUTTON3_RELEASED, BUTTON3_CLICKED, BUTTON3_DOUBLE_CLICKED,
     BUTTON3_TRIPLE_CLICKED},
};

}  // namespace

std::vector<Event> mouse_events(mmask_t state) {
  std::vector<Event> out;
  // Row and column are left at 0 here; the caller fills them in from the report's position.
  auto add = [&](MouseAction action, MouseButton button) { out.push_back(Event::mouse(action, button, 0, 0)); };
  for (const ButtonMasks& b : kButtons) {
    if (state & b.pressed) add(MouseAction::Press, b.button);
    if (state & b.clicked) {
      add(MouseAction::Press, b.button);
      add(MouseAction::Release, b.button);
    }
    // A triple click first yields the same four events as a double click.
    if (state & (b.double_clicked | b.triple_clicked)) {
      add(MouseAction::Press, b.button);
      add(MouseAction::Release, b.button);
      add(MouseAction::DoubleClick, b.button);
      add(MouseAction::Release, b.button);
    }
    // For a triple click alone this gives Press, Release, DoubleClick, Release, then Press and
    // Release again.
    if (state & b.triple_clicked) {
      add(MouseAction::Press, b.button);
      add(MouseAction::Release, b.button);
    }
    if (state & b.released) add(MouseAction::Release, b.button);
  }
  if (state & BUTTON4_PRESSED) add(MouseAction::WheelUp, MouseButton::None);
  if (state & BUTTON5_PRESSED) add(MouseAction::WheelDown, MouseButton::None);
  // A move is reported only when no button or wheel event came from the same report.
  if (out.empty() && (state & REPORT_MOUSE_POSITION)) add(MouseAction::Move, MouseButton::None);
  return out;
}

}  // namespace textui
