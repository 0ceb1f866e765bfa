// Placeholder until the ncursesw backend lands.
#include "terminal_backend.hpp"

namespace textui {
TerminalBackend::TerminalBackend() = default;
TerminalBackend::~TerminalBackend() = default;
// Only records that the window is open; nothing is ever drawn.
void TerminalBackend::open(const WindowSettings&) { open_ = true; }
void TerminalBackend::resized(const Grid&) {}
void TerminalBackend::present(const Grid&) {}
// Each wait gets a close at once, which TextWindow::wait_event turns into program::End with status
// 0.
Event TerminalBackend::next_event(const Grid&) { return Event::close(); }
// The child runs straight away, with no screen to hand over.
void TerminalBackend::run_child(const Grid&, const std::function<void()>& child) { child(); }
}  // namespace textui
