// A test double of the file system: an in-memory drive whose every call is
// recorded.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "file_system.hpp"

namespace doubles {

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

}  // namespace doubles
