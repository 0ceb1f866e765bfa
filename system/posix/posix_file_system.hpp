// The launcher's file system on POSIX. The drive is the mounted file system
// that holds the directory the program started in; a path that begins with a
// backslash is resolved from its mount point, every component matched with
// letter case ignored. Names on disk are UTF-8. Of names that differ only in
// letter case, one stands for them all, by one rule for every lookup,
// listing and change of directory (before_in_character_order).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "directory_index.hpp"
#include "file_system.hpp"

namespace sys {

class PosixFileSystem : public FileSystem {
 public:
  // The drive root is taken from the mount table for the current directory.
  PosixFileSystem();
  // The drive root given as a POSIX directory.
  explicit PosixFileSystem(std::string drive_root);

  bool file_exists(std::string_view path) override;
  // While on, a directory read for a lookup that its name in capitals did
  // not answer is kept as an index of its names, for every later lookup in
  // it; turned off, the kept ones are dropped.
  void keep_directory_indexes(bool on) override;
  std::vector<std::string> list_files(std::string_view pattern) override;
  void change_dir(std::string_view path) override;
  char drive_letter() override { return 'A'; }

  const std::string& drive_root() const { return root_; }

 private:
  struct Split {
    std::string dir;      // the resolved POSIX directory
    std::string pattern;  // the last component, code page 852
  };
  std::optional<std::string> resolve_dir(std::string_view path);
  // Whether the entry at a full path (its name on disk given too) is of the
  // kind that a lookup wants.
  using EntryKind = bool (*)(const std::string& full, std::string_view on_disk);
  // The full path of the entry of `dir` that stands for `name` (no
  // wildcards; letter case ignored, and of several names that differ only
  // in it the first in character order), when it is of `kind`; none when no
  // Windows drive could hold the name.
  std::optional<std::string> find_entry(const std::string& dir, const std::string& name, EntryKind kind);
  // The subdirectory of `dir` that stands for `component`.
  std::optional<std::string> find_subdir(const std::string& dir, const std::string& component);
  // The index of `dir`: the kept one, else read now (and kept while keeping);
  // none for a directory that cannot be read.
  std::shared_ptr<const DirectoryIndex> index_of(const std::string& dir);
  // Whether an index of `dir` is kept, which then answers every lookup.
  bool kept(const std::string& dir) const;
  std::optional<Split> split(std::string_view path);
  // Calls `found` with every plain file of the directory that matches the
  // pattern (its code page 852 name, in the order the directory gives them;
  // names that no Windows drive could hold, and those that another name
  // stands for, are left out); stops when it
  // returns false. Reads that one directory only, unless it is kept.
  template <typename F>
  void scan(const Split& where, F found);

  std::string root_;
  bool keep_ = false;
  std::unordered_map<std::string, std::shared_ptr<const DirectoryIndex>> kept_;
};

// Whether the entry at `full` (a POSIX path) is a plain file: a regular file
// that is neither hidden (a leading dot, or the DOS hidden attribute) nor a
// system file (the DOS system attribute) as user.DOSATTRIB records them.
bool is_plain_file(const std::string& full, std::string_view name);
// The DOS attribute bits of a user.DOSATTRIB value such as "0x2".
unsigned parse_dos_attributes(std::string_view value);

}  // namespace sys
