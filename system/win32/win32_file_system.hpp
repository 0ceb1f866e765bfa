// The launcher's file system on Windows: the system's own directory search,
// given each path unchanged, and the process's current directory.
#pragma once

#include "file_system.hpp"

namespace sys {

class Win32FileSystem : public FileSystem {
 public:
  bool file_exists(std::string_view path) override;
  std::vector<std::string> list_files(std::string_view pattern) override;
  void change_dir(std::string_view path) override;
  char drive_letter() override;
};

}  // namespace sys
