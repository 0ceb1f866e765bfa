/*
 * Tests the alert box in two layers. layout_alert and break_alert_lines work out, from a message
 * and a grid size, where the box, its lines and its Ok button stand. show_alert draws that layout
 * over a HeadlessScreen's window, waits for a dismissing event and then puts back what it covered.
 * The show tests queue their events before the call, because show_alert returns only once an event
 * dismisses it. They read the drawn box from the backend's last snapshot, since the window is
 * already restored by the time the call returns.
 */
#include <gtest/gtest.h>

#include "case_names.hpp"

#include "alert_box.hpp"
#include "cp852.hpp"
#include "headless_screen.hpp"
#include "program_end.hpp"

namespace {

using namespace cp852::literals;
using textui::Event;
using textui::Key;
using textui::layout_alert;
using doubles::row_attrs;
using doubles::row_text;

const std::string kNoPrograms = std::string("A C: meghajtón nincsenek indítható ügyviteli programok!"_cp);

TEST(AlertLayout, TheNoProgramsMessageInTheStartGrid) {
  // The numbers below rest on this length: code page 852 has one byte per character, so the
  // message takes 55 columns.
  ASSERT_EQ(kNoPrograms.size(), 55u);
  const auto l = layout_alert(kNoPrograms, 25, 80);
  ASSERT_EQ(l.lines.size(), 1u);
  EXPECT_EQ(l.inner_width, 57);  // widened by 2, up to the preferred width
  // Worked: the box is the inner width plus 4 (a frame and a blank on each side), so 61 columns,
  // and 5 rows (frame, the one line, a blank row, the button, frame). (25 - 5) / 2 gives top 10,
  // and (80 - 61) / 2 rounded down gives left 9, which leaves the odd spare column on the right.
  // The button row is the box's fourth row, 10 + 3.
  EXPECT_EQ(l.top, 10);
  EXPECT_EQ(l.top + l.height - 1, 14);
  EXPECT_EQ(l.left, 9);
  EXPECT_EQ(l.left + l.width - 1, 69);
  EXPECT_EQ(l.button_row, 13);
  EXPECT_EQ(l.button_col, 37);
}

struct BreakCase {
  int cols;
  const char* message;  // UTF-8
  std::vector<const char*> lines;
};

class AlertBreak : public ::testing::TestWithParam<BreakCase> {};

TEST_P(AlertBreak, BreaksAtTheRightBlank) {
  const BreakCase& c = GetParam();
  std::vector<std::string> expected;
  for (const char* l : c.lines) expected.push_back(cp852::from_utf8(l));
  EXPECT_EQ(textui::break_alert_lines(cp852::from_utf8(c.message), c.cols), expected) << c.cols;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AlertBreak,
    ::testing::Values(
        // the payroll message in the sub-menu's widths: the last blank within the preferred width
        BreakCase{28, "C:\\QZ18.BAT nem található!", {"C:\\QZ18.BAT nem", "található!"}},
        BreakCase{33, "C:\\QZ18.BAT nem található!", {"C:\\QZ18.BAT nem", "található!"}},
        // the tax-data message: no blank within the preferred width, the first within the maximum
        BreakCase{27, "C:\\MORSA15\\MORSA15.BAT nem található!", {"C:\\MORSA15\\MORSA15.BAT", "nem található!"}},
        BreakCase{33, "C:\\MORSA15\\MORSA15.BAT nem található!", {"C:\\MORSA15\\MORSA15.BAT", "nem található!"}},
        // no blank at all: hard at the maximum width (C - 4)
        BreakCase{14, "abcdefghijklmnopqrstuvwxyz", {"abcdefghij", "klmnopqrst", "uvwxyz"}},
        // a text that fits the preferred width stays whole
        BreakCase{80, "rövid üzenet", {"rövid üzenet"}},
        // a long text in the start grid
        BreakCase{80,
                  "egy kettő három négy öt hat hét nyolc kilenc tíz tizenegy tizenkettő tizenhárom tizennégy",
                  {"egy kettő három négy öt hat hét nyolc kilenc tíz tizenegy", "tizenkettő tizenhárom tizennégy"}}),
                         testing_support::named_by([](const BreakCase& c) { return std::to_string(c.cols) + " columns " + c.message; }));

// With 5 rows the second line takes the blank row before the button, so both lines show on rows 1
// and 2 and the button sits on row 3. The inner width is the longer line, 15 bytes, which makes a
// 19-column box centred in 28 at (28 - 19) / 2 = 4.
TEST(AlertLayout, TwoLinesInTheFiveRowWindowFillIt) {
  const auto l = layout_alert(cp852::from_utf8("C:\\QZ18.BAT nem található!"), 5, 28);
  EXPECT_EQ(l.shown_rows, 1);
  EXPECT_EQ(l.top, 0);
  EXPECT_EQ(l.height, 5);
  EXPECT_EQ(l.inner_width, 15);
  EXPECT_EQ(l.left, 4);
  EXPECT_EQ(l.button_row, 3);
  EXPECT_EQ(l.button_col, 4 + 3 + 4);
}

// With 13 rows the blank row stays, so the box is 6 rows high, its top is (13 - 6) / 2 = 3, and
// the button is on its fifth row, 3 + 4 = 7.
TEST(AlertLayout, ThirteenRowWindowHasABlankRowBeforeTheButton) {
  const auto l = layout_alert(cp852::from_utf8("C:\\QZ18.BAT nem található!"), 13, 28);
  EXPECT_EQ(l.shown_rows, 2);
  EXPECT_EQ(l.height, 6);
  EXPECT_EQ(l.top, 3);
  EXPECT_EQ(l.button_row, 7);
}

TEST(AlertLayout, InnerWidthIsAtLeastTheButtonRow) {
  const auto l = layout_alert("x", 25, 80);
  EXPECT_EQ(l.inner_width, 6);  // 1 + 4 would be 5
  EXPECT_EQ(l.button_col, l.left + 3);
}

class AlertShown : public ::testing::Test {
 protected:
  doubles::HeadlessScreen h;
};

TEST_F(AlertShown, DrawsFrameLinesAndButtonInItsOwnColoursThenRestoresEverything) {
  h.window.set_size(5, 28);
  h.window.set_colours("N/W");
  h.window.clear();
  h.window.write(1, 0, "0123456789012345678901234567");
  h.window.set_cursor(2, 5);
  h.window.keep_in_view(1, 7);
  const textui::Grid before = h.window.grid();
  // Queued before the call, because show_alert returns only after a dismissing event.
  h.keys({Key::Enter});
  textui::show_alert(h.window, cp852::from_utf8("C:\\QZ18.BAT nem található!"));

  // The last snapshot is the screen as it showed the alert; the window's own grid is already
  // restored at this point.
  const textui::Grid& shown = h.backend.snapshots().back();
  EXPECT_EQ(row_text(shown, 0), "    ┌─────────────────┐     ");
  EXPECT_EQ(row_text(shown, 1), "0123│ C:\\QZ18.BAT nem │34567");  // only the box is covered
  EXPECT_EQ(row_text(shown, 2), "    │    található!   │     ");
  EXPECT_EQ(row_text(shown, 3), "    │       Ok        │     ");
  EXPECT_EQ(row_text(shown, 4), "    └─────────────────┘     ");
  // Columns 4 to 12 of the button row, three characters per attribute in row_attrs' text: the
  // frame and the blanks in the alert's 0x4F, then the button's 0x1F from column 11 on.
  EXPECT_EQ(row_attrs(shown, 3).substr(4 * 3, 9 * 3 - 1), "4F 4F 4F 4F 4F 4F 4F 1F 1F");
  EXPECT_EQ(shown.at(0, 3).attr, 0x70);
  EXPECT_FALSE(shown.cursor.visible);
  EXPECT_EQ(shown.focus, (textui::CellPos{3, 11}));  // a view smaller than the grid shows the button

  EXPECT_EQ(h.window.grid().cursor, before.cursor);
  EXPECT_EQ(h.window.grid().focus, before.focus);
  for (int r = 0; r < 5; ++r) EXPECT_EQ(row_text(h.window.grid(), r), row_text(before, r));
  for (int r = 0; r < 5; ++r) EXPECT_EQ(row_attrs(h.window.grid(), r), row_attrs(before, r));
}

TEST_F(AlertShown, MoreLinesThanFitAlsoFillTheBlankRowAndTheRestIsNotShown) {
  h.window.set_size(6, 14);  // maximum width 10; room for 2 lines, and the blank row
  h.keys({Key::Escape});
  textui::show_alert(h.window, "aaaa bbbb cccc dddd eeee");
  const textui::Grid& shown = h.backend.snapshots().back();
  // The 6 rows hold a frame, two text rows, the blank row (taken here by cccc), the button and a
  // frame, so dddd and eeee are dropped.
  EXPECT_EQ(row_text(shown, 0), "  ┌────────┐  ");
  EXPECT_EQ(row_text(shown, 1), "  │  aaaa  │  ");
  EXPECT_EQ(row_text(shown, 2), "  │  bbbb  │  ");
  EXPECT_EQ(row_text(shown, 3), "  │  cccc  │  ");
  EXPECT_EQ(row_text(shown, 4), "  │   Ok   │  ");
  EXPECT_EQ(row_text(shown, 5), "  └────────┘  ");
}

TEST_F(AlertShown, CentresWithTheOddBlankOnTheLeft) {
  h.keys({Key::Enter});
  textui::show_alert(h.window, "x");  // widened to 5, then the button's 6
  const textui::Grid& shown = h.backend.snapshots().back();
  const auto l = layout_alert("x", 25, 80);
  EXPECT_EQ(l.inner_width, 6);
  ASSERT_EQ(l.left, 35);
  // Inside the 6-wide inner area the one character has 5 spare columns: 3 go on its left and 2 on
  // its right.
  EXPECT_EQ(row_text(shown, l.top + 1), std::string(35, ' ') + "│    x   │" + std::string(35, ' '));
}

struct DismissCase {
  Event event;
  bool dismisses;
};

TEST_F(AlertShown, OnlyTheDismissingKeysAndAPressOnTheButtonEndIt) {
  const auto l = layout_alert(kNoPrograms, 25, 80);
  // A press dismisses only on the two columns after button_col, and only with the left button. A
  // press on button_col itself, a right press and a release are all ignored.
  const DismissCase cases[] = {
      {Event::key_of(Key::Enter), true},
      {Event::key_of(Key::Escape), true},
      {Event::character(' '), true},
      {Event::character('o'), true},
      {Event::character('O'), true},
      {Event::mouse(textui::MouseAction::Press, textui::MouseButton::Left, l.button_row, l.button_col + 1), true},
      {Event::mouse(textui::MouseAction::Press, textui::MouseButton::Left, l.button_row, l.button_col + 2), true},
      {Event::character('x'), false},
      {Event::key_of(Key::Down), false},
      {Event::mouse(textui::MouseAction::Press, textui::MouseButton::Left, l.button_row, l.button_col), false},
      {Event::mouse(textui::MouseAction::Press, textui::MouseButton::Right, l.button_row, l.button_col + 1), false},
      {Event::mouse(textui::MouseAction::Release, textui::MouseButton::Left, l.button_row, l.button_col + 1), false},
  };
  for (const auto& c : cases) {
    doubles::HeadlessScreen fresh;
    fresh.backend.push(c.event);
    fresh.keys({Key::Enter});  // dismisses in any case
    textui::show_alert(fresh.window, kNoPrograms);
    // One event left means the case's event dismissed the alert and the backstop Enter was never
    // read. None left means the event was ignored and Enter ended the alert.
    EXPECT_EQ(fresh.backend.pending(), c.dismisses ? 1u : 0u);
  }
}

TEST_F(AlertShown, AltCAndACloseRequestEndTheProgram) {
  for (Event ev : {Event::key_of(Key::AltC), Event::close()}) {
    doubles::HeadlessScreen fresh;
    fresh.backend.push(ev);
    // Alt+C and a close request do not return: show_alert throws program::End with status 0, so
    // reaching the next line is a failure.
    try {
      textui::show_alert(fresh.window, kNoPrograms);
      ADD_FAILURE() << "the alert returned";
    } catch (const program::End& end) {
      EXPECT_EQ(end.status, 0);
    }
  }
}

}  // namespace
