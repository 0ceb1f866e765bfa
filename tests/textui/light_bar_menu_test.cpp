/*
 * Drives LightBarMenu::choose over a HeadlessScreen. Items are first placed on the window. choose
 * then reads the queued backend events, moves the light bar between the placed items and returns a
 * 1-based item number, or 0 for Escape. The table cases queue exactly the events a choice should
 * use and then check that the queue is empty, so a menu that stops early or reads too far fails.
 * The remaining tests cover how the bar is drawn, the view following it, letter matching, the
 * mouse switch and the keys that end the program.
 */
#include <gtest/gtest.h>

#include "case_names.hpp"

#include <optional>

#include "cp852.hpp"
#include "headless_screen.hpp"
#include "light_bar_menu.hpp"
#include "program_end.hpp"

namespace {

using textui::Event;
using textui::Key;
using textui::MouseAction;
using textui::MouseButton;

// Items at rows 1, 3, 5, ... from column 3, each 12 bytes wide.
std::vector<std::string> labels(int numbered) {
  // Each label is padded to 12 bytes, so a press hits it from column 3 through column 14; the last
  // item is always the way back, 0 - Vissza.
  std::vector<std::string> out;
  for (int i = 1; i <= numbered; ++i) {
    std::string l = std::to_string(i) + " - tétel";
    l.resize(12, ' ');
    out.push_back(l);
  }
  out.push_back("0 - Vissza  ");
  return out;
}

struct MenuCase {
  const char* name;
  int numbered;  // items before "0 - Vissza"
  // The item the bar starts on; none means the first, and values out of range are clamped, as the
  // cases show.
  std::optional<int> start;
  bool wrap;
  std::vector<Event> events;
  int expected;
};

Event key(Key k) { return Event::key_of(k); }
Event ch(char c) { return Event::character(static_cast<std::uint8_t>(c)); }
Event press(int row, int col, MouseButton b = MouseButton::Left) { return Event::mouse(MouseAction::Press, b, row, col); }
Event dbl(int row, int col) { return Event::mouse(MouseAction::DoubleClick, MouseButton::Left, row, col); }

class LightBarMenuCases : public ::testing::TestWithParam<MenuCase> {};

TEST_P(LightBarMenuCases, ChoosesTheExpectedItem) {
  const MenuCase& c = GetParam();
  doubles::HeadlessScreen h;
  h.window.set_wrap_around(c.wrap);
  // Mouse events must be switched on here, or the mouse cases' presses would be dropped before
  // choose sees them.
  h.window.set_mouse_events(true);
  h.window.set_colours("N/W,N/BG");
  const auto items = labels(c.numbered);
  // One item on every odd row from 1 to 2n - 1, with blank rows between the items and at both
  // ends; 4 items need 9 rows.
  h.window.set_size(2 * static_cast<int>(items.size()) + 1, 18);
  h.window.clear();
  for (std::size_t i = 0; i < items.size(); ++i) h.menu.place(2 * static_cast<int>(i) + 1, 3, items[i]);
  for (const Event& e : c.events) h.backend.push(e);
  EXPECT_EQ(h.menu.choose(c.start), c.expected) << c.name;
  EXPECT_EQ(h.backend.pending(), 0u) << c.name << ": the choice ended before its last event";
  // choose also empties the menu's list of placed items, so any later choice needs its items
  // placed again.
  EXPECT_EQ(h.menu.placed(), 0u);
}

const int kLast = 4;  // three numbered items and "0 - Vissza"

// Enter, PageUp and PageDown choose the highlighted item. A digit chooses its item at once, even
// with eleven items, and 0 chooses the way back. A key that matches nothing leaves the bar where
// it was.
INSTANTIATE_TEST_SUITE_P(
    Keys, LightBarMenuCases,
    ::testing::Values(
        MenuCase{"enter on the start item", 3, std::nullopt, true, {key(Key::Enter)}, 1},
        MenuCase{"start below 1 gives 1", 3, 0, true, {key(Key::Enter)}, 1},
        MenuCase{"start above the count gives the last", 3, 9, true, {key(Key::Enter)}, kLast},
        MenuCase{"start item kept", 3, 3, true, {key(Key::Enter)}, 3},
        MenuCase{"down and right move on", 3, 1, true, {key(Key::Down), key(Key::Right), key(Key::Enter)}, 3},
        MenuCase{"up and left move back", 3, 3, true, {key(Key::Up), key(Key::Left), key(Key::Enter)}, 1},
        MenuCase{"up on the first wraps to the last", 3, 1, true, {key(Key::Up), key(Key::Enter)}, kLast},
        MenuCase{"down on the last wraps to the first", 3, kLast, true, {key(Key::Down), key(Key::Enter)}, 1},
        MenuCase{"no wrap: up stops at the first", 3, 1, false, {key(Key::Up), key(Key::Enter)}, 1},
        MenuCase{"no wrap: down stops at the last", 3, kLast, false, {key(Key::Down), key(Key::Enter)}, kLast},
        MenuCase{"home and end", 3, 2, true, {key(Key::End), key(Key::Enter)}, kLast},
        MenuCase{"home", 3, 3, true, {key(Key::Home), key(Key::PageDown)}, 1},
        MenuCase{"page up chooses", 3, 2, true, {key(Key::PageUp)}, 2},
        MenuCase{"esc gives 0", 3, 2, true, {key(Key::Escape)}, 0},
        MenuCase{"a digit chooses at once", 3, 1, true, {ch('3')}, 3},
        MenuCase{"0 chooses the way back", 3, 1, true, {ch('0')}, kLast},
        MenuCase{"a digit above the count does nothing", 3, 2, true, {ch('7'), key(Key::Enter)}, 2},
        MenuCase{"a letter that begins no label does nothing", 3, 2, true, {ch('x'), key(Key::Enter)}, 2},
        MenuCase{"other keys do nothing", 3, 2, true, {key(Key::Other), key(Key::Enter)}, 2},
        MenuCase{"with eleven items 1 chooses item 1", 11, 5, true, {ch('1')}, 1},
        MenuCase{"item 11 by end and up", 11, 1, true, {key(Key::End), key(Key::Up), key(Key::Enter)}, 11}),
                         testing_support::named_by([](const MenuCase& c) { return std::string(c.name); }));

// A left press inside a label's 12 columns moves the bar, and a double click chooses the item
// under it, or the highlighted item when it falls on a blank row. Worked: press(5, 3) lands on row
// 5, the third item's row, and press(3, 14) lands on the second label's last column.
INSTANTIATE_TEST_SUITE_P(
    Mouse, LightBarMenuCases,
    ::testing::Values(
        MenuCase{"a press on a label moves the bar", 3, 1, true, {press(5, 3), key(Key::Enter)}, 3},
        MenuCase{"a press on the label's last column", 3, 1, true, {press(3, 14), key(Key::Enter)}, 2},
        MenuCase{"a press beside the label does nothing", 3, 1, true, {press(3, 15), press(3, 2), key(Key::Enter)}, 1},
        MenuCase{"a press on a blank row does nothing", 3, 2, true, {press(4, 5), key(Key::Enter)}, 2},
        MenuCase{"a right press does nothing", 3, 1, true, {press(5, 3, MouseButton::Right), key(Key::Enter)}, 1},
        MenuCase{"a double click chooses the item under it", 3, 1, true, {dbl(5, 8)}, 3},
        MenuCase{"a double click on a blank row chooses the highlighted", 3, 2, true, {dbl(0, 0)}, 2},
        MenuCase{"wheel, move and release do nothing",
                 3,
                 1,
                 true,
                 {Event::mouse(MouseAction::WheelDown, MouseButton::None, 3, 3),
                  Event::mouse(MouseAction::Move, MouseButton::None, 5, 3),
                  Event::mouse(MouseAction::Release, MouseButton::Left, 5, 3), key(Key::Enter)},
                 1}),
                         testing_support::named_by([](const MenuCase& c) { return std::string(c.name); }));

TEST(LightBarMenu, DrawsTheBarInTheEnhancedColourWithTheCursorHidden) {
  doubles::HeadlessScreen h;
  h.window.set_colours("N/W,N/BG");
  h.window.set_size(7, 18);
  h.window.clear();
  h.menu.place(1, 3, "1 - egy     ");
  // place leaves the cursor just past the label, at column 3 + 12 = 15 of its row.
  EXPECT_EQ(h.window.cursor_row(), 1);
  EXPECT_EQ(h.window.cursor_col(), 15);
  h.menu.place(3, 3, "2 - ketto   ");
  h.menu.place(5, 3, "0 - Vissza  ");
  // One snapshot for each drawing of the bar: the first on item 1, the second on item 2 after
  // Down.
  h.keys({Key::Down, Key::Enter});
  EXPECT_EQ(h.menu.choose(), 2);
  const auto& snaps = h.backend.snapshots();
  ASSERT_EQ(snaps.size(), 2u);
  EXPECT_EQ(doubles::highlighted_row(snaps[0]), 1);
  EXPECT_EQ(doubles::highlighted_row(snaps[1]), 3);
  EXPECT_EQ(snaps[1].at(1, 3).attr, 0x70);  // the item left again
  EXPECT_EQ(snaps[1].at(3, 14).attr, 0x30);  // the bar spans the label
  EXPECT_EQ(snaps[1].at(3, 15).attr, 0x70);
  // The cursor is hidden while choose runs and visible again once it returns.
  EXPECT_FALSE(snaps[1].cursor.visible);
  EXPECT_TRUE(h.window.grid().cursor.visible);
}

TEST(LightBarMenu, TheViewFollowsTheLightBarAndStaysWhereItWasChosen) {
  doubles::HeadlessScreen h;
  h.window.set_colours("N/W,N/BG");
  const auto items = labels(19);
  auto show = [&] {
    h.window.clear();
    for (std::size_t i = 0; i < items.size(); ++i) h.menu.place(2 * static_cast<int>(i) + 1, 3, items[i]);
  };
  h.window.set_size(41, 18);
  show();
  h.keys({Key::Down, Key::Down, Key::Down, Key::Down, Key::Enter});
  EXPECT_EQ(h.menu.choose(), 5);
  std::vector<int> focus_rows;
  for (const auto& snap : h.backend.snapshots()) focus_rows.push_back(snap.focus.row);
  // The focus follows the bar row by row, from item 1 on row 1 to item 5 on row 9.
  EXPECT_EQ(focus_rows, (std::vector<int>{1, 3, 5, 7, 9}));
  // Neither the cursor (back after the last item placed), nor the command's
  // hand-over, nor the menu drawn again moves it.
  EXPECT_EQ(h.window.cursor_row(), 39);
  h.window.hand_over([] { return std::optional<program::ChildProcess>{program::ChildProcess{}}; });
  show();
  // The focus stays on row 9, column 3, where item 5 was chosen, although the cursor now stands on
  // row 39.
  EXPECT_EQ(h.window.grid().focus, (textui::CellPos{9, 3}));
  // A new size starts at the top left corner.
  h.window.set_size(41, 18);
  EXPECT_EQ(h.window.grid().focus, (textui::CellPos{0, 0}));
}

TEST(LightBarMenu, TypedLettersIgnoreLeadingBlanksAndLetterCase) {
  doubles::HeadlessScreen h;
  // Leading blanks are skipped, so a typed a matches alma.
  h.menu.place(1, 3, "  alma");
  h.menu.place(3, 3, cp852::from_utf8("Ökör"));
  // A lower-case ö matches the capital Ö, both given as code page 852 bytes.
  h.chars(cp852::from_utf8("ö"));
  EXPECT_EQ(h.menu.choose(), 2);
  h.menu.place(1, 3, "  alma");
  h.menu.place(3, 3, "Barack");
  h.chars("A");
  EXPECT_EQ(h.menu.choose(), 1);
}

TEST(LightBarMenu, MouseEventsAreDroppedUntilAdmitted) {
  doubles::HeadlessScreen h;
  h.window.set_mouse_events(false);
  h.menu.place(1, 3, "1 - egy");
  h.menu.place(3, 3, "2 - ketto");
  // This double click would choose item 2; with mouse events off it is dropped, and Enter picks
  // item 1.
  h.backend.push(dbl(3, 3));
  h.keys({Key::Enter});
  EXPECT_EQ(h.menu.choose(), 1);
}

TEST(LightBarMenu, AltCAndCloseEndTheProgram) {
  for (Event e : {key(Key::AltC), Event::close()}) {
    doubles::HeadlessScreen h;
    h.menu.place(1, 3, "1 - egy");
    h.backend.push(e);
    // Alt+C and a close request leave choose by throwing program::End instead of returning a
    // number.
    EXPECT_THROW(h.menu.choose(), program::End);
  }
}

}  // namespace
