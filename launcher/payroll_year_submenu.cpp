#include <optional>

#include "alert_box.hpp"
#include "labels.hpp"
#include "routines.hpp"
#include "texts.hpp"

namespace launcher {
namespace {

using namespace cp852::literals;

// The batch file of a year: "\QZ", the year text's last two bytes, ".BAT".
std::string payroll_batch(const std::string& year) {
  return "\\QZ" + year.substr(year.size() >= 2 ? year.size() - 2 : 0) + ".BAT";
}

}  // namespace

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
    p.menu.place(p.window.cursor_row() + 2, 3, fit_label(texts::kBackLabel, s.MHOSSZ));
    choice = p.menu.choose(choice);
    if (*choice < 1 || *choice > L - 1) return;
    A = payroll_batch(s.TPELK[*choice]);
    if (p.files.file_exists(A)) {
      run_command(p, A);
    } else {
      std::string message(1, p.files.drive_letter());
      message += ":" + A + std::string(texts::kNotFound);
      textui::show_alert(p.window, message);
    }
  }
}

}  // namespace launcher
