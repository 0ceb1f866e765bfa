/*
 * Checks complete_main_menu_table and MAIN's path when no program was found. The table step
 * numbers the found entries from 1 and appends the exit entry, numbered 0, with an empty command.
 * It then sets MHOSSZ to the byte length of the longest numbered label and sets the menu colours
 * on a cleared grid. table_of runs start_up first so that the window holds the start-up state the
 * table step then changes.
 */
#include <gtest/gtest.h>

#include "harness.hpp"

namespace {

using namespace cp852::literals;
using launcher::LauncherState;
using launcher::MenuEntry;
using testing_support::Harness;

LauncherState table_of(Harness& h, std::vector<MenuEntry> found) {
  LauncherState s;
  launcher::start_up(h.platform, s);
  s.TPROG = std::move(found);
  launcher::complete_main_menu_table(h.platform, s);
  return s;
}

TEST(MainMenuTable, OneProgramGetsItsNumberAndTheExitEntry) {
  Harness h;
  const auto s = table_of(h, {{std::string("Számlázás"_cp), "\\NERPO.BAT"}});
  const std::vector<MenuEntry> expected = {{std::string("1 - Számlázás"_cp), "\\NERPO.BAT"},
                                           {std::string("0 - Kilépés"_cp), ""}};
  EXPECT_EQ(s.TPROG, expected);
  // "1 - Számlázás" is 13 CP852 bytes, and the exit label is shorter.
  EXPECT_EQ(s.MHOSSZ, 13);
}

TEST(MainMenuTable, ElevenEntriesAreNumberedOneToElevenAndMeasuredInBytes) {
  Harness h;
  std::vector<MenuEntry> found;
  for (int i = 0; i < 10; ++i) found.push_back({std::string(9, 'x'), "\\X.BAT"});
  found.push_back({std::string("Kettős könyvelés"_cp), "\\FALVONI.BAT"});
  const auto s = table_of(h, found);
  ASSERT_EQ(s.TPROG.size(), 12u);
  EXPECT_EQ(s.TPROG[0].label, "1 - xxxxxxxxx");
  // Two-digit numbers make a five-byte prefix.
  EXPECT_EQ(s.TPROG[9].label, "10 - xxxxxxxxx");
  EXPECT_EQ(s.TPROG[10].label, "11 - Kettős könyvelés"_cp);
  EXPECT_EQ(s.TPROG[11].label, "0 - Kilépés"_cp);
  EXPECT_EQ(s.MHOSSZ, 21);  // 5 + 16 bytes: accented letters are one byte each
}

TEST(MainMenuTable, TheWidthIsTheLongestLabelWhateverItsPlace) {
  Harness h;
  const auto s = table_of(h, {{"aaaaaaaaaaaaaa", "\\A.BAT"}, {"bbbbbbbbb", "\\B.BAT"}, {"cccccccccccccc", "\\C.BAT"}});
  // The width is 14 letters plus the 4-byte prefix: the first and third labels tie, and the middle
  // one is shorter.
  EXPECT_EQ(s.MHOSSZ, 18);
}

TEST(MainMenuTable, SetsTheMenuColoursAndClearsTheStartGrid) {
  Harness h;
  table_of(h, {{"Kettős", "\\FALVONI.BAT"}});
  EXPECT_EQ(h.window.colours().standard, 0x70);
  EXPECT_EQ(h.window.colours().enhanced, 0x30);
  EXPECT_EQ(h.window.colours().unselected, 0xF0);
  const textui::Grid& g = h.window.grid();
  EXPECT_EQ(g.rows(), 25);
  EXPECT_EQ(g.cols(), 80);
  // Every cell is a blank in the standard colour 0x70.
  for (int r = 0; r < 25; ++r)
    for (int c = 0; c < 80; ++c) ASSERT_EQ(g.at(r, c), (textui::Cell{' ', 0x70}));
  EXPECT_EQ(g.cursor.row, 0);
  EXPECT_EQ(g.cursor.col, 0);
  EXPECT_EQ(h.backend.calls(), std::vector<std::string>{"open"});  // no size set yet
}

TEST(MainMenuTable, NothingFoundShowsTheAlertOnTheStartScreenAndEnds) {
  // Dismissed, or closed (the alert's own keys are the alert box's matter).
  for (textui::Event dismiss : {textui::Event::key_of(textui::Key::Enter), textui::Event::close()}) {
    Harness h;
    // The drive letter shows up in the alert text.
    h.files.letter = 'D';
    h.backend.push(dismiss);
    EXPECT_EQ(h.status_of_main(), 0);
    ASSERT_EQ(h.backend.snapshots().size(), 1u);
    const textui::Grid& g = h.backend.snapshots()[0];
    EXPECT_EQ(doubles::alert_message(g), "A D: meghajtón nincsenek indítható ügyviteli programok!");
    // in the start-up grid, light grey on black around it
    EXPECT_EQ(g.rows(), 25);
    EXPECT_EQ(g.cols(), 80);
    // The corners keep 0x07 rather than the menu's 0x70.
    EXPECT_EQ(g.at(0, 0).attr, 0x07);
    EXPECT_EQ(g.at(24, 79).attr, 0x07);
    EXPECT_TRUE(h.interpreter.runs.empty());
    // no menu: the window was never sized
    EXPECT_EQ(h.backend.calls(), (std::vector<std::string>{"open", "wait"}));
  }
}

}  // namespace
