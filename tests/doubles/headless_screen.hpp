// The text window and its light-bar menu over the headless backend: what the
// tests of the text window's core, and the launcher's harness, build on.
#pragma once

#include <initializer_list>
#include <string_view>

#include "headless_backend.hpp"
#include "light_bar_menu.hpp"
#include "text_window.hpp"

namespace doubles {

struct HeadlessScreen {
  HeadlessBackend backend;
  textui::TextWindow window{backend};
  textui::LightBarMenu menu{window};

  void keys(std::initializer_list<textui::Key> ks) { backend.push_keys(ks); }
  void chars(std::string_view cs) { backend.push_chars(cs); }
  void click(int row, int col) {
    backend.push(textui::Event::mouse(textui::MouseAction::Press, textui::MouseButton::Left, row, col));
  }
  void double_click(int row, int col) {
    backend.push(textui::Event::mouse(textui::MouseAction::DoubleClick, textui::MouseButton::Left, row, col));
  }
};

}  // namespace doubles
