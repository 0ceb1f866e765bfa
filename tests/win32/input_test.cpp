// Windows keys and characters as the text window's events.
#include "win32_input.hpp"

#include <windows.h>

#include <gtest/gtest.h>

#include "cp852.hpp"

namespace {

using namespace textui;
using namespace textui::win32;
using namespace cp852::literals;

TEST(KeyDown, TheKeysThatMoveOrChoose) {
  const struct {
    unsigned vk;
    Key key;
  } cases[] = {
      {VK_UP, Key::Up},         {VK_DOWN, Key::Down},       {VK_LEFT, Key::Left},   {VK_RIGHT, Key::Right},
      {VK_HOME, Key::Home},     {VK_END, Key::End},         {VK_PRIOR, Key::PageUp}, {VK_NEXT, Key::PageDown},
      {VK_RETURN, Key::Enter},  {VK_ESCAPE, Key::Escape},
  };
  for (const auto& c : cases) {
    const auto ev = key_down_event(c.vk);
    ASSERT_TRUE(ev.has_value()) << c.vk;
    EXPECT_EQ(ev->type, EventType::Key);
    EXPECT_EQ(ev->key, c.key) << c.vk;
  }
  // Keys that give characters come as WM_CHAR; the others do nothing.
  for (unsigned vk : {unsigned('A'), unsigned('1'), unsigned(VK_SPACE), unsigned(VK_F1), unsigned(VK_SHIFT),
                      unsigned(VK_TAB), unsigned(VK_BACK)})
    EXPECT_FALSE(key_down_event(vk).has_value()) << vk;
}

TEST(CharEvent, CharactersAreTypedCharactersAndControlsAreLeftToTheKeys) {
  // What a character is, is the core's rule (Event::typed); here it only
  // must reach it.
  for (char32_t ch : {U'1', U'o', U'\u0151', U'\u20AC', U'\U0001F600'}) {
    const auto ev = char_event(ch);
    ASSERT_TRUE(ev.has_value()) << static_cast<unsigned>(ch);
    EXPECT_EQ(ev->key, Event::typed(ch).key);
    EXPECT_EQ(ev->ch, Event::typed(ch).ch);
  }
  // Enter and Esc come as keys; Tab, Backspace and Ctrl+letters are nothing.
  for (char32_t ch : {U'\r', U'\x1B', U'\t', U'\b', U'\x03', U'\x7F'}) EXPECT_FALSE(char_event(ch).has_value());
}

TEST(CharJoiner, JoinsSurrogatePairsAndDropsStrayHalves) {
  CharJoiner j;
  EXPECT_EQ(j.add(u'a'), U'a');
  EXPECT_FALSE(j.add(0xD83D).has_value());
  EXPECT_EQ(j.add(0xDE00), U'\U0001F600');
  EXPECT_FALSE(j.add(0xDE00).has_value());
  EXPECT_FALSE(j.add(0xD83D).has_value());
  EXPECT_EQ(j.add(u'b'), U'b');
}

TEST(WheelCounter, GivesWholeNotchesAndKeepsTheRest) {
  WheelCounter w;
  EXPECT_EQ(w.add(WHEEL_DELTA), 1);
  EXPECT_EQ(w.add(-2 * WHEEL_DELTA), -2);
  EXPECT_EQ(w.add(60), 0);
  EXPECT_EQ(w.add(60), 1);
  EXPECT_EQ(w.add(-30), 0);
  EXPECT_EQ(w.add(30), 0);
}

}  // namespace
