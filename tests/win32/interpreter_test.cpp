// The Windows command interpreter: which program starts, with which command
// line and where, that the call waits with the thread's messages dispatched,
// and that the real cmd.exe runs exactly the one batch file named, whatever
// characters its name holds.
#include "win32_interpreter.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_line.hpp"
#include "temp_dir.hpp"

namespace {

using test_win32::CwdGuard;
using test_win32::EnvGuard;
using test_win32::TempDir;

std::wstring self_path() {
  wchar_t self[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH);
  return std::wstring(self, n);
}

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
    CopyFileW(self_path().c_str(), target.c_str(), FALSE);
    return target;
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
  sys::Win32Interpreter interpreter_;
};

TEST_F(FakeInterpreter, ComspecComesFirstAndGetsTheSafeCommandLineInTheCurrentDirectory) {
  const auto comspec = install(L"by comspec");
  install(L"on path");
  comspec_.set(comspec.wstring());
  path_.set(tree_.at(L"on path").wstring());
  ASSERT_TRUE(SetCurrentDirectoryW(work_.c_str()));
  ASSERT_TRUE(interpreter_.available());
  interpreter_.run("\\QZa&.BAT");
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
  ASSERT_TRUE(interpreter_.available());
  interpreter_.run("\\FALVONI.BAT");
  EXPECT_EQ(record(), L"\"" + first.wstring() + L"\" /v:off /s /c \"\"\\FALVONI.BAT\"\"\n" + work_.wstring() + L"\n");
}

TEST_F(FakeInterpreter, NoInterpreterMeansNothingRunsAndTheCallReturns) {
  install(L"elsewhere");
  path_.set(tree_.dir(L"empty").wstring());
  EXPECT_FALSE(interpreter_.available());
  interpreter_.run("\\FALVONI.BAT");
  path_.unset();
  EXPECT_FALSE(interpreter_.available());
  interpreter_.run("\\FALVONI.BAT");
  EXPECT_FALSE(recorded());
}

TEST_F(FakeInterpreter, AComspecThatCannotStartRunsNothing) {
  install(L"on path");
  comspec_.set(tree_.at(L"missing\\cmd.exe").wstring());
  path_.set(tree_.at(L"on path").wstring());
  interpreter_.run("\\FALVONI.BAT");
  EXPECT_FALSE(recorded());
}

TEST_F(FakeInterpreter, ARefusedCommandStartsNoInterpreter) {
  comspec_.set(install(L"by comspec").wstring());
  interpreter_.run("\\QZ%PATH%.BAT");
  interpreter_.run("\\QZ\".BAT");
  EXPECT_FALSE(recorded());
}

LRESULT CALLBACK count_messages(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_APP) ++*reinterpret_cast<int*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  return DefWindowProcW(hwnd, msg, wp, lp);
}

TEST_F(FakeInterpreter, WaitsForTheEndWithTheThreadsMessagesDispatched) {
  comspec_.set(install(L"by comspec").wstring());
  delay_.set(L"600");
  WNDCLASSW wc{};
  wc.lpfnWndProc = count_messages;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"LauncherTestCounter";
  RegisterClassW(&wc);
  HWND hwnd = CreateWindowW(wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
  ASSERT_NE(hwnd, nullptr);
  int dispatched = 0;
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&dispatched));

  // Posted once the interpreter is under way: only a wait that dispatches
  // delivers it before the call returns.
  struct Poster {
    HWND target;
    static DWORD WINAPI post(void* self) {
      Sleep(200);
      PostMessageW(static_cast<Poster*>(self)->target, WM_APP, 0, 0);
      return 0;
    }
  } poster{hwnd};
  HANDLE thread = CreateThread(nullptr, 0, &Poster::post, &poster, 0, nullptr);
  const ULONGLONG start = GetTickCount64();
  interpreter_.run("\\FALVONI.BAT");
  const ULONGLONG took = GetTickCount64() - start;
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);

  EXPECT_TRUE(recorded()) << "returned before the interpreter ended";
  EXPECT_GE(took, 500u);
  EXPECT_EQ(dispatched, 1);
  DestroyWindow(hwnd);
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
  void SetUp() override { ASSERT_TRUE(sys::Win32Interpreter::find().has_value()) << "no CMD.EXE along PATH"; }
  void batch(const std::wstring& name, const std::string& says) const {
    tree_.file(name, "@echo off\r\n>>\"" + tree_.at(L"log.txt").string() + "\" echo " + says + "\r\n");
  }
  std::string log() const { return test_win32::read_file(tree_.at(L"log.txt")); }

  TempDir tree_;
  CwdGuard cwd_;
  EnvGuard comspec_{L"COMSPEC"};
  EnvGuard marker_{L"LAUNCHER_MARK"};
  sys::Win32Interpreter interpreter_;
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
    interpreter_.run(command);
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
    interpreter_.run(command);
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
  interpreter_.run("T%LAUNCHER_MARK%.BAT");
  EXPECT_EQ(log(), "");
}

}  // namespace
