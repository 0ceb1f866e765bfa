// The parts of the Windows file system's answers that need no system call.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sys::win32 {

// An entry of a directory search counts as a plain file: no directory, not
// hidden, not a system file.
bool is_plain_file(std::uint32_t attributes);

// The upper-case drive letter of a current directory such as "d:\suite", or
// 'A' when it has none (a network path such as \\server\share).
char drive_letter_of(std::wstring_view current_dir);

// The directories of a PATH value, in order: split at ";", the quotes around
// an entry removed, empty entries left out.
std::vector<std::wstring> path_directories(std::wstring_view path);

}  // namespace sys::win32
