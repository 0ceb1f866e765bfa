/*
 * Reads one directory's names into a single packed code page 852 string and answers lookups that
 * ignore letter case through an open-addressing hash table. The table is built on the first lookup
 * by name, not at read time. read keeps only the names that append_drive_name accepts and records
 * where each one ends. entry walks one probe chain and, among names equal apart from letter case,
 * picks the first in character order.
 */
#include "directory_index.hpp"

#include <dirent.h>

#include <memory>

#include "cp852.hpp"
#include "file_names.hpp"

namespace sys {
namespace {

struct DirCloser {
  void operator()(DIR* d) const { closedir(d); }
};

// FNV-1a over the upper-cased bytes.
std::size_t hash_ignoring_case(std::string_view name) {
  std::uint64_t h = 1469598103934665603ULL;
  for (char c : name) {
    h ^= cp852::upper(static_cast<std::uint8_t>(c));
    h *= 1099511628211ULL;
  }
  return static_cast<std::size_t>(h);
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (cp852::upper(static_cast<std::uint8_t>(a[i])) != cp852::upper(static_cast<std::uint8_t>(b[i]))) return false;
  return true;
}

}  // namespace

std::optional<DirectoryIndex> DirectoryIndex::read(const std::string& dir) {
  std::unique_ptr<DIR, DirCloser> d(opendir(dir.c_str()));
  if (!d) return std::nullopt;
  DirectoryIndex index;
  while (dirent* e = readdir(d.get())) {
    const std::string_view on_disk = e->d_name;
    if (on_disk == "." || on_disk == "..") continue;
    // A rejected name leaves names_ unchanged and pushes no end, so name numbers stay dense.
    if (append_drive_name(index.names_, on_disk))
      index.ends_.push_back(static_cast<std::uint32_t>(index.names_.size()));
  }
  return index;
}

void DirectoryIndex::build_lookup() const {
  // The table is a power of two, at least twice the name count. Example: 10 names need 20 slots,
  // so 16 doubles to 32. At least half the slots stay free, so every probe chain ends, and slots -
  // 1 serves as the modulo mask.
  std::size_t slots = 16;
  while (slots < 2 * size()) slots *= 2;
  slots_.assign(slots, 0);
  for (std::size_t i = 0; i < size(); ++i) {
    std::size_t s = hash_ignoring_case(name(i)) & (slots - 1);
    while (slots_[s] != 0) s = (s + 1) & (slots - 1);
    slots_[s] = static_cast<std::uint32_t>(i + 1);
  }
}

std::optional<std::string_view> DirectoryIndex::entry(std::string_view wanted) const {
  if (slots_.empty()) build_lookup();
  std::optional<std::string_view> first;
  const std::size_t mask = slots_.size() - 1;
  // Names equal apart from letter case have the same upper-cased hash, so all of them lie on this
  // chain, which ends at the first free slot. With no names, the 16 empty slots give none at once.
  for (std::size_t s = hash_ignoring_case(wanted) & mask; slots_[s] != 0; s = (s + 1) & mask) {
    const std::string_view candidate = name(slots_[s] - 1);
    if (equal_ignoring_case(candidate, wanted) && (!first || before_in_character_order(candidate, *first)))
      first = candidate;
  }
  return first;
}

}  // namespace sys
