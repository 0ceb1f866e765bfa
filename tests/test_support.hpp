// Fakes of the layers below the launcher, and a harness that runs its
// routines over the headless text window.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "command_interpreter.hpp"
#include "cp852.hpp"
#include "file_system.hpp"
#include "headless_backend.hpp"
#include "light_bar_menu.hpp"
#include "platform.hpp"
#include "routines.hpp"
#include "state.hpp"
#include "text_window.hpp"

namespace testing_support {

// An in-memory drive. Paths are code page 852 texts from the root, such as
// "\\pelk\\pelk19.exe"; letter case is ignored and wildcards follow Windows'
// rules. Every call is recorded.
class FakeFileSystem : public sys::FileSystem {
 public:
  enum class Kind { File, Hidden, System, Dir };

  void add(std::string_view path, Kind kind = Kind::File);
  void add_files(std::initializer_list<std::string_view> paths);
  void remove(std::string_view path);

  bool file_exists(std::string_view path) override;
  std::vector<std::string> list_files(std::string_view pattern) override;
  void change_dir(std::string_view path) override;
  char drive_letter() override { return letter; }
  void keep_directory_indexes(bool on) override { calls.push_back(on ? "keep indexes" : "drop indexes"); }

  char letter = 'C';
  std::string cwd = "\\";
  // "exists <path>", "list <pattern>", "cd <path>", "keep indexes", "drop indexes"
  std::vector<std::string> calls;

 private:
  struct Entry {
    std::string dir;   // upper-cased directory, "\\" for the root
    std::string name;  // as stored
    Kind kind;
  };
  bool dir_exists(const std::string& upper_dir) const;
  std::vector<Entry> entries_;  // in the order added, which is the listing order
};

// Records every command with the current directory it ran in.
class RecordingInterpreter : public sys::CommandInterpreter {
 public:
  explicit RecordingInterpreter(FakeFileSystem& files) : files_(files) {}
  // Records the run and gives a child that is over at once; nothing when
  // no interpreter is `present`.
  std::optional<program::ChildProcess> start(std::string_view command) override;

  struct Run {
    std::string command;
    std::string cwd;
  };
  bool present = true;
  std::vector<Run> runs;
  // What the command does, if anything: called as it runs.
  std::function<void(std::string_view command)> effect;

 private:
  FakeFileSystem& files_;
};

struct Harness {
  textui::HeadlessBackend backend;
  textui::TextWindow window{backend};
  textui::LightBarMenu menu{window};
  FakeFileSystem files;
  RecordingInterpreter interpreter{files};
  launcher::Platform platform{window, menu, files, interpreter};

  // Runs MAIN and gives the exit status it ends with.
  int run_main();
  // The state after the discovery phases and the table (no menu loop).
  launcher::LauncherState discover();

  void keys(std::initializer_list<textui::Key> ks) { backend.push_keys(ks); }
  void chars(std::string_view cs) { backend.push_chars(cs); }
  void click(int row, int col) {
    backend.push(textui::Event::mouse(textui::MouseAction::Press, textui::MouseButton::Left, row, col));
  }
  void double_click(int row, int col) {
    backend.push(textui::Event::mouse(textui::MouseAction::DoubleClick, textui::MouseButton::Left, row, col));
  }
  std::vector<std::string> commands() const;
};

// The row of the grid where the cell has the given attribute from column 3 on
// (the light bar), or -1.
int highlighted_row(const textui::Grid& grid, textui::Attr enhanced = 0x30);
// A UTF-8 text as code page 852.
std::string cp(std::string_view utf8);

}  // namespace testing_support
