/*
 * Owns the Windows text window. It registers the window class, creates the window from the
 * settings, and keeps a copy of the grid, the current view and a queue of inputs. The window
 * procedure routes messages through handle, which turns keys, mouse actions and close requests
 * into queued inputs. fit, show and toggle_full_screen recompute cell sizes and the view, then
 * repaint. The backend drains the queue with take_input and looks ahead for closes with
 * close_pending. fit, show, activate and toggle_full_screen do nothing until create has set hwnd_.
 */
#include "win32_window.hpp"

#include <windowsx.h>

#include "cp852_wide.hpp"

namespace textui::win32 {
namespace {

constexpr wchar_t kClassName[] = L"LauncherTextWindow";
constexpr DWORD kFramedStyle = WS_OVERLAPPEDWINDOW;
constexpr DWORD kExStyle = 0;

Rect work_area() {
  RECT r{};
  // Without a work area, the whole primary screen is used.
  if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &r, 0)) {
    r = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  }
  return Rect{r.left, r.top, r.right, r.bottom};
}

}  // namespace

Window::~Window() {
  if (hwnd_ != nullptr) {
    // The user data is cleared before DestroyWindow, so procedure finds no Window for the destroy
    // messages and queues nothing into this object.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
  if (back_bitmap_ != nullptr) DeleteObject(back_bitmap_);
  if (back_dc_ != nullptr) DeleteDC(back_dc_);
  if (scaled_font_ != nullptr) DeleteObject(scaled_font_);
  if (base_font_ != nullptr) DeleteObject(base_font_);
}

void Window::create(const WindowSettings& settings, const Grid& grid) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  // The class is registered once per process; if registration fails, the next create tries again.
  static bool registered = false;
  if (!registered) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &Window::procedure;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    wc.hIcon = LoadIconW(nullptr, MAKEINTRESOURCEW(32512));      // IDI_APPLICATION
    wc.lpszClassName = kClassName;
    registered = RegisterClassExW(&wc) != 0;
  }

  alt_enter_ = settings.alt_enter;
  face_ = cp852::to_wide(settings.font_name);
  font_height_ = settings.font_height;
  base_font_ = CreateFontW(settings.font_height, settings.font_width, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           FIXED_PITCH | FF_MODERN, face_.c_str());
  // A font that can't be made falls back to the stock OEM fixed font.
  if (base_font_ == nullptr) base_font_ = static_cast<HFONT>(GetStockObject(OEM_FIXED_FONT));
  if (HDC dc = GetDC(nullptr)) {
    HGDIOBJ old = SelectObject(dc, base_font_);
    TEXTMETRICW tm{};
    // base_cell_ keeps its previous value if the metrics can't be read or are zero.
    if (GetTextMetricsW(dc, &tm) && tm.tmAveCharWidth > 0 && tm.tmHeight > 0)
      base_cell_ = Size{tm.tmAveCharWidth, tm.tmHeight};
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
  }

  grid_ = grid;
  // The client area holds the grid at the base cell, centred in the work area; if it does not fit,
  // the window fills the work area with shrunk cells.
  const WindowLayout layout = normal_layout(grid.rows(), grid.cols(), base_cell_, frame(), work_area());
  // Passing this lets procedure attach the Window at WM_NCCREATE, before handle sees any message.
  hwnd_ = CreateWindowExW(kExStyle, kClassName, cp852::to_wide(settings.title).c_str(), kFramedStyle, layout.window.left,
                          layout.window.top, layout.window.width(), layout.window.height(), nullptr, nullptr,
                          instance, this);
  if (hwnd_ == nullptr) return;
  // These remember the layout's cell and the client size it produced; cell_now uses that cell only
  // while the client size still matches.
  fitted_cell_ = layout.cell;
  fitted_client_ = client_size();
  update_view();
  ShowWindow(hwnd_, SW_SHOWNORMAL);
  // Started minimized from a shortcut: the first call obeyed the shortcut.
  if (!normal_state() && !IsZoomed(hwnd_)) ShowWindow(hwnd_, SW_SHOWNORMAL);
  SetForegroundWindow(hwnd_);
  UpdateWindow(hwnd_);
}

