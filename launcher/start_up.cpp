#include "routines.hpp"
#include "texts.hpp"

namespace launcher {

void start_up(Platform& p, LauncherState& s) {
  textui::TextWindow& w = p.window;
  w.set_wrap_around(true);
  w.set_mouse_events(true);
  // The Hungarian language module and code page 852: every text of the
  // program is already a code page 852 byte string.
  w.set_font_name(texts::kFontName);
  w.allow_alt_enter(true);
  w.set_font_height(24);
  w.set_font_width(14);
  std::string title(texts::kTitleStart);
  title += p.files.drive_letter();
  title += texts::kTitleEnd;
  w.set_title(title);
  w.clear();
  s.TPROG.clear();
}

}  // namespace launcher
