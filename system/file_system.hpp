// The file system as the launcher sees it: paths and names are code page 852
// texts; a path that begins with a backslash starts at the root of the
// current drive.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sys {

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Whether a plain file (no directory, not hidden, not system) matches the
  // path, wildcards and letter case by the operating system's rules. Only the
  // named directory is searched; any failure gives false.
  virtual bool file_exists(std::string_view path) = 0;
  // The names (without directory) of the plain files that match, as stored,
  // in the order the operating system returns them; empty on any failure.
  virtual std::vector<std::string> list_files(std::string_view pattern) = 0;
  // Changes the current directory; a failure changes and shows nothing.
  virtual void change_dir(std::string_view path) = 0;
  // The drive of the current directory as one upper-case letter.
  virtual char drive_letter() = 0;
  // While on, the lookups may take the drive as unchanged, so that the many
  // probes of start-up read each directory at most once; off, every lookup
  // sees the drive as it is then. A file system whose own search ignores
  // letter case needs to keep nothing.
  virtual void keep_directory_indexes(bool on) { (void)on; }
};

}  // namespace sys
