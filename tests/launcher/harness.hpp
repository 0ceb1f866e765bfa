// Runs the launcher's routines over the test doubles: the headless text
// window, an in-memory drive and a recording interpreter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cp852.hpp"
#include "fake_file_system.hpp"
#include "headless_screen.hpp"
#include "platform.hpp"
#include "recording_interpreter.hpp"
#include "routines.hpp"
#include "state.hpp"

namespace testing_support {

using doubles::highlighted_row;

struct Harness : doubles::HeadlessScreen {
  doubles::FakeFileSystem files;
  doubles::RecordingInterpreter interpreter{files};
  launcher::Platform platform{window, menu, files, interpreter};

  // Runs MAIN and gives the exit status it ends with.
  int status_of_main();
  // The state after the discovery phases and the table (no menu loop).
  launcher::LauncherState discover();

  std::vector<std::string> commands() const;
};

}  // namespace testing_support
