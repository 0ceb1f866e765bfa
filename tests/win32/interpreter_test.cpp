// The Windows command interpreter: which program starts, with which command
// line and where, and that the real cmd.exe runs exactly the one batch file
// named, whatever characters its name holds.
#include "win32_interpreter.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "command_line.hpp"
#include "temp_dir.hpp"

namespace {

using test_win32::CwdGuard;
using test_win32::EnvGuard;
using test_win32::TempDir;

std::wstring read_record(const std::filesystem::path& path) {
  const std::string bytes = test_win32::read_file(path);
  std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
  if (!text.empty()) memcpy(text.data(), bytes.data(), text.size() * sizeof(wchar_t));
  return text;
}

// A stand-in interpreter: this test program copied as CMD.EXE, which writes
// down its command line and directory (see win32_test_main.cpp).
class FakeInterpreter : public testing::Test {
 protected:
  FakeInterpreter() {
    comspec_.unset();
    record_.set(tree_.at(L"record.txt").wstring());
    delay_.unset();
    work_ = tree_.dir(L"work dir");
  }
  std::filesystem::path install(const std::wstring& dir) const {
    const auto target = tree_.dir(dir) / L"CMD.EXE";
    CopyFileW(test_win32::self_path().c_str(), target.c_str(), FALSE);
    return target;
  }
  // Starts the interpreter and waits for it to end; gives whether it
  // started. The interpreter is found as at the program's start, from the
  // environment and the directory as they are now.
  bool run(std::string_view command) {
    sys::Win32Interpreter interpreter;
    return test_win32::run_to_end(interpreter, command);
  }
  std::wstring record() const { return read_record(tree_.at(L"record.txt")); }
  bool recorded() const { return std::filesystem::exists(tree_.at(L"record.txt")); }

  TempDir tree_;
  CwdGuard cwd_;
  EnvGuard comspec_{L"COMSPEC"};
  EnvGuard path_{L"PATH"};
  EnvGuard record_{L"LAUNCHER_TEST_RECORD"};
  EnvGuard delay_{L"LAUNCHER_TEST_DELAY_MS"};
  std::filesystem::path work_;
};

TEST_F(FakeInterpreter, ComspecComesFirstAndGetsTheSafeCommandLineInTheCurrentDirectory) {
  const auto comspec = install(L"by comspec");
  install(L"on path");
  comspec_.set(comspec.wstring());
  path_.set(tree_.at(L"on path").wstring());
  ASSERT_TRUE(SetCurrentDirectoryW(work_.c_str()));
  ASSERT_TRUE(run("\\QZa&.BAT"));
  EXPECT_EQ(record(), L"\"" + comspec.wstring() + L"\" /v:off /s /c \"\"\\QZa&.BAT\"\"\n" + work_.wstring() + L"\n");
}

TEST_F(FakeInterpreter, WithoutComspecTheFirstCmdExeAlongPathRuns) {
  install(L"second");
  const auto first = install(L"first");
  tree_.dir(L"empty");
  // An empty entry, a quoted one and a directory without the file come first.
  path_.set(L";\"" + tree_.at(L"empty").wstring() + L"\";" + tree_.at(L"first").wstring() + L";" +
            tree_.at(L"second").wstring());
  ASSERT_TRUE(SetCurrentDirectoryW(work_.c_str()));
  ASSERT_TRUE(run("\\FALVONI.BAT"));
  EXPECT_EQ(record(), L"\"" + first.wstring() + L"\" /v:off /s /c \"\"\\FALVONI.BAT\"\"\n" + work_.wstring() + L"\n");
}

TEST_F(FakeInterpreter, IsFoundOnceAtTheStartAndRelativeNamesFromTheStartDirectory) {
  const auto by_comspec = install(L"start dir\\tools");
  const auto on_path = install(L"start dir\\bin");
  const auto in_start_dir = install(L"start dir");
  const struct {
    const char* what;
    const wchar_t* comspec;  // nullptr: unset
    const wchar_t* path;
    std::filesystem::path interpreter;
  } cases[] = {
      {"COMSPEC", L"tools\\CMD.EXE", L"", by_comspec},
      {"PATH", nullptr, L"bin", on_path},
      // where the system would start it from: here, the current directory
      {"a bare COMSPEC name", L"CMD.EXE", L"", in_start_dir},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(tree_.at(L"record.txt"));
    c.comspec ? comspec_.set(c.comspec) : comspec_.unset();
    path_.set(c.path);
    ASSERT_TRUE(SetCurrentDirectoryW(tree_.at(L"start dir").c_str()));
    sys::Win32Interpreter interpreter;
    // Later the current directory moves, as the program's commands move it:
    // the interpreter is still the one found at the start, whatever the
    // environment says by then.
    ASSERT_TRUE(SetCurrentDirectoryW(work_.c_str()));
    comspec_.unset();
    path_.set(tree_.dir(L"empty").wstring());
    ASSERT_TRUE(test_win32::run_to_end(interpreter, "\\MORSA23\\MORSA23.BAT"));
    EXPECT_EQ(record(), L"\"" + c.interpreter.wstring() + L"\" /v:off /s /c \"\"\\MORSA23\\MORSA23.BAT\"\"\n" +
                            work_.wstring() + L"\n");
  }
}

TEST_F(FakeInterpreter, NoInterpreterMeansNothingRunsAndTheCallReturns) {
  install(L"elsewhere");
  path_.set(tree_.dir(L"empty").wstring());
  EXPECT_FALSE(run("\\FALVONI.BAT"));
  path_.unset();
  EXPECT_FALSE(run("\\FALVONI.BAT"));
  EXPECT_FALSE(recorded());
}

TEST_F(FakeInterpreter, AComspecThatCannotStartRunsNothing) {
  install(L"on path");
  comspec_.set(tree_.at(L"missing\\cmd.exe").wstring());
  path_.set(tree_.at(L"on path").wstring());
  EXPECT_FALSE(run("\\FALVONI.BAT"));
  EXPECT_FALSE(recorded());
}

TEST_F(FakeInterpreter, ARefusedCommandStartsNoInterpreter) {
  comspec_.set(install(L"by comspec").wstring());
  EXPECT_FALSE(run("\\QZ%PATH%.BAT"));
  EXPECT_FALSE(run("\\QZ\".BAT"));
  EXPECT_FALSE(recorded());
}

// The real cmd.exe of the system, on batch files that write what they are
// into a log: each command must run the one file it names, or nothing.
class RealCmd : public testing::Test {
 protected:
  RealCmd() {
    comspec_.unset();
    SetCurrentDirectoryW(tree_.path().c_str());
    marker_.set(L"T");
  }
  void SetUp() override {
    ASSERT_TRUE(sys::Win32Interpreter::find().has_value()) << "no CMD.EXE along PATH";
    interpreter_.emplace();
  }
  void batch(const std::wstring& name, const std::string& says) const {
    tree_.file(name, "@echo off\r\n>>\"" + tree_.at(L"log.txt").string() + "\" echo " + says + "\r\n");
  }
  std::string log() const { return test_win32::read_file(tree_.at(L"log.txt")); }

