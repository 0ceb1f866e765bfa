// The launcher's routines: MAIN with its phases, and the two year sub-menus.
#pragma once

#include <string_view>

#include "platform.hpp"
#include "state.hpp"

namespace launcher {

// The entry routine: runs every phase once; the program ends inside it.
[[noreturn]] void MAIN(Platform& p);

void start_up(Platform& p, LauncherState& s);
void discover_payroll_years(Platform& p, LauncherState& s);
void discover_tax_data_years(Platform& p, LauncherState& s);
void discover_fixed_programs(Platform& p, LauncherState& s);
void complete_main_menu_table(Platform& p, LauncherState& s);
[[noreturn]] void main_menu_loop(Platform& p, const LauncherState& s);

// The payroll and the tax-data year sub-menus.
void REGIBER(Platform& p, const LauncherState& s);
void REGIMOR(Platform& p, const LauncherState& s);

// Hands the command to the interpreter and waits until it has ended.
void call_interpreter(Platform& p, std::string_view command);
// The sub-menus' way back, "0 - Vissza", two rows below the item placed last.
void place_back_item(Platform& p, const LauncherState& s);
// The sub-menus' alert for a year's missing batch file `A`.
void alert_not_found(Platform& p, std::string_view A);
[[noreturn]] void end_process();

}  // namespace launcher
