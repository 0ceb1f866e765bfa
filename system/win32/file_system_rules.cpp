/*
 * Works out three things from values already read: which search entries count as files, which
 * drive a directory string names, and which directories a PATH value lists.
 */
#include "file_system_rules.hpp"

#include <windows.h>

namespace sys::win32 {

bool is_plain_file(std::uint32_t attributes) {
  return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
}

namespace {

bool is_letter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }
// Called only on letters, so the subtraction maps a–z onto A–Z and the cast loses nothing.
char upper(wchar_t c) { return static_cast<char>(c >= L'a' ? c - L'a' + L'A' : c); }

}  // namespace

char drive_letter_of(std::wstring_view dir) {
  // The long form \\?\D:\... names a drive as well.
  if (dir.substr(0, 4) == L"\\\\?\\") dir.remove_prefix(4);
  if (dir.size() >= 2 && is_letter(dir[0]) && dir[1] == L':') return upper(dir[0]);
  return 'A';
}

std::vector<std::wstring> path_directories(std::wstring_view path) {
  std::vector<std::wstring> dirs;
  std::wstring current;
  bool quoted = false;
  auto flush = [&] {
    if (!current.empty()) dirs.push_back(current);
    current.clear();
  };
  for (wchar_t c : path) {
    if (c == L'"') {
      // Quotes only toggle the state and are never copied, so a quoted "C:\a;b" stays one entry.
      quoted = !quoted;
    } else if (c == L';' && !quoted) {
      flush();
    } else {
      current += c;
    }
  }
  flush();
  return dirs;
}

}  // namespace sys::win32
