// The terminal backend's own rules: how an attribute is drawn on terminals of
// 16, 8 and no colours, and what a key or a mouse report from curses is.
#include <gtest/gtest.h>

#include <vector>

#include "terminal_colours.hpp"
#include "terminal_input.hpp"

namespace {

using textui::CellStyle;
using textui::Event;
using textui::EventType;
using textui::Key;
using textui::MouseAction;
using textui::MouseButton;

// The low nibble is the foreground and the high nibble the background. On 16 colours each digit is
// mapped to curses' own numbering, which orders red and blue the other way round: 4 becomes
// COLOR_RED, 1 COLOR_BLUE and 6 COLOR_YELLOW, and a bright half adds 8. So 0x4F is COLOR_WHITE + 8
// on red.
TEST(TerminalColours, EveryAttributeOfTheProgramOnEveryKindOfTerminal) {
  const struct {
    const char* what;
    textui::Attr attr;
    int colours;
    CellStyle style;  // fg, bg, bold, reverse
  } cases[] = {
      // all sixteen colours
      {"start screen", 0x07, 16, {COLOR_WHITE, COLOR_BLACK, false, false}},
      {"menu item", 0x70, 16, {COLOR_BLACK, COLOR_WHITE, false, false}},
      {"light bar", 0x30, 16, {COLOR_BLACK, COLOR_CYAN, false, false}},
      {"alert", 0x4F, 16, {COLOR_WHITE + 8, COLOR_RED, false, false}},
      {"alert button", 0x1F, 16, {COLOR_WHITE + 8, COLOR_BLUE, false, false}},
      {"unselected", 0xF0, 16, {COLOR_BLACK, COLOR_WHITE + 8, false, false}},
      {"brown", 0x06, 16, {COLOR_YELLOW, COLOR_BLACK, false, false}},
      // eight: a bright foreground is bold, a bright background its dark one
      {"menu item, 8", 0x70, 8, {COLOR_BLACK, COLOR_WHITE, false, false}},
      {"alert, 8", 0x4F, 8, {COLOR_WHITE, COLOR_RED, true, false}},
      {"unselected, 8", 0xF0, 8, {COLOR_BLACK, COLOR_WHITE, false, false}},
      // ... which must not swallow a foreground of that dark colour
      {"grey on bright white, 8", 0xF7, 8, {COLOR_BLACK, COLOR_WHITE, false, false}},
      {"black on dark grey, 8", 0x80, 8, {COLOR_WHITE, COLOR_BLACK, false, false}},
      // none: light backgrounds in reverse video, the other colours bold, so
      // that the light bar still stands out from the items
      {"start screen, none", 0x07, 0, {0, 0, false, false}},
      {"menu item, none", 0x70, 0, {0, 0, false, true}},
      {"light bar, none", 0x30, 0, {0, 0, true, false}},
      {"alert, none", 0x4F, 0, {0, 0, true, false}},
      {"alert button, none", 0x1F, 0, {0, 0, true, false}},
      {"unselected, none", 0xF0, 0, {0, 0, false, true}},
  };
  // On 8 colours a bright foreground becomes bold and a bright background becomes its dark colour.
  // Where that makes both halves equal, the foreground is replaced: black on white for 0xF7, and
  // white on black for 0x80. With no colours, fg and bg stay 0 and only reverse or bold tells the
  // attributes apart.
  for (const auto& c : cases) EXPECT_EQ(textui::style_for(c.attr, c.colours), c.style) << c.what;
}

TEST(TerminalKeys, CursesKeysAndCharactersAsTheWindowsEvents) {
  const struct {
    bool is_code;
    wint_t value;
    Key key;
    std::uint8_t ch;
  } cases[] = {
      {true, KEY_UP, Key::Up, 0},        {true, KEY_DOWN, Key::Down, 0},      {true, KEY_LEFT, Key::Left, 0},
      {true, KEY_RIGHT, Key::Right, 0},  {true, KEY_HOME, Key::Home, 0},      {true, KEY_A1, Key::Home, 0},
      {true, KEY_END, Key::End, 0},      {true, KEY_C1, Key::End, 0},         {true, KEY_PPAGE, Key::PageUp, 0},
      {true, KEY_A3, Key::PageUp, 0},    {true, KEY_NPAGE, Key::PageDown, 0}, {true, KEY_C3, Key::PageDown, 0},
      {true, KEY_ENTER, Key::Enter, 0},  {true, KEY_F(5), Key::Other, 0},     {true, KEY_BACKSPACE, Key::Other, 0},
      {false, L'\r', Key::Enter, 0},     {false, L'\n', Key::Enter, 0},       {false, L'1', Key::Char, '1'},
      {false, L'o', Key::Char, 'o'},     {false, L' ', Key::Char, ' '},       {false, L'\u0151', Key::Char, 0x8B},
      {false, L'\u20AC', Key::Other, 0}, {false, L'\t', Key::Other, 0},       {false, 0x1C, Key::Other, 0},
      {false, 0x03, Key::Other, 0},
  };
  for (const auto& c : cases) {
    // is_code tells a curses key code from a wide character, since the same number can be either.
    // The keypad corners A1, C1, A3 and C3 count as Home, End, PageUp and PageDown, and both
    // carriage return and line feed are Enter. A character becomes Char only if code page 852 has
    // a byte for it, as ő has 0x8B. The €, the controls tab, 0x1C and 0x03, and keys such as F5
    // and Backspace all give Other.
    const Event ev = textui::key_event(c.is_code, c.value);
    EXPECT_EQ(ev.type, EventType::Key);
    EXPECT_EQ(ev.key, c.key) << (c.is_code ? "key code " : "character ") << c.value;
    if (c.key == Key::Char) {
      EXPECT_EQ(ev.ch, c.ch) << c.value;
    }
  }
  // Alt+C is recognised with either case of the letter.
  EXPECT_TRUE(textui::is_alt_c_letter(L'c'));
  EXPECT_TRUE(textui::is_alt_c_letter(L'C'));
  EXPECT_FALSE(textui::is_alt_c_letter(L'x'));
}

TEST(TerminalMouse, AReportAsTheEventsTheWindowSystemWouldGive) {
  using A = MouseAction;
  using B = MouseButton;
  const struct {
    const char* what;
    mmask_t state;
    std::vector<std::pair<A, B>> events;
  } cases[] = {
      {"left press", BUTTON1_PRESSED, {{A::Press, B::Left}}},
      {"left release", BUTTON1_RELEASED, {{A::Release, B::Left}}},
      {"left click", BUTTON1_CLICKED, {{A::Press, B::Left}, {A::Release, B::Left}}},
      {"left double click",
       BUTTON1_DOUBLE_CLICKED,
       {{A::Press, B::Left}, {A::Release, B::Left}, {A::DoubleClick, B::Left}, {A::Release, B::Left}}},
      {"left triple click",
       BUTTON1_TRIPLE_CLICKED,
       {{A::Press, B::Left},
        {A::Release, B::Left},
        {A::DoubleClick, B::Left},
        {A::Release, B::Left},
        {A::Press, B::Left},
        {A::Release, B::Left}}},
      {"middle press", BUTTON2_PRESSED, {{A::Press, B::Middle}}},
      {"right double click",
       BUTTON3_DOUBLE_CLICKED,
       {{A::Press, B::Right}, {A::Release, B::Right}, {A::DoubleClick, B::Right}, {A::Release, B::Right}}},
      {"wheel up", BUTTON4_PRESSED, {{A::WheelUp, B::None}}},
      {"wheel down", BUTTON5_PRESSED, {{A::WheelDown, B::None}}},
      {"a move", REPORT_MOUSE_POSITION, {{A::Move, B::None}}},
      {"a move with a press", REPORT_MOUSE_POSITION | BUTTON1_PRESSED, {{A::Press, B::Left}}},
      {"nothing", 0, {}},
  };
  for (const auto& c : cases) {
    std::vector<std::pair<A, B>> got;
    // One curses mask can report a whole click, and mouse_events spreads it into separate events.
    // A click becomes a press and a release, a double click a press, release, double click and
    // release, and a triple click that sequence plus one more press and release. Buttons 4 and 5
    // are the wheel. A position report alone is a move, but with a press only the press is given,
    // and an empty mask gives no event.
    for (const Event& ev : textui::mouse_events(c.state)) {
      EXPECT_EQ(ev.type, EventType::Mouse) << c.what;
      got.emplace_back(ev.action, ev.button);
    }
    EXPECT_EQ(got, c.events) << c.what;
  }
}

}  // namespace
