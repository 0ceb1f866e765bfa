/*
 * Implements the launcher's file system over POSIX directories. A path is split into a directory
 * part and a last component. The directory part is resolved from the drive root or the current
 * directory, one component at a time, with letter case ignored. The last component is either a
 * wildcard pattern, which is scanned, or a single name, which is looked up. Lookups try the name
 * in capitals first and otherwise fall back to a DirectoryIndex, which index_of reads fresh or
 * takes from kept_ while keeping is on. Entries are filtered to plain files by stat, a leading dot
 * and user.DOSATTRIB bits, and each public call turns an exception into a failure result.
 */
#include "posix_file_system.hpp"

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <memory>

#include "cp852.hpp"
#include "directory_index.hpp"
#include "drive_root.hpp"
#include "file_names.hpp"
#include "wildcard.hpp"

namespace sys {
namespace {

constexpr unsigned kDosHidden = 0x2;
constexpr unsigned kDosSystem = 0x4;

std::string join(const std::string& dir, const std::string& name) {
  if (!dir.empty() && dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

// The directory above `dir`, never above `root`.
std::string parent_of(const std::string& dir, const std::string& root) {
  // At the root itself, .. stays put, so a path never leaves the drive.
  if (dir == root) return dir;
  const auto slash = dir.rfind('/');
  if (slash == std::string::npos || slash == 0) return "/";
  return dir.substr(0, slash);
}

bool is_dir(const std::string& full) {
  struct stat st {};
  return stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool is_separator(char c) { return c == '\\' || c == '/'; }

// The components of a path, split at backslashes and slashes.
std::vector<std::string> components(std::string_view path) {
  // A leading separator gives an empty first component and doubled separators give empty ones,
  // which resolve_dir skips. Example: \A\B gives "", A, B.
  std::vector<std::string> out;
  std::string cur;
  for (char c : path) {
    if (is_separator(c)) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

// A path handed over as text ends at its first NUL, as the operating system
// would read it.
std::string_view up_to_nul(std::string_view path) { return path.substr(0, path.find('\0')); }

bool entry_there(const std::string& full) {
  struct stat st {};
  return lstat(full.c_str(), &st) == 0;
}

// The DOS attributes that Wine and Samba record for a file, 0 when none.
unsigned dos_attributes(const std::string& full) {
  static constexpr const char* kName = "user.DOSATTRIB";
  std::array<char, 256> small{};
  // The buffer holds a short value in one call; ERANGE means the value is longer.
  ssize_t len = getxattr(full.c_str(), kName, small.data(), small.size());
  if (len >= 0) return parse_dos_attributes(std::string_view(small.data(), static_cast<std::size_t>(len)));
  if (errno != ERANGE) return 0;
  // A longer value: the text is what comes before its first NUL.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const ssize_t size = getxattr(full.c_str(), kName, nullptr, 0);
    if (size <= 0) return 0;
    std::string value(static_cast<std::size_t>(size), '\0');
    len = getxattr(full.c_str(), kName, value.data(), value.size());
    if (len >= 0) return parse_dos_attributes(std::string_view(value.data(), static_cast<std::size_t>(len)));
    if (errno != ERANGE) return 0;
  }
  return 0;
}

}  // namespace

unsigned parse_dos_attributes(std::string_view value) {
  if (value.size() < 3 || value[0] != '0' || (value[1] != 'x' && value[1] != 'X')) return 0;
  // The attributes are 32 bits: of a longer text the last eight digits count.
  std::uint32_t bits = 0;
  for (std::size_t i = 2; i < value.size(); ++i) {
    const char c = value[i];
    unsigned digit = 0;
    if (c >= '0' && c <= '9')
      digit = static_cast<unsigned>(c - '0');
    else if (c >= 'a' && c <= 'f')
      digit = static_cast<unsigned>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
      digit = static_cast<unsigned>(c - 'A' + 10);
    else
      break;
    // Example: 0x100000002 keeps 0x00000002. Parsing stops at the first character that is not a
    // hex digit, a NUL included.
    bits = static_cast<std::uint32_t>(bits << 4) | digit;
  }
  return bits;
}

bool is_plain_file(const std::string& full, std::string_view name) {
  // A leading dot marks the file hidden before any stat or attribute read.
  if (!name.empty() && name[0] == '.') return false;
  struct stat st {};
  if (stat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return (dos_attributes(full) & (kDosHidden | kDosSystem)) == 0;
}

namespace {

std::string without_trailing_slashes(std::string root) {
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  return root.empty() ? std::string("/") : root;
}

}  // namespace

// When the current directory is unknown, the mount of "/" is taken.
PosixFileSystem::PosixFileSystem() : root_(without_trailing_slashes(drive_root_of(current_dir().value_or("/")))) {}

PosixFileSystem::PosixFileSystem(std::string drive_root) : root_(without_trailing_slashes(std::move(drive_root))) {}

std::optional<std::string> PosixFileSystem::resolve_dir(std::string_view path) {
  std::string dir;
  if (!path.empty() && is_separator(path[0])) {
    dir = root_;
  } else {
    auto cwd = current_dir();
    if (!cwd) return std::nullopt;
    dir = *cwd;
  }
  // "." and ".." are taken by the text of the path, before any lookup, and
  // never lead above the drive's root.
  std::vector<std::string> names;
  for (std::string& part : components(path)) {
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // A .. with no names queued climbs the resolved directory, never above root_; otherwise it
      // cancels the last queued name, so A\..\B looks up only B.
      if (names.empty())
        dir = parent_of(dir, root_);
      else
        names.pop_back();
      continue;
    }
    // A wildcard in a directory component makes the path unresolvable.
    if (has_wildcards(part)) return std::nullopt;
    names.push_back(std::move(part));
  }
  for (const std::string& name : names) {
    auto next = find_subdir(dir, name);
    if (!next) return std::nullopt;
    dir = std::move(*next);
  }
  return dir;
}

std::optional<PosixFileSystem::Split> PosixFileSystem::split(std::string_view path) {
  path = up_to_nul(path);
  const auto sep = path.find_last_of("\\/");
  std::string_view dir_part = sep == std::string_view::npos ? std::string_view{} : path.substr(0, sep + 1);
  std::string_view last = sep == std::string_view::npos ? path : path.substr(sep + 1);
  if (last.empty()) return std::nullopt;
  auto dir = resolve_dir(dir_part);
  if (!dir) return std::nullopt;
  return Split{*dir, std::string(last)};
}

void PosixFileSystem::keep_directory_indexes(bool on) {
  keep_ = on;
  // Dropping the indexes makes later lookups read the directories as they are then.
  if (!on) kept_.clear();
}

bool PosixFileSystem::kept(const std::string& dir) const {
  const auto it = kept_.find(dir);
  // A directory that failed to read is stored as null and does not count as kept, so find_entry
  // still tries the capitals path for it.
  return it != kept_.end() && it->second != nullptr;
}

std::shared_ptr<const DirectoryIndex> PosixFileSystem::index_of(const std::string& dir) {
  if (keep_)
    if (const auto it = kept_.find(dir); it != kept_.end()) return it->second;
  auto read = DirectoryIndex::read(dir);
  std::shared_ptr<const DirectoryIndex> index =
      read ? std::make_shared<const DirectoryIndex>(std::move(*read)) : nullptr;
  // A failed read is stored too, so that directory is not read again while keeping is on.
  if (keep_) kept_.emplace(dir, index);
  return index;
}

std::optional<std::string> PosixFileSystem::find_entry(const std::string& dir, const std::string& name,
                                                       EntryKind kind) {
  // A name with a forbidden byte cannot stand on the drive as the launcher sees it, so it fails
  // before any disk access.
  if (!windows_could_hold(name)) return std::nullopt;
  std::string on_disk;
  // The name in capitals comes first of all its spellings: when it is
  // there, it answers without a read of the directory.
  if (std::string capitals = cp852::to_utf8(cp852::upper(name)); !kept(dir) && entry_there(join(dir, capitals))) {
    on_disk = std::move(capitals);
  } else {
    const auto index = index_of(dir);
    if (!index) return std::nullopt;
    const auto stored = index->entry(name);
    if (!stored) return std::nullopt;
    on_disk = cp852::to_utf8(*stored);
  }
  std::string full = join(dir, on_disk);
  // An entry of the wrong kind gives none; no other spelling of the name is tried.
  if (!kind(full, on_disk)) return std::nullopt;
  return full;
}

std::optional<std::string> PosixFileSystem::find_subdir(const std::string& dir, const std::string& component) {
  return find_entry(dir, component, [](const std::string& full, std::string_view) { return is_dir(full); });
}

template <typename F>
void PosixFileSystem::scan(const Split& where, F found) {
  const auto index = index_of(where.dir);
  if (!index) return;
  const WildcardPattern pattern(where.pattern);
  for (std::size_t i = 0; i < index->size(); ++i) {
    const std::string_view name = index->name(i);
    // The entry check skips a name that an earlier spelling stands for. Example: of Morsa23 and
    // MORSA23, only MORSA23 is passed on.
    if (!pattern.matches(name) || index->entry(name) != name) continue;
    const std::string on_disk = cp852::to_utf8(name);
    if (!is_plain_file(join(where.dir, on_disk), on_disk)) continue;
    // When found returns false the scan stops; file_exists uses this to stop at the first match.
    if (!found(std::string(name))) return;
  }
}

bool PosixFileSystem::file_exists(std::string_view path) {
  try {
    auto where = split(path);
    if (!where) return false;
    // Wildcards need a scan of the directory, while a plain name takes one lookup.
    if (has_wildcards(where->pattern)) {
      bool any = false;
      scan(*where, [&](const std::string&) {
        any = true;
        return false;
      });
      return any;
    }
    return find_entry(where->dir, where->pattern, &is_plain_file).has_value();
  } catch (...) {
    return false;
  }
}

std::vector<std::string> PosixFileSystem::list_files(std::string_view pattern) {
  std::vector<std::string> names;
  try {
    auto where = split(pattern);
    if (!where) return names;
    scan(*where, [&](const std::string& name) {
      names.push_back(name);
      return true;
    });
  } catch (...) {
    // A failure partway drops the names already found, so the result is either complete or empty.
    names.clear();
  }
  return names;
}

void PosixFileSystem::change_dir(std::string_view path) {
  try {
    auto dir = resolve_dir(up_to_nul(path));
    // The chdir result is ignored: a failure leaves the current directory as it was.
    if (dir) (void)chdir(dir->c_str());
  } catch (...) {
  }
}

}  // namespace sys
