/*
 * Places the back item a fixed number of rows below the window's cursor row, and shows an alert
 * that names a path on the current drive followed by a not-found text.
 */
#include "alert_box.hpp"
#include "labels.hpp"
#include "menu_layout.hpp"
#include "routines.hpp"
#include "texts.hpp"

namespace launcher {

void place_back_item(Platform& p, const LauncherState& s) {
  p.menu.place(p.window.cursor_row() + kBackItemRowsBelow, kItemColumn, fit_label(texts::kBackLabel, s.MHOSSZ));
}

void alert_not_found(Platform& p, std::string_view A) {
  std::string message(1, p.files.drive_letter());
  message += ':';
  message += A;
  message += texts::kNotFound;
  textui::show_alert(p.window, message);
}

}  // namespace launcher
