// The program-wide tables and values that the launcher's routines share.
#pragma once

#include <string>
#include <vector>

namespace launcher {

struct MenuEntry {
  std::string label;    // code page 852
  std::string command;  // a batch file path, a sub-menu marker, or empty
  bool operator==(const MenuEntry&) const = default;
};

struct LauncherState {
  std::vector<MenuEntry> TPROG;     // the main-menu entries
  std::vector<std::string> TPELK;   // payroll years, four bytes, newest first
  std::vector<std::string> TMORSA;  // tax-data years, two digits, newest first
  int MHOSSZ = 0;                   // the menu width in bytes
};

}  // namespace launcher
