/*
 * Shows the main menu until its exit is chosen, sending each other choice to a sub-menu or to the
 * command interpreter, and then ends the program through end_process. The window is resized and
 * redrawn on every pass because the sub-menus set their own size on it.
 */
#include <optional>

#include "labels.hpp"
#include "menu_layout.hpp"
#include "routines.hpp"
#include "texts.hpp"
#include "year_paths.hpp"

namespace launcher {

void main_menu_loop(Platform& p, const LauncherState& s) {
  const int n = static_cast<int>(s.TPROG.size());
  std::optional<int> M;  // the entry chosen last; none before the first choice
  for (;;) {
    p.window.set_size(menu_rows(n), menu_cols(s.MHOSSZ));
    p.window.clear();
    for (int I = 1; I <= n; ++I) p.menu.place(item_row(I), kItemColumn, fit_label(s.TPROG[I - 1].label, s.MHOSSZ));
    M = p.menu.choose(M);
    // A choice of 0 or n leaves the loop; n is the exit entry that complete_main_menu_table
    // appends last.
    if (*M == 0 || *M == n) break;
    const std::string& A = s.TPROG[*M - 1].command;
    if (cp852::begins_with(A, texts::kPayrollMarker)) {
      REGIBER(p, s);
    } else if (cp852::begins_with(A, texts::kTaxDataMarker)) {
      REGIMOR(p, s);
    } else {
      // A tax-data batch path such as "\MORSA23\MORSA23.BAT" runs from its year directory,
      // "\MORSA23".
      if (cp852::begins_with(A, texts::kTaxDataCommandStart)) p.files.change_dir(tax_data_year_dir(A));
      call_interpreter(p, A);
    }
  }
  end_process();
}

void call_interpreter(Platform& p, std::string_view command) {
  p.window.hand_over([&] { return p.interpreter.start(command); });
}

}  // namespace launcher
