#include "program_end.hpp"
#include "routines.hpp"

namespace launcher {

void MAIN(Platform& p) {
  LauncherState s;
  start_up(p, s);
  discover_payroll_years(p, s);
  discover_tax_data_years(p, s);
  discover_fixed_programs(p, s);
  complete_main_menu_table(p, s);
  run_main_menu_loop(p, s);
}

void end_process() { throw program::End{0}; }

}  // namespace launcher
