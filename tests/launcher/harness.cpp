/*
 * Runs MAIN until it ends, runs the start-up and discovery phases in the launcher's order without
 * entering the menu loop, and lists the commands the recording interpreter received.
 */
#include "harness.hpp"

#include "program_end.hpp"

namespace testing_support {

int Harness::status_of_main() {
  try {
    launcher::MAIN(platform);
  } catch (const program::End& end) {
    // MAIN ends by throwing program::End, and its status becomes the result.
    return end.status;
  }
}

launcher::LauncherState Harness::discover() {
  launcher::LauncherState s;
  launcher::start_up(platform, s);
  launcher::discover_payroll_years(platform, s);
  launcher::discover_tax_data_years(platform, s);
  launcher::discover_fixed_programs(platform, s);
  launcher::complete_main_menu_table(platform, s);
  return s;
}

std::vector<std::string> Harness::commands() const {
  std::vector<std::string> out;
  for (const auto& r : interpreter.runs) out.push_back(r.command);
  return out;
}

}  // namespace testing_support
