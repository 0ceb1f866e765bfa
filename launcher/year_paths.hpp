// The paths of the yearly programs' batch files and directories, from the
// root of the current drive.
#pragma once

#include <string>
#include <string_view>

namespace launcher {

// A payroll year's batch file: "\QZ", the year text's last two bytes, ".BAT".
std::string payroll_batch_path(std::string_view year);

// A tax-data year's batch file: "\MORSA" yy "\MORSA" yy ".BAT" (20 bytes).
std::string tax_data_batch_path(std::string_view yy);
// Its year directory: the first 8 bytes of that path, "\MORSA" yy; and the
// same with its trailing backslash, "\MORSA" yy "\".
std::string_view tax_data_year_dir(std::string_view batch_path);
std::string_view tax_data_year_dir_with_backslash(std::string_view batch_path);

}  // namespace launcher