  TempDir tree_;
  CwdGuard cwd_;
  EnvGuard comspec_{L"COMSPEC"};
  EnvGuard marker_{L"LAUNCHER_MARK"};
  std::optional<sys::Win32Interpreter> interpreter_;
};

TEST_F(RealCmd, RunsExactlyTheNamedFileWhateverCharactersItsNameHolds) {
  // What cmd would run instead when it read the name as a command line: the
  // part before the character, the part after it, or both glued together.
  batch(L"T.BAT", "decoy T.BAT");
  batch(L"1.BAT", "decoy 1.BAT");
  batch(L"T1.BAT", "decoy T1.BAT");
  const std::wstring names[] = {
      L"T&1.BAT", L"T^1.BAT", L"T%1.BAT", L"T!1.BAT", L"T(1.BAT", L"T)1.BAT", L"T;1.BAT",
      L"T,1.BAT", L"T=1.BAT", L"T 1.BAT", L"T&(1) ^;,=!% .BAT", L"T!LAUNCHER_MARK!1.BAT",
  };
  for (const std::wstring& name : names) {
    std::filesystem::remove(tree_.at(L"log.txt"));
    batch(name, "target");
    const std::string command = std::filesystem::path(name).string();
    EXPECT_TRUE(test_win32::run_to_end(*interpreter_, command));
    EXPECT_EQ(log(), "target\r\n") << command;
    std::filesystem::remove(tree_.at(name));
  }
}

TEST_F(RealCmd, ANameThatCannotExistRunsNothingElse) {
  batch(L"T.BAT", "decoy T.BAT");
  batch(L"1.BAT", "decoy 1.BAT");
  batch(L"T1.BAT", "decoy T1.BAT");
  const std::string decoy = test_win32::read_file(tree_.at(L"1.BAT"));
  // No Windows file name holds these: cmd must only fail to find the file.
  for (const std::string command : {"T|1.BAT", "T<1.BAT", "T>1.BAT"}) {
    test_win32::run_to_end(*interpreter_, command);
    EXPECT_EQ(log(), "") << command;
    EXPECT_EQ(test_win32::read_file(tree_.at(L"1.BAT")), decoy) << command << " wrote into 1.BAT";
  }
}

TEST_F(RealCmd, APercentPairIsRefusedRatherThanExpandedIntoAnotherName) {
  // With the variable set to "1", cmd would make "T%LAUNCHER_MARK%.BAT" into
  // T1.BAT.
  marker_.set(L"1");
  batch(L"T1.BAT", "decoy T1.BAT");
  batch(L"T%LAUNCHER_MARK%.BAT", "target");
  EXPECT_FALSE(test_win32::run_to_end(*interpreter_, "T%LAUNCHER_MARK%.BAT"));
  EXPECT_EQ(log(), "");
}

}  // namespace
