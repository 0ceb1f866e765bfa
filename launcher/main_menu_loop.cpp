#include <optional>

#include "labels.hpp"
#include "routines.hpp"
#include "texts.hpp"

namespace launcher {

void run_main_menu_loop(Platform& p, const LauncherState& s) {
  const int n = static_cast<int>(s.TPROG.size());
  std::optional<int> M;  // the entry chosen last; none before the first choice
  for (;;) {
    p.window.set_size(2 * n + 1, s.MHOSSZ + 6);
    p.window.clear();
    for (int I = 1; I <= n; ++I) p.menu.place(2 * I - 1, 3, fit_label(s.TPROG[I - 1].label, s.MHOSSZ));
    M = p.menu.choose(M);
    if (*M == 0 || *M == n) break;
    const std::string& A = s.TPROG[*M - 1].command;
    if (cp852::begins_with(A, texts::kPayrollMarker)) {
      REGIBER(p, s);
    } else if (cp852::begins_with(A, texts::kTaxDataMarker)) {
      REGIMOR(p, s);
    } else {
      if (cp852::begins_with(A, texts::kTaxDataCommandStart)) p.files.change_dir(std::string_view(A).substr(0, 8));
      run_command(p, A);
    }
  }
  end_process();
}

void run_command(Platform& p, std::string_view command) {
  p.window.run_child([&] { return p.interpreter.start(command); });
}

}  // namespace launcher
