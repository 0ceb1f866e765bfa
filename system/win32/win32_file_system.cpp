#include "win32_file_system.hpp"

#include <windows.h>

#include "cp852_wide.hpp"
#include "file_system_rules.hpp"

namespace sys {
namespace {

// Calls `found` with the code page 852 name of every plain file that the
// system's search for `pattern` finds, until it returns false. A name that
// the code page cannot spell is left out as if absent.
template <typename F>
void search(std::string_view pattern, F found) {
  if (pattern.empty()) return;
  WIN32_FIND_DATAW data;
  HANDLE h = FindFirstFileW(cp852::to_wide(pattern).c_str(), &data);
  if (h == INVALID_HANDLE_VALUE) return;
  do {
    if (!win32::is_plain_file(data.dwFileAttributes)) continue;
    const auto name = cp852::from_wide_exact(data.cFileName);
    if (name && !found(*name)) break;
  } while (FindNextFileW(h, &data));
  FindClose(h);
}

}  // namespace

bool Win32FileSystem::file_exists(std::string_view path) {
  bool any = false;
  search(path, [&](const std::string&) {
    any = true;
    return false;
  });
  return any;
}

std::vector<std::string> Win32FileSystem::list_files(std::string_view pattern) {
  std::vector<std::string> names;
  search(pattern, [&](const std::string& name) {
    names.push_back(name);
    return true;
  });
  return names;
}

void Win32FileSystem::change_dir(std::string_view path) {
  if (path.empty()) return;
  SetCurrentDirectoryW(cp852::to_wide(path).c_str());
}

char Win32FileSystem::drive_letter() {
  std::wstring dir(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetCurrentDirectoryW(static_cast<DWORD>(dir.size()), dir.data());
    if (n == 0) return 'A';
    if (n < dir.size()) {
      dir.resize(n);
      return win32::drive_letter_of(dir);
    }
    dir.resize(n);
  }
}

}  // namespace sys
