/*
 * Lists the payroll executables, turns each name into a four-digit year, and keeps the six newest.
 * It then adds up to two main-menu entries: the newest year, run directly, and, when there are
 * more years, one that opens the payroll sub-menu.
 */
#include "labels.hpp"
#include "routines.hpp"
#include "texts.hpp"
#include "year_paths.hpp"

namespace launcher {
namespace {

// Stable, newest first: an element moves before one that preceded it only
// when its upper-cased text is greater.
void sort_newest_first(std::vector<std::string>& years) {
  for (std::size_t i = 1; i < years.size(); ++i) {
    std::string year = std::move(years[i]);
    const std::string key = cp852::upper(year);
    std::size_t j = i;
    while (j > 0 && cp852::compare(key, cp852::upper(years[j - 1])) > 0) {
      years[j] = std::move(years[j - 1]);
      --j;
    }
    years[j] = std::move(year);
  }
}

}  // namespace

void discover_payroll_years(Platform& p, LauncherState& s) {
  s.TPELK = p.files.list_files(texts::kPayrollListing);
  for (std::string& element : s.TPELK) {
    const std::string A = element.size() > 4 ? element.substr(4, 2) : std::string();
    // Bytes 4 and 5 of the name are the year; a year comparing at or below "59" gets "20" and any
    // other gets "19". A name of four bytes or fewer gives an empty A, which compares below "59"
    // and becomes "20".
    element = (cp852::compare(A, "59") <= 0 ? "20" : "19") + A;
  }
  sort_newest_first(s.TPELK);
  if (s.TPELK.size() > 6) s.TPELK.resize(6);

  if (s.TPELK.empty()) return;
  // Without a payroll batch file no entry is added, though TPELK stays filled.
  if (!p.files.file_exists(texts::kPayrollBatchProbe)) return;
  const std::string& newest = s.TPELK.front();
  s.TPROG.push_back(MenuEntry{std::string(texts::kPayrollLabel) + newest,
                              payroll_batch_path(newest)});
  if (s.TPELK.size() >= 2)
    s.TPROG.push_back(MenuEntry{std::string(texts::kPayrollLabel) + s.TPELK.back(), std::string(texts::kPayrollMarker)});
  // start_up cleared TPROG and this discovery runs first, so index 1 is the sub-menu entry just
  // pushed. With at least three years its label spans from the oldest year to the second newest.
  if (s.TPELK.size() >= 3) s.TPROG[1].label += "-" + s.TPELK[1];
}

}  // namespace launcher
