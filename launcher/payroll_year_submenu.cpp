#include <optional>

#include "labels.hpp"
#include "routines.hpp"
#include "texts.hpp"

namespace launcher {

using namespace cp852::literals;

void REGIBER(Platform& p, const LauncherState& s) {
  const int L = static_cast<int>(s.TPELK.size());
  std::string A;
  std::optional<int> choice;
  p.window.set_size(2 * L + 1, s.MHOSSZ + 6);
  for (;;) {
    p.window.clear();
    for (int n = 2; n <= L; ++n) {
      std::string label = item_number_text(n - 1) + std::string(" - Bérszámfejtés "_cp) + s.TPELK[n - 1];
      p.menu.place(2 * n - 3, 3, fit_label(label, s.MHOSSZ));
    }
    place_back_item(p, s);
    choice = p.menu.choose(choice);
    if (*choice < 1 || *choice > L - 1) return;
    A = payroll_batch_path(s.TPELK[*choice]);
    if (p.files.file_exists(A)) {
      run_command(p, A);
    } else {
      alert_not_found(p, A);
    }
  }
}

}  // namespace launcher
