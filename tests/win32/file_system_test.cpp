// The Windows file system: the system's own search given each path as it is,
// with directories, hidden and system files left out, names in code page
// 852, the current directory and its drive letter.
#include <gtest/gtest.h>

#include <algorithm>

#include "cp852.hpp"
#include "cp852_wide.hpp"
#include "file_system_rules.hpp"
#include "temp_dir.hpp"
#include "win32_file_system.hpp"

namespace {

using namespace cp852::literals;
using test_win32::CwdGuard;
using test_win32::TempDir;

// Builds a temporary tree once per test, moves the current directory only through tests that need
// it, and queries everything through one Win32FileSystem.
class Win32Files : public testing::Test {
 protected:
  // The tree holds a plain batch file, a read-only archived one, a hidden one, a system one and a
  // directory named like a batch file; under pelk it has mixed-case names, one file a level
  // deeper, one name code page 852 can spell and one with the euro sign, which it cannot.
  Win32Files() {
    tree_.file(L"FALVONI.BAT");
    tree_.file(L"Readonly.bat");
    SetFileAttributesW(tree_.at(L"Readonly.bat").c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE);
    tree_.file(L"hidden.bat");
    SetFileAttributesW(tree_.at(L"hidden.bat").c_str(), FILE_ATTRIBUTE_HIDDEN);
    tree_.file(L"system.bat");
    SetFileAttributesW(tree_.at(L"system.bat").c_str(), FILE_ATTRIBUTE_SYSTEM);
    tree_.dir(L"folder.bat");
    tree_.file(L"pelk\\PelkA1.exe");
    tree_.file(L"pelk\\pelk19.EXE");
    tree_.file(L"pelk\\sub\\pelk18.exe");
    tree_.file(L"pelk\\\u0150SZ.EXE");
    tree_.file(L"pelk\\EURO\u20AC.EXE");
  }
  // `rel` below the tree as a text of the launcher.
  std::string in_tree(const std::wstring& rel) const { return cp852::from_wide(tree_.at(rel).wstring()); }
  // The same from the root of the tree's drive: "\users\...\rel".
  std::string from_root(const std::wstring& rel) const { return in_tree(rel).substr(2); }
  // The order of the search's results is not asserted, so lists are compared after sorting.
  std::vector<std::string> sorted(std::vector<std::string> v) const {
    std::sort(v.begin(), v.end());
    return v;
  }

  TempDir tree_;
  CwdGuard cwd_;
  sys::Win32FileSystem files_;
};

// Case-insensitive names and wildcards match; hidden, system, directory and missing entries do
// not, nor does a pattern in a missing directory, and an empty path never matches.
TEST_F(Win32Files, OnlyPlainFilesMatch) {
  const struct {
    const wchar_t* rel;
    bool found;
  } cases[] = {
      {L"FALVONI.BAT", true},  {L"falvoni.bat", true}, {L"readonly.BAT", true}, {L"*.bat", true},
      {L"hidden.bat", false},  {L"system.bat", false}, {L"folder.bat", false},  {L"missing.bat", false},
      {L"pelk", false},        {L"nowhere\\*.bat", false},
  };
  for (const auto& c : cases) EXPECT_EQ(files_.file_exists(in_tree(c.rel)), c.found) << in_tree(c.rel);
  EXPECT_FALSE(files_.file_exists(""));
}

TEST_F(Win32Files, APathFromTheRootIsResolvedOnTheCurrentDrive) {
  // The current directory lies deeper: only a search from the drive's root
  // finds the file.
  ASSERT_TRUE(SetCurrentDirectoryW(tree_.dir(L"pelk\\sub").c_str()));
  EXPECT_TRUE(files_.file_exists(from_root(L"FALVONI.BAT")));
  EXPECT_TRUE(files_.file_exists(from_root(L"PELK\\pelk??.exe")));
  EXPECT_FALSE(files_.file_exists(from_root(L"hidden.bat")));
  // A bare name is looked up in the current directory, pelk\sub, so pelk18.exe is found and
  // FALVONI.BAT, two levels up, is not.
  EXPECT_TRUE(files_.file_exists("pelk18.exe"));
  EXPECT_FALSE(files_.file_exists("FALVONI.BAT"));
}

TEST_F(Win32Files, ListingGivesTheNamesAsStoredFromThatDirectoryOnly) {
  // Names come back as stored, not as the pattern spells them, and pelk18.exe in the subdirectory
  // is not listed.
  EXPECT_EQ(sorted(files_.list_files(in_tree(L"pelk\\pelk*.exe"))), sorted({"PelkA1.exe", "pelk19.EXE"}));
  EXPECT_EQ(sorted(files_.list_files(in_tree(L"*.BAT"))), sorted({"FALVONI.BAT", "Readonly.bat"}));
  EXPECT_EQ(files_.list_files(in_tree(L"PELK\\PELK19.exe")), std::vector<std::string>{"pelk19.EXE"});
  EXPECT_TRUE(files_.list_files(in_tree(L"nowhere\\*.*")).empty());
  EXPECT_TRUE(files_.list_files(in_tree(L"hidden.bat")).empty());
  EXPECT_TRUE(files_.list_files("").empty());
}

TEST_F(Win32Files, NamesComeInCodePage852AndOnesItCannotSpellAreLeftOut) {
  EXPECT_EQ(sorted(files_.list_files(in_tree(L"pelk\\*.EXE"))),
            sorted({"PelkA1.exe", "pelk19.EXE", std::string("ŐSZ.EXE"_cp)}));
  // The lower-case "ősz.exe" still finds ŐSZ.EXE, so case is ignored beyond ASCII letters too.
  EXPECT_TRUE(files_.file_exists(in_tree(L"pelk") + "\\" + std::string("ősz.exe"_cp)));
  // The euro sign has no byte in code page 852: EURO€.EXE is absent, even to
  // a pattern that its name matches.
  EXPECT_FALSE(files_.file_exists(in_tree(L"pelk\\EURO?.EXE")));
  EXPECT_TRUE(files_.list_files(in_tree(L"pelk\\EURO*")).empty());
}

// Each path is tried from the tree's root, so the current directory is reset before every change.
TEST_F(Win32Files, ChangeDirTakesRootPathsWithOrWithoutTheTrailingBackslash) {
  const auto pelk = tree_.at(L"pelk");
  for (const std::string& path : {from_root(L"pelk"), from_root(L"PELK\\"), in_tree(L"pelk")}) {
    SetCurrentDirectoryW(tree_.path().c_str());
    files_.change_dir(path);
    EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), pelk)) << path;
  }
  // A missing directory and an empty path both leave the current directory where it was, in pelk.
  files_.change_dir(from_root(L"missing"));
  EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), pelk));
  files_.change_dir("");
  EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), pelk));
}

