// The text window on Windows: a window of its own, drawn with GDI in the
// font that the program asked for.
#pragma once

#include <memory>

#include "backend.hpp"

namespace textui {

namespace win32 {
class Window;
}

class Win32Backend : public Backend {
 public:
  Win32Backend();
  ~Win32Backend() override;
  Win32Backend(const Win32Backend&) = delete;
  Win32Backend& operator=(const Win32Backend&) = delete;

  void open(const WindowSettings& settings) override;
  void resized(const Grid& grid) override;
  void present(const Grid& grid) override;
  // Dispatches the window's messages until the user did something; Alt+Enter
  // switches between the framed window and full screen on the way.
  Event next_event(const Grid& grid) override;
  // The window keeps repainting while the child runs, with the message pump
  // running; what the user does meanwhile stays queued for next_event, a
  // close request ahead of the rest.
  bool hand_over(const ChildStart& start) override;
  bool close_pending() override;
  // Brings the window to the front again and shows the grid.
  void take_back(const Grid& grid) override;

 private:
  std::unique_ptr<win32::Window> window_;
};

}  // namespace textui
