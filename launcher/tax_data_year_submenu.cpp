/*
 * Shows the tax-data years after the newest as numbered items, with the way back below them. For
 * the chosen year it changes into that year's directory and runs its batch file, or alerts when
 * the file is missing, until the way back or any choice outside the items is made.
 */
#include <optional>

#include "labels.hpp"
#include "menu_layout.hpp"
#include "routines.hpp"
#include "texts.hpp"
#include "year_paths.hpp"

namespace launcher {

using namespace cp852::literals;

void REGIMOR(Platform& p, const LauncherState& s) {
  const int L = static_cast<int>(s.TMORSA.size());
  std::string A;
  std::optional<int> choice;
  p.window.set_size(menu_rows(L), menu_cols(s.MHOSSZ));
  for (;;) {
    p.window.clear();
    for (int k = 1; k <= L - 1; ++k) {
      std::string label = item_number_text(k) + std::string(" - Szja adatsz. 20"_cp) + s.TMORSA[k];
      p.menu.place(item_row(k), kItemColumn, fit_label(label, s.MHOSSZ));
    }
    place_back_item(p, s);
    choice = p.menu.choose(choice);
    if (*choice < 1 || *choice > L - 1) return;
    // Item k is TMORSA[k], so "22" gives "\MORSA22\MORSA22.BAT".
    A = tax_data_batch_path(s.TMORSA[*choice]);
    if (p.files.file_exists(A)) {
      // The directory passed here keeps its trailing backslash, as in "\MORSA22\".
      p.files.change_dir(tax_data_year_dir_with_backslash(A));
      call_interpreter(p, A);
    } else {
      alert_not_found(p, A);
    }
  }
}

}  // namespace launcher
