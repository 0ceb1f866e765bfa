/*
 * Adapts the Windows text window to the Backend calls. open creates the window, and resized and
 * present pass the grid on to it. next_event pumps messages until the window has queued some
 * input. hand_over waits on a child process while messages keep flowing.
 */
#include "win32_backend.hpp"

#include "win32_window.hpp"

namespace textui {
namespace {

// Waits until the process `handle` has ended, dispatching the thread's
// messages meanwhile.
void wait_dispatching(HANDLE handle) {
  for (;;) {
    const DWORD r = MsgWaitForMultipleObjects(1, &handle, FALSE, INFINITE, QS_ALLINPUT);
    // WAIT_OBJECT_0 + 1 means input arrived for the thread rather than the process ending, so the
    // queue is drained before waiting again.
    if (r == WAIT_OBJECT_0 + 1) {
      MSG msg;
      while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
          // Someone asked the thread to quit: that is for the main loop,
          // after the wait.
          WaitForSingleObject(handle, INFINITE);
          // WM_QUIT is posted again, so a later GetMessageW in next_event returns 0 for it and
          // gives a close.
          PostQuitMessage(static_cast<int>(msg.wParam));
          return;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
      }
      continue;
    }
    // A failed wait falls back to a plain wait on the process.
    if (r != WAIT_OBJECT_0) WaitForSingleObject(handle, INFINITE);
    return;
  }
}

}  // namespace

Win32Backend::Win32Backend() : window_(std::make_unique<win32::Window>()) {}
Win32Backend::~Win32Backend() = default;

void Win32Backend::open(const WindowSettings& settings) { window_->create(settings, Grid{}); }

void Win32Backend::resized(const Grid& grid) { window_->fit(grid); }

void Win32Backend::present(const Grid& grid) { window_->show(grid); }

Event Win32Backend::next_event(const Grid&) {
  for (;;) {
    // Queued input is taken before any message is read; an Alt+Enter entry switches full screen,
    // and the loop goes on.
    while (auto input = window_->take_input()) {
      if (!input->toggle_full_screen) return input->event;
      window_->toggle_full_screen();
    }
    if (!window_->created()) return Event::close();
    MSG msg;
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0 || got == -1) return Event::close();
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

bool Win32Backend::hand_over(const ChildStart& start) {
  const auto child = start();
  if (!child) return false;
  const auto process = reinterpret_cast<HANDLE>(child->native);
  wait_dispatching(process);
  CloseHandle(process);
  return true;
}

bool Win32Backend::close_pending() { return window_->close_pending(); }

void Win32Backend::take_back(const Grid& grid) {
  window_->activate();
  window_->show(grid);
}

}  // namespace textui
