/*
 * Builds the yearly batch paths from year texts and cuts the tax-data year directory back out of
 * such a path by a fixed length.
 */
#include "year_paths.hpp"

#include "texts.hpp"

namespace launcher {
namespace {

// "\MORSA" and the two-digit year text.
constexpr std::size_t kTaxDataYearDirLength = texts::kTaxDataCommandStart.size() + 2;

}  // namespace

std::string payroll_batch_path(std::string_view year) {
  // Only the year's last two bytes are used: "2023" gives "\QZ23.BAT", and a shorter year is used
  // whole.
  return "\\QZ" + std::string(year.substr(year.size() >= 2 ? year.size() - 2 : 0)) + ".BAT";
}

std::string tax_data_batch_path(std::string_view yy) {
  const std::string dir = std::string(texts::kTaxDataCommandStart) + std::string(yy);
  // The directory appears twice, so "22" gives "\MORSA22\MORSA22.BAT".
  return dir + dir + ".BAT";
}

// The result is eight bytes, "\MORSA22" for that path; a shorter path is returned whole.
std::string_view tax_data_year_dir(std::string_view batch_path) { return batch_path.substr(0, kTaxDataYearDirLength); }

std::string_view tax_data_year_dir_with_backslash(std::string_view batch_path) {
  return batch_path.substr(0, kTaxDataYearDirLength + 1);
}

}  // namespace launcher