// Normal means framed, neither maximized nor minimized.
bool Window::normal_state() const { return !full_screen_ && !IsZoomed(hwnd_) && !IsIconic(hwnd_); }

Frame Window::frame() const {
  RECT r{0, 0, 0, 0};
  AdjustWindowRectEx(&r, kFramedStyle, FALSE, kExStyle);
  // The frame grows an empty rectangle, so left and top come out negative and are negated into
  // widths.
  return Frame{-r.left, -r.top, r.right, r.bottom};
}

Size Window::client_size() const {
  RECT r{};
  GetClientRect(hwnd_, &r);
  return Size{r.right - r.left, r.bottom - r.top};
}

Size Window::cell_now() const {
  // A framed, unmaximized window whose client size still matches the fit keeps the fitted cell.
  // Otherwise the cells stretch to fill: an 800x600 client area for 25 rows by 80 columns gives
  // 10x24.
  if (!full_screen_ && !IsZoomed(hwnd_) && client_size() == fitted_client_) return fitted_cell_;
  return filling_cell(grid_.rows(), grid_.cols(), client_size());
}

void Window::update_view() {
  // Passing the old view_ lets place_grid keep the same first cells while the focus stays in
  // sight.
  view_ = place_grid(grid_.rows(), grid_.cols(), cell_now(), client_size(), view_, grid_.focus);
}

void Window::fit(const Grid& grid) {
  grid_ = grid;
  if (hwnd_ == nullptr) return;
  const WindowLayout layout = normal_layout(grid.rows(), grid.cols(), base_cell_, frame(), work_area());
  const Frame f = frame();
  // A minimized framed window is not moved; its restore position is rewritten instead, so it comes
  // back at the new layout.
  if (IsIconic(hwnd_) && !full_screen_) {
    WINDOWPLACEMENT wp{};
    wp.length = sizeof wp;
    // A window that would restore to maximized keeps its placement, and its fitted values stay as
    // they were.
    if (GetWindowPlacement(hwnd_, &wp) && !(wp.flags & WPF_RESTORETOMAXIMIZED)) {
      // Workspace coordinates: relative to the work area.
      const Rect area = work_area();
      wp.rcNormalPosition = RECT{layout.window.left - area.left, layout.window.top - area.top,
                                 layout.window.right - area.left, layout.window.bottom - area.top};
      SetWindowPlacement(hwnd_, &wp);
      fitted_cell_ = layout.cell;
      // The client size is worked out from the layout, because a minimized window's client area is
      // not the one it will restore to.
      fitted_client_ = Size{layout.window.width() - f.width(), layout.window.height() - f.height()};
    }
  } else if (normal_state()) {
    SetWindowPos(hwnd_, nullptr, layout.window.left, layout.window.top, layout.window.width(),
                 layout.window.height(), SWP_NOZORDER | SWP_NOACTIVATE);
    fitted_cell_ = layout.cell;
    fitted_client_ = client_size();
  }
  update_view();
  // No erase is asked for, since paint fills the whole client area itself.
  InvalidateRect(hwnd_, nullptr, FALSE);
}

void Window::show(const Grid& grid) {
  grid_ = grid;
  if (hwnd_ == nullptr) return;
  update_view();
  InvalidateRect(hwnd_, nullptr, FALSE);
  // UpdateWindow paints at once, so the grid is on screen before the caller blocks waiting for
  // input.
  UpdateWindow(hwnd_);
}

