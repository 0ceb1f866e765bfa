/*
 * Tests the discovery of tax-data years and the REGIMOR sub-menu. install puts both files of a
 * year on the fake drive. Discovery probes the years 12 to 59 and records the years it finds
 * newest first in TMORSA. It builds TPROG from the newest year with its own batch file, plus one
 * REGIMOR entry covering all the older years. The sub-menu tests feed keys, characters and clicks
 * through the Harness, then check the window sizes, the commands run, the working directory and
 * the alert.
 */
#include <gtest/gtest.h>

#include "case_names.hpp"

#include <algorithm>

#include "program_end.hpp"
#include "harness.hpp"

namespace {

using namespace cp852::literals;
using Kind = doubles::FakeFileSystem::Kind;
using launcher::LauncherState;
using launcher::MenuEntry;
using testing_support::Harness;
using testing_support::highlighted_row;
using textui::Key;
using doubles::row_text;

// Names are written in lower case; a year counts only when both its executable and its batch file
// are there.
void install(Harness& h, int year) {
  const std::string y = std::to_string(year);
  h.files.add("\\morsa" + y + "\\drenul" + y + ".exe");
  h.files.add("\\morsa" + y + "\\morsa" + y + ".bat");
}

// Runs only the discovery, on a fresh LauncherState, without start_up.
LauncherState discover(Harness& h) {
  LauncherState s;
  launcher::discover_tax_data_years(h.platform, s);
  return s;
}

// installed holds the years put on the drive, years the expected TMORSA, and entries the expected
// TPROG with labels written in UTF-8.
struct DiscoveryCase {
  std::vector<int> installed;
  std::vector<std::string> years;
  std::vector<MenuEntry> entries;
};

class TaxDataDiscovery : public ::testing::TestWithParam<DiscoveryCase> {};

TEST_P(TaxDataDiscovery, GivesTheYearsNewestFirstAndTheirEntries) {
  Harness h;
  for (int y : GetParam().installed) install(h, y);
  const LauncherState s = discover(h);
  EXPECT_EQ(s.TMORSA, GetParam().years);
  std::vector<MenuEntry> expected;
  // Labels are turned into code page 852 to compare with TPROG, whose labels are in that code
  // page; commands are compared as written.
  for (const auto& e : GetParam().entries) expected.push_back({cp852::from_utf8(e.label), e.command});
  EXPECT_EQ(s.TPROG, expected);
}

// all_years runs from 59 down to 12, matching TMORSA's newest-first order, while all_numbers gives
// the same 48 years ascending for install.
std::vector<std::string> all_years() {
  std::vector<std::string> out;
  for (int y = 59; y >= 12; --y) out.push_back(std::to_string(y));
  return out;
}
std::vector<int> all_numbers() {
  std::vector<int> out;
  for (int y = 12; y <= 59; ++y) out.push_back(y);
  return out;
}

// With two or more years, the older ones form one REGIMOR entry labelled from the oldest to the
// second newest, and gaps don't show in the label. For example, {15, 17, 20} gives "2015-2017",
// and a single older year 22 gives just "2022".
INSTANTIATE_TEST_SUITE_P(
    Examples, TaxDataDiscovery,
    ::testing::Values(
        DiscoveryCase{{}, {}, {}},
        DiscoveryCase{{23}, {"23"}, {{"Szja adatsz. 2023", "\\MORSA23\\MORSA23.BAT"}}},
        DiscoveryCase{{22, 23},
                      {"23", "22"},
                      {{"Szja adatsz. 2023", "\\MORSA23\\MORSA23.BAT"}, {"Szja adatsz. 2022", "REGIMOR"}}},
        DiscoveryCase{{19, 21, 22, 23},
                      {"23", "22", "21", "19"},
                      {{"Szja adatsz. 2023", "\\MORSA23\\MORSA23.BAT"}, {"Szja adatsz. 2019-2022", "REGIMOR"}}},
        DiscoveryCase{{15, 17, 20},
                      {"20", "17", "15"},
                      {{"Szja adatsz. 2020", "\\MORSA20\\MORSA20.BAT"}, {"Szja adatsz. 2015-2017", "REGIMOR"}}},
        DiscoveryCase{all_numbers(),
                      all_years(),
                      {{"Szja adatsz. 2059", "\\MORSA59\\MORSA59.BAT"}, {"Szja adatsz. 2012-2058", "REGIMOR"}}}),
                         testing_support::named_by([](const DiscoveryCase& c) {
                           // The years become the name's text, for example "19 21 22 23 ", which
                           // case_name turns into "19_21_22_23_3" for case 3; no years gives
                           // "none_0".
                           std::string text;
                           for (int y : c.installed) text += std::to_string(y) + " ";
                           return text.empty() ? std::string("none") : text;
                         }));

// The batch file is probed only for years whose executable exists (20 and 22), so 21 with its
// batch file alone costs one probe, and 11 and 60 are never probed.
TEST(TaxDataDiscovery, ProbesTheExecutableBeforeTheBatchFileForEachYearInAscendingOrder) {
  Harness h;
  install(h, 20);
  h.files.add("\\morsa21\\morsa21.bat");    // batch file without executable
  h.files.add("\\morsa22\\drenul22.exe");   // executable without batch file
  h.files.add("\\morsa11\\drenul11.exe");   // outside the range
  h.files.add("\\morsa11\\morsa11.bat");
  h.files.add("\\morsa60\\drenul60.exe");
  h.files.add("\\morsa60\\morsa60.bat");
  const LauncherState s = discover(h);
  EXPECT_EQ(s.TMORSA, std::vector<std::string>{"20"});
  std::vector<std::string> expected;
  for (int y = 12; y <= 59; ++y) {
    const std::string t = std::to_string(y);
    expected.push_back("exists \\morsa" + t + "\\drenul" + t + ".exe");
    if (y == 20 || y == 22) expected.push_back("exists \\morsa" + t + "\\morsa" + t + ".bat");
  }
  EXPECT_EQ(h.files.calls, expected);
}

// Upper-case names are found; an executable that is a directory, a hidden batch file or a system
// executable each keeps its year out.
TEST(TaxDataDiscovery, UpperCaseNamesAreFoundAndDirectoriesHiddenOrSystemFilesAreNot) {
  Harness h;
  h.files.add("\\MORSA30\\DRENUL30.EXE");
  h.files.add("\\MORSA30\\MORSA30.BAT");
  h.files.add("\\morsa31\\drenul31.exe", Kind::Dir);
  h.files.add("\\morsa31\\morsa31.bat");
  h.files.add("\\morsa32\\drenul32.exe");
  h.files.add("\\morsa32\\morsa32.bat", Kind::Hidden);
  h.files.add("\\morsa33\\drenul33.exe", Kind::System);
  h.files.add("\\morsa33\\morsa33.bat");
  EXPECT_EQ(discover(h).TMORSA, std::vector<std::string>{"30"});
}

// Installs the years and runs the harness's discovery, so MHOSSZ and TPROG are set before REGIMOR
// runs.
struct SubMenu {
  Harness h;
  LauncherState s;
  explicit SubMenu(std::vector<int> years) {
    for (int y : years) install(h, y);
    s = h.discover();
  }
};

TEST(TaxDataSubMenu, TwoYearsRunTheOlderFromItsDirectory) {
  SubMenu m({22, 23});
  // 21 is the length of "1 - Szja adatsz. 2022": 4 + 17.
  ASSERT_EQ(m.s.MHOSSZ, 21);
  m.h.chars("1");
  m.h.keys({Key::Escape});
  launcher::REGIMOR(m.h.platform, m.s);
  // The window has 5 rows and 27 columns. Items sit on odd rows (item 1 on row 1, "0 - Vissza" on
  // row 3), and the width is MHOSSZ plus three blanks on each side.
  EXPECT_EQ(m.h.backend.calls(), (std::vector<std::string>{"open", "size 5x27", "wait", "child", "take back", "wait"}));
  ASSERT_EQ(m.h.interpreter.runs.size(), 1u);
  EXPECT_EQ(m.h.interpreter.runs[0].command, "\\MORSA22\\MORSA22.BAT");
  EXPECT_EQ(m.h.interpreter.runs[0].cwd, "\\MORSA22");
  EXPECT_NE(std::find(m.h.files.calls.begin(), m.h.files.calls.end(), "cd \\MORSA22\\"), m.h.files.calls.end());
  const textui::Grid& g = m.h.backend.snapshots().back();
  EXPECT_EQ(cp852::from_utf8(row_text(g, 1)), "   " + std::string("1 - Szja adatsz. 2022"_cp) + "   ");
  EXPECT_EQ(cp852::from_utf8(row_text(g, 3)), "   0 - Vissza" + std::string(14, ' '));
  EXPECT_EQ(highlighted_row(g), 1);
  EXPECT_EQ(m.h.files.cwd, "\\MORSA22");  // never changed back
}

// Item k sits on row 2k-1 and stands for year 2059-k. So 47 items and "0 - Vissza" need 97 rows,
// the width is 26 + 6 = 32, and the click on row 19 picks item 10, 2049.
TEST(TaxDataSubMenu, FortyEightYearsInA97RowWindowReachedByArrowsAndMouse) {
  SubMenu m(all_numbers());
  ASSERT_EQ(m.s.MHOSSZ, 26);  // "2 - Szja adatsz. 2012-2058"
  m.h.chars("1");                   // item 1 at once: 2058
  m.h.keys({Key::Up, Key::Up, Key::Enter});  // wraps to "0 - Vissza", then item 47: 2012
  m.h.click(19, 10);                // item 10: 2049
  m.h.keys({Key::Enter});
  m.h.chars("0");
  launcher::REGIMOR(m.h.platform, m.s);
  EXPECT_EQ(m.h.commands(), (std::vector<std::string>{"\\MORSA58\\MORSA58.BAT", "\\MORSA12\\MORSA12.BAT",
                                                      "\\MORSA49\\MORSA49.BAT"}));
  EXPECT_EQ(m.h.backend.calls().at(1), "size 97x32");
  const textui::Grid& g = m.h.backend.snapshots().back();
  EXPECT_EQ(g.rows(), 97);
  EXPECT_EQ(cp852::from_utf8(row_text(g, 93)).substr(3, 22), "47 - Szja adatsz. 2012"_cp);
  EXPECT_EQ(cp852::from_utf8(row_text(g, 95)).substr(3, 10), "0 - Vissza");
  EXPECT_EQ(row_text(g, 96), std::string(32, ' '));
  EXPECT_EQ(highlighted_row(g), 19);
}

// With the sub-menu at 2022 and 2021, Down picks 2021, whose batch file is now hidden. The first
// Enter shows the alert in the 7-row sub-menu window, the second dismisses it, and the highlight
// stays on row 3.
TEST(TaxDataSubMenu, AMissingOrHiddenBatchFileShowsTheAlertAndChangesNothing) {
  SubMenu m({21, 22, 23});
  m.h.files.remove("\\morsa21\\morsa21.bat");
  m.h.files.add("\\morsa21\\morsa21.bat", Kind::Hidden);
  m.h.keys({Key::Down, Key::Enter, Key::Enter, Key::Escape});
  launcher::REGIMOR(m.h.platform, m.s);
  EXPECT_TRUE(m.h.interpreter.runs.empty());
  EXPECT_EQ(m.h.files.cwd, "\\");
  const auto& snaps = m.h.backend.snapshots();
  const textui::Grid& alert = snaps.at(2);
  EXPECT_EQ(alert.rows(), 7);  // in the sub-menu's own window
  EXPECT_EQ(doubles::alert_message(alert), "C:\\MORSA21\\MORSA21.BAT nem található!");
  EXPECT_EQ(highlighted_row(snaps.back()), 3);
}

// Discovery runs again so the main menu also offers the FALVONI entry. "2" opens the older years,
// "2" picks 2021, "3" runs a main-menu program, and "0" ends with program::End; the second run
// still starts in \MORSA21.
TEST(TaxDataSubMenu, TheDirectoryStaysForLaterCommandsOfTheMainMenu) {
  SubMenu m({21, 22, 23});
  m.h.files.add_files({"\\falvoni.bat", "\\falvoni\\torbine.exe"});
  m.s = m.h.discover();
  m.h.chars("2");   // the older years
  m.h.chars("2");   // 2021
  m.h.keys({Key::Escape});
  m.h.chars("3");   // Kettős könyvelés
  m.h.chars("0");
  EXPECT_THROW(launcher::main_menu_loop(m.h.platform, m.s), program::End);
  ASSERT_EQ(m.h.interpreter.runs.size(), 2u);
  EXPECT_EQ(m.h.interpreter.runs[0].command, "\\MORSA21\\MORSA21.BAT");
  EXPECT_EQ(m.h.interpreter.runs[1].command, "\\FALVONI.BAT");
  EXPECT_EQ(m.h.interpreter.runs[1].cwd, "\\MORSA21");
}

}  // namespace
