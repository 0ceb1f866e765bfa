// The names of one directory as the launcher sees them, read once: in the
// order the directory gives them, and by name with letter case ignored. A
// name on disk is the UTF-8 of its code page 852 text, exactly, so only
// that text is kept.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sys {

class DirectoryIndex {
 public:
  // Reads the directory `dir` (a POSIX path); nothing when it cannot be
  // read. Names that no Windows drive could hold are left out.
  static std::optional<DirectoryIndex> read(const std::string& dir);

  std::size_t size() const { return ends_.size(); }
  // Name number `i`, in code page 852 as stored.
  std::string_view name(std::size_t i) const {
    const std::uint32_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(names_).substr(begin, ends_[i] - begin);
  }
  // The name that stands for `name` with letter case ignored: of several
  // (on a file system that tells letter case apart), the first in character
  // order (before_in_character_order).
  std::optional<std::string_view> entry(std::string_view name) const;

 private:
  void build_lookup() const;

  std::string names_;                // every name, one after another
  std::vector<std::uint32_t> ends_;  // where each name ends in names_
  // Open addressing by the upper-cased name's hash: name number + 1, 0 for a
  // free slot. Built at the first lookup by name.
  mutable std::vector<std::uint32_t> slots_;
};

}  // namespace sys
