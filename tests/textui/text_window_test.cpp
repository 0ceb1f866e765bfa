// The text window's own rules, whatever backend shows it: what a typed
// character is, when the grid counts as changed, and the screen's hand-over
// to a child process.
#include "text_window.hpp"

#include <gtest/gtest.h>

#include "cp852.hpp"
#include "headless_screen.hpp"
#include "program_end.hpp"

namespace {

using textui::Event;
using textui::Key;

TEST(TypedCharacter, IsItsCodePageByteElseAKeyThatDoesNothing) {
  const struct {
    char32_t ch;
    std::optional<std::uint8_t> byte;  // none: Key::Other
  } cases[] = {
      {U'1', '1'},
      {U'o', 'o'},
      {U' ', ' '},
      {U'?', '?'},
      {U'\u0151', 0x8B},
      {U'\u0170', 0xEB},              // ő, Ű
      {U'\u20AC', std::nullopt},      // €: no byte in the code page
      {U'\U0001F600', std::nullopt},  // outside the basic plane
      {U'\x01', std::nullopt},
      {U'\t', std::nullopt},
      {U'\x7F', std::nullopt},  // controls
  };
  for (const auto& c : cases) {
    const Event ev = Event::typed(c.ch);
    if (c.byte) {
      EXPECT_EQ(ev.key, Key::Char) << static_cast<unsigned>(c.ch);
      EXPECT_EQ(ev.ch, *c.byte) << static_cast<unsigned>(c.ch);
    } else {
      EXPECT_EQ(ev.key, Key::Other) << static_cast<unsigned>(c.ch);
    }
  }
}

TEST(GridRevision, CountsChangesOnly) {
  textui::Grid grid;
  auto unchanged = [&](auto&& action) {
    const auto before = grid.revision();
    action();
    return grid.revision() == before;
  };
  EXPECT_FALSE(unchanged([&] { grid.write(1, 3, "alma", 0x70); }));
  EXPECT_TRUE(unchanged([&] { grid.write(1, 3, "alma", 0x70); }));   // the same again
  EXPECT_FALSE(unchanged([&] { grid.write(1, 3, "alma", 0x30); }));  // another colour
  EXPECT_TRUE(unchanged([&] { grid.write(99, 3, "alma", 0x07); }));  // outside the grid
  EXPECT_TRUE(unchanged([&] { grid.cursor.row = 5; }));              // the cursor is no cell
  EXPECT_FALSE(unchanged([&] { grid.fill(0x70); }));
  EXPECT_FALSE(unchanged([&] { grid.resize(5, 20, 0x70); }));
}

// A child process "started" by the test: none, or one that is over at once.
textui::Backend::ChildStart child(bool starts) {
  return [starts]() -> std::optional<program::ChildProcess> {
    if (!starts) return std::nullopt;
    return program::ChildProcess{};
  };
}

TEST(HandOver, AChildThatDoesNotStartLeavesTheScreenAlone) {
  doubles::HeadlessScreen s;
  s.window.clear();
  s.window.hand_over(child(false));
  EXPECT_EQ(s.backend.calls(), std::vector<std::string>{"open"});
}

TEST(HandOver, TheScreenComesBackAfterTheChild) {
  doubles::HeadlessScreen s;
  s.window.clear();
  s.window.hand_over(child(true));
  EXPECT_EQ(s.backend.calls(), (std::vector<std::string>{"open", "child", "take back"}));
}

TEST(HandOver, ACloseRequestMeanwhileEndsTheProgramBeforeTheScreenComesBack) {
  doubles::HeadlessScreen s;
  s.window.clear();
  s.backend.push(Event::close());  // arrived while the child ran
  try {
    s.window.hand_over(child(true));
    ADD_FAILURE() << "the hand-over returned";
  } catch (const program::End& end) {
    EXPECT_EQ(end.status, 0);
  }
  EXPECT_EQ(s.backend.calls(), (std::vector<std::string>{"open", "child"}));
}

}  // namespace
