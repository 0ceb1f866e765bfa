/*
 * Shows the payroll years after the newest as numbered items, with the way back below them. It
 * runs the chosen year's batch file, or alerts when that file is missing, until the way back or
 * any choice outside the items is made.
 */
#include <optional>

#include "labels.hpp"
#include "menu_layout.hpp"
#include "routines.hpp"
#include "texts.hpp"
#include "year_paths.hpp"

namespace launcher {

using namespace cp852::literals;

void REGIBER(Platform& p, const LauncherState& s) {
  const int L = static_cast<int>(s.TPELK.size());
  std::string A;
  std::optional<int> choice;
  // L rows hold the L - 1 year items plus the way back.
  p.window.set_size(menu_rows(L), menu_cols(s.MHOSSZ));
  for (;;) {
    p.window.clear();
    // Year n of TPELK, from the second on, is item n - 1.
    for (int n = 2; n <= L; ++n) {
      std::string label = item_number_text(n - 1) + std::string(" - Bérszámfejtés "_cp) + s.TPELK[n - 1];
      p.menu.place(item_row(n - 1), kItemColumn, fit_label(label, s.MHOSSZ));
    }
    place_back_item(p, s);
    choice = p.menu.choose(choice);
    if (*choice < 1 || *choice > L - 1) return;
    // Item k is TPELK[k], so item 1 is the second newest year; "2022" runs "\QZ22.BAT".
    A = payroll_batch_path(s.TPELK[*choice]);
    if (p.files.file_exists(A)) {
      call_interpreter(p, A);
    } else {
      alert_not_found(p, A);
    }
  }
}

}  // namespace launcher
