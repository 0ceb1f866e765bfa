/*
 * Keeps the fake drive as a flat list of entries, each with its upper-cased directory and its name
 * as added. Each query is answered by scanning that list. Directories compare exactly and names go
 * through the Windows wildcard rules, so file_exists and list_files accept patterns.
 */
#include "fake_file_system.hpp"

#include <algorithm>

#include "cp852.hpp"
#include "wildcard.hpp"

namespace doubles {
namespace {

// Splits at the last backslash and upper-cases only the directory. "\pelk\a.exe" gives "\PELK" and
// "a.exe", "\a.bat" gives the root, and a text with no backslash is put at the root.
std::pair<std::string, std::string> split_path(std::string_view path) {
  const auto sep = path.rfind('\\');
  if (sep == std::string_view::npos) return {"\\", std::string(path)};
  const std::string_view dir = sep == 0 ? std::string_view("\\") : path.substr(0, sep);
  return {cp852::upper(dir), std::string(path.substr(sep + 1))};
}

std::string normalize_dir(std::string_view path) {
  std::string dir = cp852::upper(path);
  while (dir.size() > 1 && dir.back() == '\\') dir.pop_back();
  return dir;
}

}  // namespace

void FakeFileSystem::add(std::string_view path, Kind kind) {
  auto [dir, name] = split_path(path);
  entries_.push_back(Entry{dir, name, kind});
}

void FakeFileSystem::add_files(std::initializer_list<std::string_view> paths) {
  for (auto p : paths) add(p);
}

void FakeFileSystem::remove(std::string_view path) {
  auto [dir, name] = split_path(path);
  std::erase_if(entries_, [&](const Entry& e) { return e.dir == dir && cp852::upper(e.name) == cp852::upper(name); });
}

bool FakeFileSystem::file_exists(std::string_view path) {
  calls.push_back("exists " + std::string(path));
  auto [dir, pattern] = split_path(path);
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.kind == Kind::File && e.dir == dir && sys::wildcard_match(pattern, e.name);
  });
}

std::vector<std::string> FakeFileSystem::list_files(std::string_view pattern) {
  calls.push_back("list " + std::string(pattern));
  auto [dir, name_pattern] = split_path(pattern);
  std::vector<std::string> names;
  for (const Entry& e : entries_)
    if (e.kind == Kind::File && e.dir == dir && sys::wildcard_match(name_pattern, e.name)) names.push_back(e.name);
  return names;
}

bool FakeFileSystem::dir_exists(const std::string& upper_dir) const {
  if (upper_dir == "\\") return true;
  auto [parent, name] = split_path(upper_dir);
  for (const Entry& e : entries_) {
    if (e.kind == Kind::Dir && e.dir == parent && cp852::upper(e.name) == name) return true;
    // A directory also exists when an entry lies in or below it: adding "\a\b\f.exe" makes "\A"
    // and "\A\B" exist.
    if (e.dir == upper_dir || e.dir.rfind(upper_dir + "\\", 0) == 0) return true;
  }
  return false;
}

void FakeFileSystem::change_dir(std::string_view path) {
  calls.push_back("cd " + std::string(path));
  const std::string dir = normalize_dir(path);
  // Only an absolute path to an existing directory changes cwd; anything else is ignored without
  // error.
  if (!dir.empty() && dir[0] == '\\' && dir_exists(dir)) cwd = dir;
}

}  // namespace doubles
