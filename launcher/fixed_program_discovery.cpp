/*
 * Adds a main-menu entry for each fixed program whose batch file and executable both exist,
 * keeping the table's order. Each entry's command is that program's batch path.
 */
#include <array>

#include "routines.hpp"
#include "texts.hpp"

namespace launcher {
namespace {

using namespace cp852::literals;

// The two probe paths are checked with file_exists; label and command become the MenuEntry.
struct FixedProgram {
  std::string_view batch_probe;
  std::string_view executable_probe;
  std::string_view label;
  std::string_view command;
};

constexpr std::array<FixedProgram, 7> kFixedPrograms{{
    {"\\falvoni.bat"_cp, "\\falvoni\\torbine.exe"_cp, "Kettős könyvelés"_cp, "\\FALVONI.BAT"_cp},
    {"\\gamelto.bat"_cp, "\\gamelto\\sinduvar.exe"_cp, "Egyszeres könyvelés"_cp, "\\GAMELTO.BAT"_cp},
    {"\\bolmec.bat"_cp, "\\bolmec\\kustrel.exe"_cp, "Tárgyi eszköz"_cp, "\\BOLMEC.BAT"_cp},
    {"\\wendolar.bat"_cp, "\\wendolar\\wendolar.exe"_cp, "Házipénztár"_cp, "\\WENDOLAR.BAT"_cp},
    {"\\nerpo.bat"_cp, "\\nerpo\\lisnak.exe"_cp, "Számlázás"_cp, "\\NERPO.BAT"_cp},
    {"\\crombith.bat"_cp, "\\crombith\\crombith.exe"_cp, "Felvásárlási jegy"_cp, "\\CROMBITH.BAT"_cp},
    {"\\zodi.bat"_cp, "\\zodi\\yamph.exe"_cp, "Útnyilvántartás"_cp, "\\ZODI.BAT"_cp},
}};

}  // namespace

void discover_fixed_programs(Platform& p, LauncherState& s) {
  for (const FixedProgram& row : kFixedPrograms) {
    // Both probes must exist, so a batch file without its executable adds nothing.
    if (p.files.file_exists(row.batch_probe) && p.files.file_exists(row.executable_probe))
      s.TPROG.push_back(MenuEntry{std::string(row.label), std::string(row.command)});
  }
}

}  // namespace launcher
