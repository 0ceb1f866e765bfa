// The discoveries over real directory trees used as the drive.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "cp852.hpp"
#include "harness.hpp"
#include "posix_file_system.hpp"
#include "program_end.hpp"

namespace {

namespace fs = std::filesystem;
using namespace cp852::literals;

class DriveTree : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("launcher-drive-" + std::to_string(getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
    saved_cwd_ = fs::current_path();
  }
  void TearDown() override {
    fs::current_path(saved_cwd_);
    fs::remove_all(root_);
  }
  void file(const std::string& rel) {
    fs::create_directories((root_ / rel).parent_path());
    std::ofstream(root_ / rel) << "x";
  }
  void dir(const std::string& rel) { fs::create_directories(root_ / rel); }

  // Runs the discoveries and the table with this tree as the drive, started
  // in `start` below it.
  launcher::LauncherState discover(const std::string& start = "") {
    fs::current_path(root_ / start);
    sys::PosixFileSystem files(root_.string());
    testing_support::Harness h;
    launcher::Platform p{h.window, h.menu, files, h.interpreter};
    launcher::LauncherState s;
    launcher::start_up(p, s);
    launcher::discover_payroll_years(p, s);
    launcher::discover_tax_data_years(p, s);
    launcher::discover_fixed_programs(p, s);
    return s;
  }
  static std::vector<std::string> commands(const launcher::LauncherState& s) {
    std::vector<std::string> out;
    for (const auto& e : s.TPROG) out.push_back(e.command);
    return out;
  }

  fs::path root_;
  fs::path saved_cwd_;
};

TEST_F(DriveTree, FixedProgramsNeedBothFilesInTheirPlaces) {
  file("falvoni.bat");
  file("falvoni/torbine.exe");
  file("gamelto.bat");                // batch file only
  file("bolmec/kustrel.exe");         // executable only
  dir("wendolar.bat");                // a directory in place of the batch file
  file("wendolar/wendolar.exe");
  file("NERPO.BAT");                  // upper case
  file("NERPO/LISNAK.EXE");
  file("crombith.bat");
  file("crombith.exe");               // at the root, not in its directory
  file("zodi.bat");
  file("zodi/deeper/yamph.exe");      // too deep
  EXPECT_EQ(commands(discover()), (std::vector<std::string>{"\\FALVONI.BAT", "\\NERPO.BAT"}));
}

TEST_F(DriveTree, StartedInASubdirectoryTheProbesStillLookAtTheRoot) {
  file("falvoni.bat");
  file("falvoni/torbine.exe");
  file("deep/er/falvoni.bat");
  file("deep/er/falvoni/torbine.exe");
  file("deep/er/nerpo.bat");
  file("deep/er/nerpo/lisnak.exe");
  EXPECT_EQ(commands(discover("deep/er")), std::vector<std::string>{"\\FALVONI.BAT"});
}

TEST_F(DriveTree, HiddenAndSystemFilesAreNotCounted) {
  file("falvoni.bat");
  file("falvoni/torbine.exe");
  file("nerpo.bat");
  file("nerpo/lisnak.exe");
  const std::string hidden = (root_ / "falvoni.bat").string();
  const std::string system = (root_ / "nerpo/lisnak.exe").string();
  if (setxattr(hidden.c_str(), "user.DOSATTRIB", "0x2", 3, 0) != 0 ||
      setxattr(system.c_str(), "user.DOSATTRIB", "0x4", 3, 0) != 0)
    GTEST_SKIP() << "this file system keeps no user attributes";
  EXPECT_TRUE(commands(discover()).empty());
}

TEST_F(DriveTree, YearsAreFoundInUpperAndLowerCase) {
  file("PELK/PELK19.EXE");
  file("PELK/pelk18.exe");
  file("qz18.bat");
  file("MORSA23/DRENUL23.EXE");
  file("MORSA23/MORSA23.BAT");
  file("morsa22/drenul22.exe");
  file("morsa22/morsa22.bat");
  file("morsa21/drenul21.exe");  // its batch file missing
  dir("morsa20/morsa20.bat");    // a directory
  file("morsa20/drenul20.exe");
  const auto s = discover();
  EXPECT_EQ(s.TMORSA, (std::vector<std::string>{"23", "22"}));
  EXPECT_EQ(commands(s),
            (std::vector<std::string>{"\\QZ19.BAT", "REGIBER", "\\MORSA23\\MORSA23.BAT", "REGIMOR"}));
}

TEST_F(DriveTree, PayrollNamesThatNoWindowsDriveCouldHoldGiveNoYear) {
  // "pelk\\x.exe" would give the year 19\x and the command \QZ\x.BAT, which
  // names qz/x.bat below the root; "pelk€€.exe" would give 19??, whose test
  // matches every payroll batch file.
  file("pelk/pelk\\x.exe");
  file("pelk/pelk\xe2\x82\xac\xe2\x82\xac.exe");
  file("pelk/pelk\xff\xfe.exe");
  file("pelk/pelk\x01\x02.exe");
  file("qz/x.bat");
  file("pelk/pelk17.exe");
  file("qz17.bat");
  const auto s = discover();
  EXPECT_EQ(s.TPELK, std::vector<std::string>{"2017"});
  EXPECT_EQ(commands(s), std::vector<std::string>{"\\QZ17.BAT"});
}

TEST_F(DriveTree, TheSubMenusSeeTheDriveAsItIsWhenTheyLook) {
  // Start-up keeps what it read of the root; a batch file that the newest
  // year's command installs afterwards, in its own letter case, counts all
  // the same when the sub-menu tests for it.
  file("pelk/pelk19.exe");
  file("pelk/pelk18.exe");
  file("qz19.bat");
  fs::current_path(root_);
  sys::PosixFileSystem files(root_.string());
  testing_support::Harness h;
  launcher::Platform p{h.window, h.menu, files, h.interpreter};
  h.interpreter.effect = [&](std::string_view) { file("Qz18.Bat"); };
  h.chars("1");   // \QZ19.BAT installs Qz18.Bat
  h.chars("21");  // the sub-menu, 2018
  h.keys({textui::Key::Escape, textui::Key::Escape});
  EXPECT_THROW(launcher::MAIN(p), program::End);
  EXPECT_EQ(h.commands(), (std::vector<std::string>{"\\QZ19.BAT", "\\QZ18.BAT"}));
}

TEST_F(DriveTree, AnUnreadableYearDirectoryIsSkippedQuietly) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions are not enforced for root";
  file("morsa22/drenul22.exe");
  file("morsa22/morsa22.bat");
  file("morsa23/drenul23.exe");
  file("morsa23/morsa23.bat");
  chmod((root_ / "morsa23").c_str(), 0);
  const auto s = discover();
  chmod((root_ / "morsa23").c_str(), 0755);
  EXPECT_EQ(s.TMORSA, std::vector<std::string>{"22"});
}

}  // namespace
