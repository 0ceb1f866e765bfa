/*
 * Adapts the backend calls to a single Win32 text window. Opening, resizing and presenting pass
 * straight through, and next_event runs the thread's message loop until the window has queued a
 * user input.
 */
#include "win32_backend.hpp"

#include "win32_window.hpp"

namespace textui {

Win32Backend::Win32Backend() : window_(std::make_unique<win32::Window>()) {}
Win32Backend::~Win32Backend() = default;

void Win32Backend::open(const WindowSettings& settings) { window_->create(settings, Grid{}); }

void Win32Backend::resized(const Grid& grid) { window_->fit(grid); }

void Win32Backend::present(const Grid& grid) { window_->show(grid); }

Event Win32Backend::next_event(const Grid&) {
  for (;;) {
    while (auto input = window_->take_input()) {
      if (!input->toggle_full_screen) return input->event;
      // Alt+Enter is handled here and never returned, so the loop goes on to the next queued
      // input.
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

void Win32Backend::run_child(const Grid& grid, const std::function<void()>& child) {
  child();
  window_->activate();
  window_->show(grid);
}

}  // namespace textui
