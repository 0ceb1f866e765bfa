// What the drive is on POSIX: the mounted file system that holds a directory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sys {

// The mount point of the file system that holds `dir` (an absolute path),
// taken from a mountinfo table's text: the longest mount point that contains
// it. "/" when the table gives none.
std::string mount_point_for(std::string_view dir, std::string_view mountinfo);
// The same for the running process, from /proc/self/mountinfo.
std::string drive_root_of(const std::string& dir);
// Mount points in mountinfo escape blanks and the like as \ooo.
std::string unescape_mount_field(std::string_view field);
// The current directory, from the file system's root; none when unknown.
std::optional<std::string> current_dir();

}  // namespace sys
