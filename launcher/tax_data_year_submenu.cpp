#include <optional>

#include "labels.hpp"
#include "routines.hpp"
#include "texts.hpp"

namespace launcher {

using namespace cp852::literals;

void REGIMOR(Platform& p, const LauncherState& s) {
  const int L = static_cast<int>(s.TMORSA.size());
  std::string A;
  std::optional<int> choice;
  p.window.set_size(2 * L + 1, s.MHOSSZ + 6);
  for (;;) {
    p.window.clear();
    for (int k = 1; k <= L - 1; ++k) {
      std::string label = item_number_text(k) + std::string(" - Szja adatsz. 20"_cp) + s.TMORSA[k];
      p.menu.place(2 * k - 1, 3, fit_label(label, s.MHOSSZ));
    }
    place_back_item(p, s);
    choice = p.menu.choose(choice);
    if (*choice < 1 || *choice > L - 1) return;
    const std::string& yy = s.TMORSA[*choice];
    A = "\\MORSA" + yy + "\\MORSA" + yy + ".BAT";
    if (p.files.file_exists(A)) {
      p.files.change_dir(std::string_view(A).substr(0, 9));
      run_command(p, A);
    } else {
      alert_not_found(p, A);
    }
  }
}

}  // namespace launcher
