// The Windows text window while a child process runs: it waits with its
// messages dispatched, keeps what arrives meanwhile, and a close request that
// came during the wait ends the program before anything is drawn again.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "program_end.hpp"
#include "temp_dir.hpp"
#include "text_window.hpp"
#include "win32_backend.hpp"

namespace {

using test_win32::EnvGuard;
using test_win32::TempDir;

// A child that runs for `delay_ms`: this test program as a stand-in
// interpreter (see win32_test_main.cpp).
class SlowChild : public testing::Test {
 protected:
  SlowChild() {
    record_.set(tree_.at(L"record.txt").wstring());
    CopyFileW(test_win32::self_path().c_str(), tree_.at(L"CMD.EXE").c_str(), FALSE);
  }
  textui::Backend::ChildStart start(int delay_ms) {
    return [this, delay_ms]() -> std::optional<program::ChildProcess> {
      delay_.set(std::to_wstring(delay_ms));
      std::wstring line = L"\"" + tree_.at(L"CMD.EXE").wstring() + L"\"";
      STARTUPINFOW startup{};
      startup.cb = sizeof startup;
      PROCESS_INFORMATION process{};
      if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                          &process))
        return std::nullopt;
      CloseHandle(process.hThread);
      return program::ChildProcess{reinterpret_cast<std::intptr_t>(process.hProcess)};
    };
  }
  bool child_ran() const { return std::filesystem::exists(tree_.at(L"record.txt")); }

  TempDir tree_;
  EnvGuard record_{L"LAUNCHER_TEST_RECORD"};
  EnvGuard delay_{L"LAUNCHER_TEST_DELAY_MS"};
};

// Posts a message to a window once the child is under way.
struct DelayedPost {
  HWND target;
  UINT message;
  WPARAM wp = 0;
  HANDLE thread = nullptr;
  static DWORD WINAPI post(void* self) {
    auto* p = static_cast<DelayedPost*>(self);
    Sleep(200);
    PostMessageW(p->target, p->message, p->wp, 0);
    return 0;
  }
  void start() { thread = CreateThread(nullptr, 0, &DelayedPost::post, this, 0, nullptr); }
  ~DelayedPost() {
    if (thread == nullptr) return;
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
  }
};

LRESULT CALLBACK count_messages(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_APP) ++*reinterpret_cast<int*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  return DefWindowProcW(hwnd, msg, wp, lp);
}

TEST_F(SlowChild, TheWaitDispatchesTheThreadsMessages) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = count_messages;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"LauncherTestCounter";
  RegisterClassW(&wc);
  HWND hwnd = CreateWindowW(wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
  ASSERT_NE(hwnd, nullptr);
  int dispatched = 0;
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&dispatched));

  textui::Win32Backend backend;
  const ULONGLONG before = GetTickCount64();
  {
    // Only a wait that dispatches delivers the message before it ends.
    DelayedPost post{hwnd, WM_APP};
    post.start();
    EXPECT_TRUE(backend.hand_over(start(600)));
  }
  EXPECT_GE(GetTickCount64() - before, 500u);
  EXPECT_TRUE(child_ran());
  EXPECT_EQ(dispatched, 1);
  DestroyWindow(hwnd);
}

TEST_F(SlowChild, NothingIsHandedOverWhenTheChildDoesNotStart) {
  textui::Win32Backend backend;
  EXPECT_FALSE(backend.hand_over([] { return std::optional<program::ChildProcess>{}; }));
}

// The text window with its window open, and what arrives at it while a child
// runs.
class WindowDuringAChild : public SlowChild {
 protected:
  WindowDuringAChild() {
    window_.set_title("backend test");
    window_.set_size(5, 20);
    window_.clear();
    hwnd_ = FindWindowW(L"LauncherTextWindow", L"backend test");
  }
  textui::Win32Backend backend_;
  textui::TextWindow window_{backend_};
  HWND hwnd_ = nullptr;
};

TEST_F(WindowDuringAChild, ACloseRequestEndsTheProgramOnceTheChildHasEnded) {
  ASSERT_NE(hwnd_, nullptr);
  DelayedPost post{hwnd_, WM_CLOSE};
  post.start();
  EXPECT_THROW(window_.hand_over(start(600)), program::End);
  EXPECT_TRUE(child_ran());
}

TEST_F(WindowDuringAChild, KeysThatArriveMeanwhileReachTheNextChoice) {
  ASSERT_NE(hwnd_, nullptr);
  {
    DelayedPost post{hwnd_, WM_KEYDOWN, VK_DOWN};
    post.start();
    window_.hand_over(start(600));
  }
  const textui::Event ev = window_.wait_event();
  EXPECT_EQ(ev.type, textui::EventType::Key);
  EXPECT_EQ(ev.key, textui::Key::Down);
}

}  // namespace
