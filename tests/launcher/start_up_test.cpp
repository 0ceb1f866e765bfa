/*
 * Checks that start_up opens the text window once, with a title naming the drive letter and with
 * its font and flags, empties TPROG, and leaves a blank 25 by 80 grid with the cursor at its top
 * left corner. It also checks that the letter is read only once, and that the file probes main
 * makes are bracketed by keeping and then dropping the directory indexes.
 */
#include <gtest/gtest.h>

#include "harness.hpp"

namespace {

using namespace cp852::literals;
using testing_support::Harness;

TEST(StartUp, RecordsTheSettingsBeforeTheWindowIsFirstShown) {
  Harness h;
  h.files.letter = 'D';
  launcher::LauncherState s;
  // TPROG starts non-empty so that the check below can show start_up clears it.
  s.TPROG.push_back({"x", "y"});
  launcher::start_up(h.platform, s);

  // The backend's only call is "open", so every setting checked below was recorded before anything
  // could be shown.
  ASSERT_EQ(h.backend.calls(), std::vector<std::string>{"open"});
  const textui::WindowSettings& w = h.backend.opened_with();
  EXPECT_EQ(w.title, "Ügyviteli programok indítása - D: meghajtó (32 bites)"_cp);
  EXPECT_EQ(w.font_name, "Lucida Console");
  EXPECT_EQ(w.font_height, 24);
  EXPECT_EQ(w.font_width, 14);
  EXPECT_TRUE(w.alt_enter);
  EXPECT_TRUE(h.window.wrap_around());
  EXPECT_TRUE(h.window.mouse_events());
  EXPECT_TRUE(s.TPROG.empty());

  const textui::Grid& g = h.window.grid();
  EXPECT_EQ(g.rows(), 25);
  EXPECT_EQ(g.cols(), 80);
  for (int r = 0; r < 25; ++r)
    for (int c = 0; c < 80; ++c) ASSERT_EQ(g.at(r, c), (textui::Cell{' ', 0x07}));
  EXPECT_EQ(g.cursor.row, 0);
  EXPECT_EQ(g.cursor.col, 0);
}

// The harness's letter is left unset here, so the title names C:. Setting 'E' after start_up must
// not change it, which shows the letter is read once.
TEST(StartUp, ReadsTheDriveLetterOnceAndProbesNothing) {
  Harness h;
  launcher::LauncherState s;
  launcher::start_up(h.platform, s);
  EXPECT_TRUE(h.files.calls.empty());
  h.files.letter = 'E';
  EXPECT_EQ(h.window.settings().title, "Ügyviteli programok indítása - C: meghajtó (32 bites)"_cp);
}

// Shows that the discoveries run between "keep indexes" and "drop indexes", and that the later
// test of the chosen year's batch file comes after the drop, against the drive as it is at that
// moment.
TEST(Main, OnlyTheDiscoveriesTakeTheDriveAsUnchanged) {
  Harness h;
  h.files.add_files({"\\pelk\\pelk19.exe", "\\pelk\\pelk18.exe", "\\qz19.bat"});
  h.chars("21");  // the payroll sub-menu, 2018: its batch file is tested, and missing
  h.keys({textui::Key::Enter, textui::Key::Escape, textui::Key::Escape});
  EXPECT_EQ(h.status_of_main(), 0);
  const std::vector<std::string>& calls = h.files.calls;
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(calls.front(), "keep indexes");
  EXPECT_EQ(calls[1], "list \\pelk\\pelk??.exe");
  EXPECT_EQ(calls.back(), "exists \\QZ18.BAT");
  EXPECT_EQ(calls[calls.size() - 2], "drop indexes");
}

}  // namespace
