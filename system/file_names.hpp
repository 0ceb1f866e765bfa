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

// Names that differ only in letter case can stand side by side on a POSIX
// drive, not on a Windows one; the launcher sees one of them, the first in
// the order of their characters' codes, where a capital comes before its
// small letter (MORSA23, then Morsa23, then morsa23). Whether `a` comes
// before `b` in that order (code page 852 names).
bool before_in_character_order(std::string_view a, std::string_view b);

}  // namespace sys