void Window::toggle_full_screen() {
  // Does nothing unless Alt+Enter was allowed in the settings.
  if (hwnd_ == nullptr || !alt_enter_) return;
  if (!full_screen_) {
    // The framed style and the maximized state are saved, so the way back can restore them.
    framed_style_ = GetWindowLongPtrW(hwnd_, GWL_STYLE);
    framed_zoomed_ = IsZoomed(hwnd_) != FALSE;
    MONITORINFO mi{};
    mi.cbSize = sizeof mi;
    // If the monitor can't be read, the window stays framed.
    if (!GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTONEAREST), &mi)) return;
    full_screen_ = true;
    // A frameless popup style, sized to the whole monitor rather than to its work area.
    SetWindowLongPtrW(hwnd_, GWL_STYLE, static_cast<LONG_PTR>(WS_POPUP | WS_VISIBLE));
    SetWindowPos(hwnd_, HWND_TOP, mi.rcMonitor.left, mi.rcMonitor.top, mi.rcMonitor.right - mi.rcMonitor.left,
                 mi.rcMonitor.bottom - mi.rcMonitor.top, SWP_FRAMECHANGED | SWP_SHOWWINDOW);
  } else {
    full_screen_ = false;
    SetWindowLongPtrW(hwnd_, GWL_STYLE, framed_style_);
    // SWP_FRAMECHANGED makes the restored style's frame take effect without moving or sizing the
    // window.
    SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
    if (framed_zoomed_) {
      ShowWindow(hwnd_, SW_MAXIMIZE);
    } else {
      // A window that was framed and not maximized is refitted to the grid at the base cell.
      fit(grid_);
    }
  }
  update_view();
  InvalidateRect(hwnd_, nullptr, FALSE);
}

void Window::activate() {
  if (hwnd_ == nullptr) return;
  // A minimized window is left where it is rather than brought forward.
  if (IsIconic(hwnd_)) return;
  SetForegroundWindow(hwnd_);
}

std::optional<Window::Input> Window::take_input() {
  if (inputs_.empty()) return std::nullopt;
  Input in = inputs_.front();
  inputs_.pop_front();
  return in;
}

bool Window::close_pending() const {
  if (hwnd_ == nullptr) return true;
  // Only a close counts, and Alt+Enter entries are skipped; without a window, a close is reported
  // as pending.
  for (const Input& in : inputs_)
    if (!in.toggle_full_screen && in.event.type == EventType::Close) return true;
  return false;
}

LRESULT CALLBACK Window::procedure(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // Messages before WM_NCCREATE find no Window and go to DefWindowProcW; from this one on, the
  // Window passed to CreateWindowExW is attached and receives them.
  if (msg == WM_NCCREATE) {
    auto* cs = reinterpret_cast<CREATESTRUCTW*>(lp);
    auto* created = static_cast<Window*>(cs->lpCreateParams);
    created->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
  }
  auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self == nullptr || self->hwnd_ == nullptr) return DefWindowProcW(hwnd, msg, wp, lp);
  return self->handle(msg, wp, lp);
}

void Window::queue_mouse(MouseAction action, MouseButton button, LPARAM lp, bool screen_coords) {
  POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  // Wheel messages give screen coordinates, and the others give client coordinates.
  if (screen_coords) ScreenToClient(hwnd_, &p);
  const CellPos at = cell_at(view_, p.x, p.y);
  if (action == MouseAction::Move) {
    // Moves within one cell are dropped, so only a change of cell queues an event.
    if (pointer_cell_ == at) return;
    pointer_cell_ = at;
  }
  queue(Event::mouse(action, button, at.row, at.col));
}

