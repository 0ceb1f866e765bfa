#include <gtest/gtest.h>

#include "case_names.hpp"

#include <algorithm>

#include "program_end.hpp"
#include "harness.hpp"

namespace {

using namespace cp852::literals;
using launcher::LauncherState;
using launcher::MenuEntry;
using testing_support::Harness;
using testing_support::highlighted_row;
using textui::Key;
using doubles::row_text;

// One discovery example: years is the expected TPELK, and entries is the expected TPROG.
struct DiscoveryCase {
  std::vector<std::string> listed;  // in the order the listing gives them
  bool batch_file;                  // some \qz??.bat at the root
  std::vector<std::string> years;
  std::vector<MenuEntry> entries;  // labels in UTF-8
};

LauncherState run_discovery(Harness& h, const std::vector<std::string>& listed, bool batch_file) {
  for (const auto& name : listed) h.files.add("\\pelk\\" + name);
  if (batch_file) h.files.add("\\qz17.bat");
  LauncherState s;
  launcher::discover_payroll_years(h.platform, s);
  return s;
}

class PayrollDiscovery : public ::testing::TestWithParam<DiscoveryCase> {};

TEST_P(PayrollDiscovery, GivesTheYearsNewestFirstAndTheirEntries) {
  const DiscoveryCase& c = GetParam();
  Harness h;
  const LauncherState s = run_discovery(h, c.listed, c.batch_file);
  EXPECT_EQ(s.TPELK, c.years);
  std::vector<MenuEntry> expected;
  for (const auto& e : c.entries) expected.push_back({cp852::from_utf8(e.label), e.command});
  EXPECT_EQ(s.TPROG, expected);
  // the batch-file test is made only when a year was found
  const bool probed = std::find(h.files.calls.begin(), h.files.calls.end(), "exists \\qz??.bat") != h.files.calls.end();
  EXPECT_EQ(probed, !c.years.empty());
  EXPECT_EQ(h.files.calls.front(), "list \\pelk\\pelk??.exe");
  // Discovery makes at most two calls, the listing and the single wildcard probe, so no year's own
  // batch file is checked here.
  EXPECT_LE(h.files.calls.size(), 2u);
}

// Worked example: pelk17, pelk20 and pelk15 give 2020, 2017 and 2015, newest first. 2020 runs
// \QZ20.BAT, and the older two share one REGIBER entry labelled oldest-newest, 2015-2017. A single
// older year is labelled alone.
INSTANTIATE_TEST_SUITE_P(
    Examples, PayrollDiscovery,
    ::testing::Values(
        DiscoveryCase{{}, true, {}, {}},
        DiscoveryCase{{"pelk19.exe"}, true, {"2019"}, {{"Bérszámfejtés 2019", "\\QZ19.BAT"}}},
        DiscoveryCase{{"pelk18.exe", "pelk19.exe"},
                      true,
                      {"2019", "2018"},
                      {{"Bérszámfejtés 2019", "\\QZ19.BAT"}, {"Bérszámfejtés 2018", "REGIBER"}}},
        DiscoveryCase{{"pelk17.exe", "pelk20.exe", "pelk15.exe"},
                      true,
                      {"2020", "2017", "2015"},
                      {{"Bérszámfejtés 2020", "\\QZ20.BAT"}, {"Bérszámfejtés 2015-2017", "REGIBER"}}},
        DiscoveryCase{{"pelk14.exe", "pelk19.exe", "pelk12.exe", "pelk17.exe", "pelk13.exe", "pelk18.exe", "pelk15.exe",
                       "pelk16.exe"},
                      true,
                      {"2019", "2018", "2017", "2016", "2015", "2014"},
                      {{"Bérszámfejtés 2019", "\\QZ19.BAT"}, {"Bérszámfejtés 2014-2018", "REGIBER"}}},
        DiscoveryCase{{"pelk99.exe", "pelk00.exe", "pelk98.exe"},
                      true,
                      {"2000", "1999", "1998"},
                      {{"Bérszámfejtés 2000", "\\QZ00.BAT"}, {"Bérszámfejtés 1998-1999", "REGIBER"}}},
        // the century boundary
        DiscoveryCase{{"pelk60.exe", "pelk59.exe"},
                      true,
                      {"2059", "1960"},
                      {{"Bérszámfejtés 2059", "\\QZ59.BAT"}, {"Bérszámfejtés 1960", "REGIBER"}}},
        // odd names: two bytes whatever they are, the name's letter case kept
        DiscoveryCase{{"pelkab.exe"}, true, {"19ab"}, {{"Bérszámfejtés 19ab", "\\QZab.BAT"}}},
        DiscoveryCase{{"pelk1a.exe"}, true, {"201a"}, {{"Bérszámfejtés 201a", "\\QZ1a.BAT"}}},
        DiscoveryCase{{"PELK19.EXE", "pelk18.exe"},
                      true,
                      {"2019", "2018"},
                      {{"Bérszámfejtés 2019", "\\QZ19.BAT"}, {"Bérszámfejtés 2018", "REGIBER"}}},
        // a letter after the fourth byte is above "59": the nineteen hundreds
        DiscoveryCase{{"pelka&.exe", "pelk19.exe"},
                      true,
                      {"2019", "19a&"},
                      {{"Bérszámfejtés 2019", "\\QZ19.BAT"}, {"Bérszámfejtés 19a&", "REGIBER"}}},
        DiscoveryCase{{"pelka&.exe"}, true, {"19a&"}, {{"Bérszámfejtés 19a&", "\\QZa&.BAT"}}},
        // executables but no batch file of any year: the years stay, no entry
        DiscoveryCase{{"pelk19.exe", "pelk18.exe"}, false, {"2019", "2018"}, {}}),
                         testing_support::named_by([](const DiscoveryCase& c) {
                           // Names each example by its listed files, prefixed when there is no
                           // batch file, so "nothing" names only an empty listing that has a batch
                           // file.
                           std::string text = c.batch_file ? "" : "no batch file ";
                           for (const auto& name : c.listed) text += name + " ";
                           return text.empty() ? std::string("nothing") : text;
                         }));

TEST(PayrollDiscovery, UpperCasedTextsSortAndEqualTextsKeepTheListingOrder) {
  Harness h;
  // "19AB" and "19ab" are equal once upper-cased; "19ac" is greater
  const LauncherState s = run_discovery(h, {"pelkab.exe", "pelkAB.exe", "pelkac.exe", "pelk5.exe"}, true);
  // pelk5.exe gives "5." as its two bytes, hence "205.", which sorts first, while "19ab" and
  // "19AB" tie and keep their listing order.
  EXPECT_EQ(s.TPELK, (std::vector<std::string>{"205.", "19ac", "19ab", "19AB"}));
}

TEST(PayrollDiscovery, AShortNameGivesTheBytesItHas) {
  Harness h;
  const LauncherState s = run_discovery(h, {"pelk.exe"}, true);  // "?" may match no character
  ASSERT_EQ(s.TPELK.size(), 1u);
  // The two bytes are ".e", and '.' sorts below '5', so the year falls in the two thousands.
  EXPECT_EQ(s.TPELK[0], "20.e");
}

// The payroll sub-menu, over a drive with the given years.
struct SubMenu {
  Harness h;
  LauncherState s;
  // Adds an executable for each year and, when all_batch_files is set, its batch file too. The
  // newest year's batch file is always added, so the main menu gets its entry and the REGIBER
  // entry.
  explicit SubMenu(std::vector<std::string> years, bool all_batch_files = true) {
    for (const auto& y : years) {
      h.files.add("\\pelk\\pelk" + y + ".exe");
      if (all_batch_files) h.files.add("\\qz" + y + ".bat");
    }
    h.files.add("\\qz" + years.front() + ".bat");
    // Runs every discovery phase and builds the table, so MHOSSZ and TPELK are as MAIN would have
    // them.
    s = h.discover();
  }
  const textui::Grid& last() const { return h.backend.snapshots().back(); }
};

TEST(PayrollSubMenu, TwoYears) {
  SubMenu m({"19", "18"});
  ASSERT_EQ(m.s.MHOSSZ, 22);
  m.h.keys({Key::Escape});
  launcher::REGIBER(m.h.platform, m.s);
  // One older year plus the back item gives 5 rows, and MHOSSZ + 6 = 28 gives the columns.
  EXPECT_EQ(m.h.backend.calls(), (std::vector<std::string>{"open", "size 5x28", "wait"}));
  const textui::Grid& g = m.last();
  EXPECT_EQ(cp852::from_utf8(row_text(g, 1)), "   " + std::string("1 - Bérszámfejtés 2018"_cp) + "   ");
  EXPECT_EQ(cp852::from_utf8(row_text(g, 3)), "   0 - Vissza" + std::string(15, ' '));
  EXPECT_EQ(highlighted_row(g), 1);
}

TEST(PayrollSubMenu, SixYearsAndTheChosenYearRuns) {
  SubMenu m({"19", "18", "17", "16", "15", "14"});
  ASSERT_EQ(m.s.MHOSSZ, 27);  // "2 - Bérszámfejtés 2014-2018"
  m.h.chars("3");
  m.h.keys({Key::Escape});
  launcher::REGIBER(m.h.platform, m.s);
  // After the run comes only another wait, with no size call: the sub-menu is not sized again,
  // unlike the main menu.
  EXPECT_EQ(m.h.backend.calls(),
            (std::vector<std::string>{"open", "size 13x33", "wait", "child", "take back", "wait"}));
  // Item 3 is the third older year in the order 2018, 2017, 2016.
  EXPECT_EQ(m.h.commands(), std::vector<std::string>{"\\QZ16.BAT"});
  const textui::Grid& g = m.last();
  const char* years[] = {"2018", "2017", "2016", "2015", "2014"};
  for (int k = 1; k <= 5; ++k) {
    std::string label = std::to_string(k) + std::string(" - Bérszámfejtés "_cp) + years[k - 1];
    label.resize(27, ' ');
    EXPECT_EQ(cp852::from_utf8(row_text(g, 2 * k - 1)), "   " + label + "   ");
  }
  EXPECT_EQ(cp852::from_utf8(row_text(g, 11)).substr(3, 10), "0 - Vissza");
  EXPECT_EQ(highlighted_row(g), 5);  // after the command, on the same item
}

TEST(PayrollSubMenu, AMissingBatchFileShowsItsAlertInTheSubMenusWindowAndKeepsTheItem) {
  for (bool two_years : {true, false}) {
    // Without all_batch_files only qz19.bat exists, so every older year's batch file is missing.
    SubMenu m = two_years ? SubMenu({"19", "18"}, false) : SubMenu({"19", "18", "17", "16", "15", "14"}, false);
    m.h.keys({Key::Down});
    // After Down, the digit picks item 1 (2018) of the two-year menu or item 2 (2017) of the
    // six-year menu and moves the bar there.
    m.h.chars(two_years ? "1" : "2");
    m.h.keys({Key::Enter, Key::Escape});
    launcher::REGIBER(m.h.platform, m.s);
    EXPECT_TRUE(m.h.interpreter.runs.empty());
    const auto& snaps = m.h.backend.snapshots();
    const textui::Grid& alert = snaps.at(snaps.size() - 2);
    const int rows = two_years ? 5 : 13;
    EXPECT_EQ(alert.rows(), rows);
    // The path carries the drive letter, C here.
    EXPECT_EQ(doubles::alert_message(alert), std::string("C:\\QZ") + (two_years ? "18" : "17") + ".BAT nem található!");
    // after the alert the sub-menu is drawn again, without a new size, on the same item
    EXPECT_EQ(highlighted_row(snaps.back()), two_years ? 1 : 3);
    // There is exactly one size call, so the alert and the redraw reuse the sub-menu's window.
    EXPECT_EQ(std::count(m.h.backend.calls().begin(), m.h.backend.calls().end(), "size " + std::to_string(rows) + "x" +
                                                                                     std::to_string(m.s.MHOSSZ + 6)),
              1);
  }
}

TEST(PayrollSubMenu, FromTheMainMenuTheBarStartsOnItemOneAtEachOpening) {
  SubMenu m({"19", "18", "17"});
  // main menu: entry 2 opens the sub-menu; there item 2 runs; leave; open again; leave; leave
  m.h.chars("2");
  m.h.keys({Key::Down, Key::Enter});
  m.h.keys({Key::Escape});
  m.h.chars("2");
  m.h.keys({Key::Escape, Key::Escape});
  EXPECT_THROW(launcher::main_menu_loop(m.h.platform, m.s), program::End);
  EXPECT_EQ(m.h.commands(), std::vector<std::string>{"\\QZ17.BAT"});
  const auto& snaps = m.h.backend.snapshots();
  ASSERT_EQ(snaps.size(), 7u);
  // Row 5 holds the back item in this two-year sub-menu but the exit entry in the three-entry main
  // menu, which tells the two apart.
  auto is_sub_menu = [](const textui::Grid& g) { return row_text(g, 5).find("0 - Vissza") != std::string::npos; };
  // The snapshots are, in order: 0 the main menu, 1 the sub-menu opened, 2 after Down, 3 after the
  // run, 4 the main menu, 5 the sub-menu opened again, and 6 the main menu before the last Escape.
  for (int i : {1, 2, 3, 5}) EXPECT_TRUE(is_sub_menu(snaps[i])) << i;
  for (int i : {0, 4, 6}) EXPECT_FALSE(is_sub_menu(snaps[i])) << i;
  EXPECT_EQ(highlighted_row(snaps[1]), 1);
  EXPECT_EQ(highlighted_row(snaps[3]), 3);  // after the command
  EXPECT_EQ(highlighted_row(snaps[4]), 3);  // the main menu again, on the marker entry
  EXPECT_EQ(highlighted_row(snaps[5]), 1);  // opened again: item 1
  EXPECT_EQ(highlighted_row(snaps[6]), 3);
}

}  // namespace
