/*
 * Probes the tax-data years 12 to 59 for both their executable and their batch file, and orders
 * the years found newest first. It then adds the same pair of entries as the payroll discovery:
 * the newest year, run directly, and a sub-menu entry for the rest.
 */
#include <algorithm>

#include "routines.hpp"
#include "texts.hpp"
#include "year_paths.hpp"

namespace launcher {

void discover_tax_data_years(Platform& p, LauncherState& s) {
  s.TMORSA.clear();
  for (int I = 12; I <= 59; ++I) {
    const std::string A = std::to_string(I);
    if (!p.files.file_exists("\\morsa" + A + "\\drenul" + A + ".exe")) continue;
    if (!p.files.file_exists("\\morsa" + A + "\\morsa" + A + ".bat")) continue;
    s.TMORSA.push_back(A);
  }
  std::stable_sort(s.TMORSA.begin(), s.TMORSA.end(),
                   [](const std::string& a, const std::string& b) { return cp852::compare(a, b) > 0; });
  if (s.TMORSA.empty()) return;
  const std::string A = s.TMORSA.front();
  s.TPROG.push_back(MenuEntry{std::string(texts::kTaxDataLabel) + A, tax_data_batch_path(A)});
  if (s.TMORSA.size() >= 2)
    s.TPROG.push_back(MenuEntry{std::string(texts::kTaxDataLabel) + s.TMORSA.back(), std::string(texts::kTaxDataMarker)});
  // The sub-menu entry is the last one pushed; with years 22, 21 and 12 its label ends in
  // "2012-2022".
  if (s.TMORSA.size() >= 3) s.TPROG.back().label += "-20" + s.TMORSA[1];
}

}  // namespace launcher
