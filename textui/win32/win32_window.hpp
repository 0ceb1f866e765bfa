// The Windows text window: one top-level window that shows a grid of cells
// in a GDI font and turns the user's keys and mouse into queued events.
#pragma once

#include <windows.h>

#include <deque>
#include <optional>

#include "backend.hpp"
#include "grid.hpp"
#include "win32_geometry.hpp"
#include "win32_input.hpp"

namespace textui::win32 {

class Window {
 public:
  // Something the user did, waiting until the program next looks for input.
  struct Input {
    bool toggle_full_screen = false;  // Alt+Enter, else `event`
    Event event;
  };

  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Creates the window with the settings' font and title, sized and centred
  // for `grid`, and shows it.
  void create(const WindowSettings& settings, const Grid& grid);
  // The grid has a new size (or the same again): a window in its normal
  // state gets exactly the grid's size and stands centred again.
  void fit(const Grid& grid);
  // Shows the grid's contents.
  void show(const Grid& grid);
  void toggle_full_screen();
  // Brings the window to the front again after another program had it.
  void activate();

  std::optional<Input> take_input();
  bool created() const { return hwnd_ != nullptr; }
  // Whether a close request waits among the inputs, or the window is gone.
  bool close_pending() const;

 private:
  static LRESULT CALLBACK procedure(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  LRESULT handle(UINT msg, WPARAM wp, LPARAM lp);

  bool normal_state() const;
  Frame frame() const;
  Size client_size() const;
  Size cell_now() const;
  void update_view();
  HFONT font_for(Size cell);
  void paint();
  void queue(const Event& ev) { inputs_.push_back(Input{false, ev}); }
  void queue_mouse(MouseAction action, MouseButton button, LPARAM lp, bool screen_coords = false);

  HWND hwnd_ = nullptr;
  bool alt_enter_ = false;
  Grid grid_;

  HFONT base_font_ = nullptr;
  Size base_cell_{8, 16};
  HFONT scaled_font_ = nullptr;
  Size scaled_cell_{};
  int font_height_ = 0;  // the request, kept for the scaled fonts
  std::wstring face_;

  // The cell chosen by the last fit in the normal state, and the client area
  // that it gave; another client size means the user or the system sized the
  // window, and the cells then fill it.
  Size fitted_cell_{};
  Size fitted_client_{};
  View view_;

  bool full_screen_ = false;
  LONG_PTR framed_style_ = 0;
  bool framed_zoomed_ = false;

  HDC back_dc_ = nullptr;
  HBITMAP back_bitmap_ = nullptr;
  Size back_size_{};

  std::deque<Input> inputs_;
  CharJoiner chars_;
  WheelCounter wheel_;
  std::optional<CellPos> pointer_cell_;
};

}  // namespace textui::win32
