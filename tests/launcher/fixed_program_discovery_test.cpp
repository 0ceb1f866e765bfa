/*
 * Checks discover_fixed_programs, which appends an entry for each of seven fixed programs only
 * when both of its files are present as plain files: the batch file at the root and the executable
 * in the directory of the same name. discover seeds TPROG with earlier entries and returns what
 * the routine leaves there. The fake drive's call log pins the order of the existence probes. kAll
 * and kFiles describe the same seven programs row for row, so install(h, r) makes exactly kAll[r]
 * appear.
 */
#include <gtest/gtest.h>

#include "harness.hpp"

namespace {

using namespace cp852::literals;
using Kind = doubles::FakeFileSystem::Kind;
using launcher::MenuEntry;
using testing_support::Harness;

// The commands here are upper case while the names in kFiles are lower case, so an entry's command
// comes from the table and not from the name found on the drive.
const MenuEntry kAll[] = {
    {std::string("Kettős könyvelés"_cp), "\\FALVONI.BAT"},  {std::string("Egyszeres könyvelés"_cp), "\\GAMELTO.BAT"},
    {std::string("Tárgyi eszköz"_cp), "\\BOLMEC.BAT"},      {std::string("Házipénztár"_cp), "\\WENDOLAR.BAT"},
    {std::string("Számlázás"_cp), "\\NERPO.BAT"},           {std::string("Felvásárlási jegy"_cp), "\\CROMBITH.BAT"},
    {std::string("Útnyilvántartás"_cp), "\\ZODI.BAT"},
};
const char* kFiles[][2] = {
    {"\\falvoni.bat", "\\falvoni\\torbine.exe"},   {"\\gamelto.bat", "\\gamelto\\sinduvar.exe"},
    {"\\bolmec.bat", "\\bolmec\\kustrel.exe"},     {"\\wendolar.bat", "\\wendolar\\wendolar.exe"},
    {"\\nerpo.bat", "\\nerpo\\lisnak.exe"},        {"\\crombith.bat", "\\crombith\\crombith.exe"},
    {"\\zodi.bat", "\\zodi\\yamph.exe"},
};

void install(Harness& h, int row) {
  h.files.add(kFiles[row][0]);
  h.files.add(kFiles[row][1]);
}

std::vector<MenuEntry> discover(Harness& h, std::vector<MenuEntry> before = {}) {
  launcher::LauncherState s;
  s.TPROG = std::move(before);
  launcher::discover_fixed_programs(h.platform, s);
  return s.TPROG;
}

TEST(FixedProgramDiscovery, AllSevenInTableOrderAfterTheYearEntries) {
  Harness h;
  // Rows are installed in reverse so that a result in table order shows the order comes from the
  // table and not from the drive.
  for (int r = 6; r >= 0; --r) install(h, r);
  std::vector<MenuEntry> years(4, MenuEntry{"év", "\\QZ19.BAT"});
  const auto t = discover(h, years);
  ASSERT_EQ(t.size(), 11u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(t[i], years[i]);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(t[4 + i], kAll[i]);
  // These are CP852 byte counts, one byte for each accented letter.
  EXPECT_EQ(t[4].label.size(), 16u);
  EXPECT_EQ(t[5].label.size(), 19u);
}

TEST(FixedProgramDiscovery, TheExecutableIsProbedOnlyAfterTheBatchFileWasFound) {
  Harness h;
  install(h, 0);
  h.files.add("\\nerpo\\lisnak.exe");  // without its batch file
  h.files.add("\\zodi.bat");           // without its executable
  const auto t = discover(h);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0], kAll[0]);
  // There are eight batch-file probes in table order, and an executable probe follows only the two
  // batch files that exist, so the stray lisnak.exe is never looked at.
  const std::vector<std::string> expected = {
      "exists \\falvoni.bat", "exists \\falvoni\\torbine.exe", "exists \\gamelto.bat", "exists \\bolmec.bat",
      "exists \\wendolar.bat", "exists \\nerpo.bat", "exists \\crombith.bat", "exists \\zodi.bat",
      "exists \\zodi\\yamph.exe"};
  EXPECT_EQ(h.files.calls, expected);
}

TEST(FixedProgramDiscovery, MissingRowsHideNothingAfterThem) {
  Harness h;
  for (int r : {0, 2, 3, 5, 6}) install(h, r);
  const auto t = discover(h);
  const std::vector<MenuEntry> expected = {kAll[0], kAll[2], kAll[3], kAll[5], kAll[6]};
  EXPECT_EQ(t, expected);
}

TEST(FixedProgramDiscovery, HiddenSystemAndDirectoryEntriesCountAsMissing) {
  struct Case {
    const char* path;
    Kind kind;
  } cases[] = {{"\\falvoni.bat", Kind::Hidden}, {"\\falvoni.bat", Kind::System}, {"\\falvoni.bat", Kind::Dir},
               {"\\falvoni\\torbine.exe", Kind::Hidden}, {"\\falvoni\\torbine.exe", Kind::System},
               {"\\falvoni\\torbine.exe", Kind::Dir}};
  for (const Case& c : cases) {
    Harness h;
    h.files.add(c.path, c.kind);
    // The row's other file is added as a plain entry, so the marked file alone decides the result.
    h.files.add(std::string(c.path) == "\\falvoni.bat" ? "\\falvoni\\torbine.exe" : "\\falvoni.bat");
    EXPECT_TRUE(discover(h).empty()) << c.path;
  }
}

TEST(FixedProgramDiscovery, UpperCaseNamesAreFoundAndTheExecutableMustBeInItsOwnDirectory) {
  Harness h;
  h.files.add("\\FALVONI.BAT");
  h.files.add("\\FALVONI\\TORBINE.EXE");
  // The batch file exists, but its executable sits at the root and one level too deep, so this row
  // stays out.
  h.files.add("\\nerpo.bat");
  h.files.add("\\lisnak.exe");               // at the root
  h.files.add("\\nerpo\\sub\\lisnak.exe");   // deeper
  const auto t = discover(h);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0], kAll[0]);
}

}  // namespace
