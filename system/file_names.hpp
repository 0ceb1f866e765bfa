// The names that the launcher's drive can hold: the names of a Windows file
// system, in code page 852.
#pragma once

#include <string>
#include <string_view>

namespace sys {

// Whether a Windows file system could hold a file of this name (code page
// 852): not empty, no control character and none of \ / : * ? " < > |.
bool windows_could_hold(std::string_view name);

// A name as stored on a POSIX drive (UTF-8) as the launcher sees it: its
// code page 852 text is appended to `out`. False, with `out` unchanged, when
// code page 852 cannot spell it exactly or no Windows drive could hold it:
// such a name is left out as if absent.
bool append_drive_name(std::string& out, std::string_view utf8_name);

}  // namespace sys
