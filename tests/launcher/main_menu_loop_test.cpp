/*
 * Drives the main menu through MAIN and main_menu_loop with queued keys, characters, mouse events
 * and close events. Each test then checks the commands run, their working directory, the backend's
 * call log and the grid captured at each wait. For n entries the window is 2n+1 rows high and
 * MHOSSZ+6 columns wide. Entry k's label sits on row 2k-1 from column 3, and the bar is drawn
 * there. A run shows in the log as "child" then "take back", after which the main menu is sized
 * and drawn again.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "program_end.hpp"
#include "harness.hpp"

namespace {

using namespace cp852::literals;
using testing_support::Harness;
using testing_support::highlighted_row;
using textui::Event;
using textui::Key;
using doubles::row_text;

// The example drive: two payroll years, double-entry bookkeeping, invoicing.
void example_drive(Harness& h) {
  // This drive gives five entries: payroll 2019 as \QZ19.BAT, payroll 2018 as the sub-menu, the
  // two fixed programs and the exit entry.
  h.files.add_files({"\\pelk\\pelk19.exe", "\\pelk\\pelk18.exe", "\\qz19.bat", "\\qz18.bat", "\\falvoni.bat",
                     "\\falvoni\\torbine.exe", "\\nerpo.bat", "\\nerpo\\lisnak.exe"});
}

// Pads with blanks, or cuts, to exactly width bytes.
std::string padded(std::string_view label, std::size_t width) {
  std::string s(label);
  s.resize(width, ' ');
  return s;
}

TEST(MainMenuLoop, FirstDisplayIsSizedToTheMenuWithTheBarOnEntryOne) {
  Harness h;
  example_drive(h);
  h.keys({Key::Escape});
  EXPECT_EQ(h.status_of_main(), 0);
  // There are 11 rows for five entries, and 28 columns for the 22-byte longest label plus 6.
  EXPECT_EQ(h.backend.calls(), (std::vector<std::string>{"open", "size 11x28", "wait"}));
  const textui::Grid& g = h.backend.snapshots().at(0);
  ASSERT_EQ(g.rows(), 11);
  ASSERT_EQ(g.cols(), 28);
  const std::vector<std::string> labels = {"1 - Bérszámfejtés 2019", "2 - Bérszámfejtés 2018", "3 - Kettős könyvelés",
                                           "4 - Számlázás", "0 - Kilépés"};
  for (int r = 0; r < 11; ++r) {
    std::string expected(28, ' ');
    // Odd row 2k-1 holds entry k's label from column 3, padded to the 22-byte bar width.
    if (r % 2 == 1) expected.replace(3, 22, padded(cp852::from_utf8(labels[r / 2]), 22));
    EXPECT_EQ(cp852::from_utf8(row_text(g, r)), expected) << "row " << r;
  }
  EXPECT_EQ(highlighted_row(g), 1);
  EXPECT_EQ(g.at(1, 24).attr, 0x30);  // the bar is MHOSSZ wide, blanks included
  // Column 25 lies right of the bar and keeps the standard colour, as do unselected entries.
  EXPECT_EQ(g.at(1, 25).attr, 0x70);
  EXPECT_EQ(g.at(3, 3).attr, 0x70);
  EXPECT_TRUE(h.interpreter.runs.empty());
}

TEST(MainMenuLoop, AfterACommandTheMenuIsSizedAgainWithTheBarOnThatEntry) {
  Harness h;
  example_drive(h);
  h.keys({Key::Down, Key::Down, Key::Enter});
  h.keys({Key::Escape});
  EXPECT_EQ(h.status_of_main(), 0);
  EXPECT_EQ(h.commands(), std::vector<std::string>{"\\FALVONI.BAT"});
  // With no year directory chosen, the command runs from the root.
  EXPECT_EQ(h.interpreter.runs[0].cwd, "\\");
  // There is one wait for each of Down, Down and Enter, and the window is sized again after the
  // run before the next wait.
  const std::vector<std::string> expected = {"open",  "size 11x28", "wait",       "wait", "wait",
                                             "child", "take back",  "size 11x28", "wait"};
  EXPECT_EQ(h.backend.calls(), expected);
  // Row 5 is entry 3, the entry that just ran.
  EXPECT_EQ(highlighted_row(h.backend.snapshots().back()), 5);
}

TEST(MainMenuLoop, DigitsRunTheirEntriesAtOnceInTheOrderTyped) {
  Harness h;
  example_drive(h);
  h.chars("4147");  // 7 matches no label: the bar stays on entry 4 until Esc
  h.keys({Key::Escape});
  EXPECT_EQ(h.status_of_main(), 0);
  // Each digit runs its entry at once and moves the bar there, so the last 4 leaves the bar on row
  // 7.
  EXPECT_EQ(h.commands(), (std::vector<std::string>{"\\NERPO.BAT", "\\QZ19.BAT", "\\NERPO.BAT"}));
  EXPECT_EQ(highlighted_row(h.backend.snapshots().back()), 7);
}

TEST(MainMenuLoop, EveryWayOutEndsWithStatusZeroAndRunsNothing) {
  // All of these end the launcher: Escape, 0, the exit entry chosen by End or by Up from entry 1,
  // Alt+C, a close request, and double-clicks while the bar is on the exit entry or on its row 9.
  const std::vector<std::vector<Event>> ways = {
      {Event::key_of(Key::Escape)},
      {Event::character('0')},
      {Event::key_of(Key::End), Event::key_of(Key::Enter)},
      {Event::key_of(Key::Up), Event::key_of(Key::Enter)},
      {Event::key_of(Key::AltC)},
      {Event::close()},
      {Event::key_of(Key::End), Event::mouse(textui::MouseAction::DoubleClick, textui::MouseButton::Left, 0, 0)},
      {Event::mouse(textui::MouseAction::DoubleClick, textui::MouseButton::Left, 9, 5)},
  };
  for (std::size_t i = 0; i < ways.size(); ++i) {
    Harness h;
    example_drive(h);
    for (const Event& e : ways[i]) h.backend.push(e);
    EXPECT_EQ(h.status_of_main(), 0) << i;
    EXPECT_TRUE(h.interpreter.runs.empty()) << i;
    // No event is left over, so each way ends on its own last event.
    EXPECT_EQ(h.backend.pending(), 0u) << i;
  }
}

TEST(MainMenuLoop, MouseClicksMoveTheBarAndADoubleClickRuns) {
  Harness h;
  example_drive(h);
  h.click(7, 20);  // padded part of "4 - Számlázás"
  h.keys({Key::Enter});
  // Row 5 is entry 3, and a double-click runs it without Enter.
  h.double_click(5, 3);
  h.keys({Key::Escape});
  EXPECT_EQ(h.status_of_main(), 0);
  EXPECT_EQ(h.commands(), (std::vector<std::string>{"\\NERPO.BAT", "\\FALVONI.BAT"}));
}

TEST(MainMenuLoop, TheNewestTaxDataYearRunsFromItsDirectoryWhichIsNeverLeft) {
  Harness h;
  // Without payroll years, entry 1 is the newest tax-data year, \MORSA23, entry 2 the older year
  // and entry 3 the double-entry program.
  h.files.add_files({"\\morsa22\\drenul22.exe", "\\morsa22\\morsa22.bat", "\\morsa23\\drenul23.exe",
                     "\\morsa23\\morsa23.bat", "\\falvoni.bat", "\\falvoni\\torbine.exe"});
  h.chars("13");
  h.keys({Key::Escape});
  EXPECT_EQ(h.status_of_main(), 0);
  ASSERT_EQ(h.interpreter.runs.size(), 2u);
  EXPECT_EQ(h.interpreter.runs[0].command, "\\MORSA23\\MORSA23.BAT");
  EXPECT_EQ(h.interpreter.runs[0].cwd, "\\MORSA23");
  EXPECT_EQ(h.interpreter.runs[1].command, "\\FALVONI.BAT");
  // The directory entered for entry 1 stays the working directory for later commands.
  EXPECT_EQ(h.interpreter.runs[1].cwd, "\\MORSA23");
  EXPECT_EQ(h.files.cwd, "\\MORSA23");
  // the change is made with the first eight bytes, before the command runs
  EXPECT_NE(std::find(h.files.calls.begin(), h.files.calls.end(), "cd \\MORSA23"), h.files.calls.end());
}

TEST(MainMenuLoop, AYearDirectoryRemovedSinceStartUpLeavesTheDirectoryAsItWas) {
  Harness h;
  h.files.add_files({"\\morsa23\\drenul23.exe", "\\morsa23\\morsa23.bat"});
  // Discovery sees the directory at start-up and the files are removed afterwards, so the
  // directory change at run time fails.
  const launcher::LauncherState s = h.discover();
  h.files.remove("\\morsa23\\drenul23.exe");
  h.files.remove("\\morsa23\\morsa23.bat");
  h.chars("1");
  h.keys({Key::Escape});
  // Escape makes main_menu_loop end by throwing program::End.
  EXPECT_THROW(launcher::main_menu_loop(h.platform, s), program::End);
  ASSERT_EQ(h.interpreter.runs.size(), 1u);
  EXPECT_EQ(h.interpreter.runs[0].command, "\\MORSA23\\MORSA23.BAT");  // run all the same
  // The failed change leaves the root as the working directory.
  EXPECT_EQ(h.interpreter.runs[0].cwd, "\\");
}

TEST(MainMenuLoop, WithoutAnInterpreterNothingRunsAndTheMenuComesBack) {
  Harness h;
  example_drive(h);
  // With no interpreter there is no child and no take back, yet the menu is sized and drawn again
  // with the bar on entry 3.
  h.interpreter.present = false;
  h.chars("3");
  h.keys({Key::Escape});
  EXPECT_EQ(h.status_of_main(), 0);
  EXPECT_TRUE(h.interpreter.runs.empty());
  EXPECT_EQ(h.backend.calls(), (std::vector<std::string>{"open", "size 11x28", "wait", "size 11x28", "wait"}));
  EXPECT_EQ(highlighted_row(h.backend.snapshots().back()), 5);
}

TEST(MainMenuLoop, ACloseRequestWhileACommandRunsEndsTheLauncherBeforeAnythingIsDrawn) {
  // A close request that comes while the interpreter runs, then keys that
  // would run more: from the main menu and from both year sub-menus.
  const struct {
    const char* where;
    const char* keys;
    const char* command;
    std::vector<std::string> calls;
  } cases[] = {
      {"main menu", "5", "\\FALVONI.BAT", {"open", "size 15x28", "wait", "child"}},
      {"payroll sub-menu", "21", "\\QZ18.BAT", {"open", "size 15x28", "wait", "size 5x28", "wait", "child"}},
      {"tax-data sub-menu",
       "41",
       "\\MORSA22\\MORSA22.BAT",
       {"open", "size 15x28", "wait", "size 5x28", "wait", "child"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    Harness h;
    example_drive(h);
    h.files.add_files(
        {"\\morsa22\\drenul22.exe", "\\morsa22\\morsa22.bat", "\\morsa23\\drenul23.exe", "\\morsa23\\morsa23.bat"});
    h.chars(c.keys);
    // The close request is queued right after the choosing keys, so it is the next event when the
    // command runs, and the trailing 1 runs nothing.
    h.backend.push(Event::close());
    h.chars("1");
    EXPECT_EQ(h.status_of_main(), 0);
    EXPECT_EQ(h.commands(), std::vector<std::string>{c.command});
    // Each log ends at "child", with no take back and no redraw. Seven entries give 15 rows, and
    // each sub-menu, holding one year plus its back item, gives 5.
    EXPECT_EQ(h.backend.calls(), c.calls);
  }
}

TEST(MainMenuLoop, ElevenProgramsTypingOneChoosesEntryOne) {
  Harness h;
  h.files.add_files({"\\pelk\\pelk19.exe", "\\pelk\\pelk18.exe", "\\qz19.bat", "\\morsa22\\drenul22.exe",
                     "\\morsa22\\morsa22.bat", "\\morsa23\\drenul23.exe", "\\morsa23\\morsa23.bat"});
  const char* fixed[][2] = {{"\\falvoni.bat", "\\falvoni\\torbine.exe"}, {"\\gamelto.bat", "\\gamelto\\sinduvar.exe"},
                            {"\\bolmec.bat", "\\bolmec\\kustrel.exe"},   {"\\wendolar.bat", "\\wendolar\\wendolar.exe"},
                            {"\\nerpo.bat", "\\nerpo\\lisnak.exe"},      {"\\crombith.bat", "\\crombith\\crombith.exe"},
                            {"\\zodi.bat", "\\zodi\\yamph.exe"}};
  for (auto& f : fixed) h.files.add_files({f[0], f[1]});
  // "1" runs entry 1 at once instead of waiting for a second digit that would make 10 or 11.
  h.chars("1");
  // End puts the bar on the exit entry, and Up moves it to entry 11, the last fixed program.
  h.keys({Key::End, Key::Up, Key::Enter, Key::Escape});
  EXPECT_EQ(h.status_of_main(), 0);
  EXPECT_EQ(h.commands(), (std::vector<std::string>{"\\QZ19.BAT", "\\ZODI.BAT"}));
  EXPECT_EQ(h.backend.calls().at(1), "size 25x29");  // 12 entries; "6 - Egyszeres könyvelés" is 23 bytes
}

}  // namespace
