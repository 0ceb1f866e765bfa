// What the launcher's routines use of the layers below.
#pragma once

#include "command_interpreter.hpp"
#include "file_system.hpp"
#include "light_bar_menu.hpp"
#include "text_window.hpp"

namespace launcher {

struct Platform {
  textui::TextWindow& window;
  textui::LightBarMenu& menu;
  sys::FileSystem& files;
  sys::CommandInterpreter& interpreter;
};

}  // namespace launcher
