/*
 * Turns the discovered entries into the final main menu. It ends the program with an alert when
 * nothing was found, then appends the exit entry, numbers the other labels, and sets MHOSSZ to the
 * longest numbered label.
 */
#include "labels.hpp"
#include "routines.hpp"
#include "alert_box.hpp"
#include "texts.hpp"

namespace launcher {

void complete_main_menu_table(Platform& p, LauncherState& s) {
  if (s.TPROG.empty()) {
    std::string message(texts::kNoProgramsStart);
    message += p.files.drive_letter();
    message += texts::kNoProgramsEnd;
    textui::show_alert(p.window, message);
    // end_process throws, so the steps below never see an empty table.
    end_process();
  }
  s.TPROG.push_back(MenuEntry{std::string(texts::kExitLabel), ""});
  s.MHOSSZ = 0;
  // The loop stops before the exit entry, which already carries its own "0 - ".
  for (std::size_t I = 1; I < s.TPROG.size(); ++I) {
    MenuEntry& entry = s.TPROG[I - 1];
    entry.label = item_number_text(static_cast<int>(I)) + std::string(texts::kNumberSeparator) + entry.label;
    if (static_cast<int>(entry.label.size()) > s.MHOSSZ) s.MHOSSZ = static_cast<int>(entry.label.size());
  }
  p.window.set_colours(texts::kMenuColours);
  p.window.clear();
}

}  // namespace launcher