TEST_F(Win32Files, TheDriveLetterIsTheCurrentDirectorysInUpperCase) {
  SetCurrentDirectoryW(tree_.path().c_str());
  const wchar_t drive = tree_.path().wstring()[0];
  // A lower-case letter is raised by its distance from 'a', so 'c' gives 'C'.
  EXPECT_EQ(files_.drive_letter(), static_cast<char>(drive >= L'a' ? drive - L'a' + L'A' : drive));
}

TEST(Win32FileRules, DriveLetterOfACurrentDirectory) {
  const struct {
    const wchar_t* dir;
    char letter;
  } cases[] = {
      {L"C:\\", 'C'},         {L"d:\\suite\\pelk", 'D'}, {L"z:", 'Z'},  {L"\\\\?\\e:\\x", 'E'},
      {L"\\\\server\\share", 'A'}, {L"\\\\?\\UNC\\server\\share", 'A'},  {L"", 'A'},   {L"1:\\", 'A'},
  };
  for (const auto& c : cases) EXPECT_EQ(sys::win32::drive_letter_of(c.dir), c.letter) << std::filesystem::path(c.dir);
}

// Read-only and archive bits keep a file plain; a directory, hidden or system bit each make it not
// plain.
TEST(Win32FileRules, PlainFileAttributes) {
  EXPECT_TRUE(sys::win32::is_plain_file(FILE_ATTRIBUTE_NORMAL));
  EXPECT_TRUE(sys::win32::is_plain_file(FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE));
  EXPECT_FALSE(sys::win32::is_plain_file(FILE_ATTRIBUTE_DIRECTORY));
  EXPECT_FALSE(sys::win32::is_plain_file(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
  EXPECT_FALSE(sys::win32::is_plain_file(FILE_ATTRIBUTE_SYSTEM));
}

// The list is split at semicolons outside double quotes; quotes are removed and empty entries
// dropped, so ";;C:\a;;" gives only "C:\a".
TEST(Win32FileRules, PathDirectories) {
  using V = std::vector<std::wstring>;
  EXPECT_EQ(sys::win32::path_directories(L"C:\\a;D:\\b c"), (V{L"C:\\a", L"D:\\b c"}));
  EXPECT_EQ(sys::win32::path_directories(L";;C:\\a;;"), (V{L"C:\\a"}));
  EXPECT_EQ(sys::win32::path_directories(L"\"C:\\x;y\";C:\\z"), (V{L"C:\\x;y", L"C:\\z"}));
  EXPECT_EQ(sys::win32::path_directories(L""), V{});
}

}  // namespace