LRESULT Window::handle(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    // Claiming the background as erased avoids a blank flash, since paint covers every pixel.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: paint(); return 0;
    case WM_SIZE:
      // A resize changes the view, and also the cells once the client size leaves the fit.
      update_view();
      InvalidateRect(hwnd_, nullptr, FALSE);
      return 0;

    case WM_KEYDOWN:
      if (auto ev = key_down_event(static_cast<unsigned>(wp))) queue(*ev);
      return 0;
    case WM_CHAR:
      // The two units of a surrogate pair arrive in two WM_CHAR messages, and chars_ holds the
      // first until the second comes.
      if (auto ch = chars_.add(static_cast<char16_t>(wp)))
        if (auto ev = char_event(*ch)) queue(*ev);
      return 0;
    case WM_SYSKEYDOWN:
      if (wp == VK_RETURN) {
        // Bit 30 of lParam is set for auto-repeat, so holding Alt+Enter down toggles only once.
        const bool repeat = (lp & (1L << 30)) != 0;
        // The toggle is queued rather than done here, so next_event runs it in order with the
        // other input.
        if (alt_enter_ && !repeat) inputs_.push_back(Input{true, {}});
        return 0;
      }
      if (wp == 'C') {
        queue(Event::key_of(Key::AltC));
        return 0;
      }
      break;  // Alt+F4, Alt+Space and the like: the system's own
    case WM_SYSCHAR:
      if (wp == ' ') break;  // the window menu
      return 0;              // no beep for Alt and a letter
    case WM_SYSCOMMAND:
      // Alt or F10 alone would park the keyboard in the window menu.
      if ((wp & 0xFFF0) == SC_KEYMENU && lp == 0) return 0;
      break;

    case WM_MOUSEMOVE: queue_mouse(MouseAction::Move, MouseButton::None, lp); return 0;
    // Capture keeps the release coming to this window even when the button is let go outside it.
    case WM_LBUTTONDOWN: SetCapture(hwnd_); queue_mouse(MouseAction::Press, MouseButton::Left, lp); return 0;
    case WM_RBUTTONDOWN: SetCapture(hwnd_); queue_mouse(MouseAction::Press, MouseButton::Right, lp); return 0;
    case WM_MBUTTONDOWN: SetCapture(hwnd_); queue_mouse(MouseAction::Press, MouseButton::Middle, lp); return 0;
    case WM_LBUTTONUP: ReleaseCapture(); queue_mouse(MouseAction::Release, MouseButton::Left, lp); return 0;
    case WM_RBUTTONUP: ReleaseCapture(); queue_mouse(MouseAction::Release, MouseButton::Right, lp); return 0;
    case WM_MBUTTONUP: ReleaseCapture(); queue_mouse(MouseAction::Release, MouseButton::Middle, lp); return 0;
    case WM_LBUTTONDBLCLK: queue_mouse(MouseAction::DoubleClick, MouseButton::Left, lp); return 0;
    case WM_RBUTTONDBLCLK: queue_mouse(MouseAction::DoubleClick, MouseButton::Right, lp); return 0;
    case WM_MBUTTONDBLCLK: queue_mouse(MouseAction::DoubleClick, MouseButton::Middle, lp); return 0;
    case WM_MOUSEWHEEL: {
      const int notches = wheel_.add(GET_WHEEL_DELTA_WPARAM(wp));
      // One event per notch: notches of -2 queue two WheelDown events at the pointer's cell.
      for (int i = 0; i < (notches < 0 ? -notches : notches); ++i)
        queue_mouse(notches > 0 ? MouseAction::WheelUp : MouseAction::WheelDown, MouseButton::None, lp, true);
      return 0;
    }

    case WM_CLOSE:
      // Ahead of every key still waiting: the program ends before it acts on
      // anything else.
      inputs_.push_front(Input{false, Event::close()});
      return 0;
    case WM_QUERYENDSESSION:
      // The session may end, and a close is queued ahead of everything else.
      inputs_.push_front(Input{false, Event::close()});
      return TRUE;
    case WM_ENDSESSION:
      // The session ends whatever the program does next: it has nothing to
      // save, and leaves with status 0.
      if (wp) ExitProcess(0);
      return 0;
    case WM_DESTROY:
      // A window destroyed from outside queues a close too; the destructor clears the user data
      // first, so its own DestroyWindow does not reach this point.
      if (hwnd_ != nullptr) inputs_.push_front(Input{false, Event::close()});
      return 0;
    default: break;
  }
  return DefWindowProcW(hwnd_, msg, wp, lp);
}

}  // namespace textui::win32
