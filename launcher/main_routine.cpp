#include "program_end.hpp"
#include "routines.hpp"

namespace launcher {
namespace {

// The discoveries see the drive as it is at start-up, so a directory that
// many probes look into is read once for all of them; the tests of the
// sub-menus afterwards see it as it is then.
class DriveAsAtStartUp {
 public:
  explicit DriveAsAtStartUp(sys::FileSystem& files) : files_(files) { files_.keep_directory_indexes(true); }
  ~DriveAsAtStartUp() { files_.keep_directory_indexes(false); }
  DriveAsAtStartUp(const DriveAsAtStartUp&) = delete;
  DriveAsAtStartUp& operator=(const DriveAsAtStartUp&) = delete;

 private:
  sys::FileSystem& files_;
};

}  // namespace

void MAIN(Platform& p) {
  LauncherState s;
  start_up(p, s);
  {
    const DriveAsAtStartUp drive(p.files);
    discover_payroll_years(p, s);
    discover_tax_data_years(p, s);
    discover_fixed_programs(p, s);
  }
  complete_main_menu_table(p, s);
  main_menu_loop(p, s);
}

void end_process() { throw program::End{0}; }

}  // namespace launcher
