/*
 * Finds the mount point that holds a directory by scanning mountinfo text for the longest
 * containing mount point, and reads the current directory through getcwd.
 */
#include "drive_root.hpp"

#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace sys {

std::string unescape_mount_field(std::string_view field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    // An escape takes a backslash and three octal digits, and a first digit of 0 to 3 keeps the
    // value within a byte. Example: \040 gives 0*64+4*8+0 = 32, a blank. A backslash with fewer
    // than three characters after it is copied as is.
    if (field[i] == '\\' && i + 3 < field.size()) {
      const char a = field[i + 1], b = field[i + 2], c = field[i + 3];
      if (a >= '0' && a <= '3' && b >= '0' && b <= '7' && c >= '0' && c <= '7') {
        out += static_cast<char>((a - '0') * 64 + (b - '0') * 8 + (c - '0'));
        i += 3;
        continue;
      }
    }
    out += field[i];
  }
  return out;
}

namespace {

bool contains_dir(std::string_view mount, std::string_view dir) {
  // Other mounts must match at a component boundary, so /mnt/a holds /mnt/a/x but not /mnt/ab.
  if (mount == "/") return !dir.empty() && dir[0] == '/';
  if (dir.substr(0, mount.size()) != mount) return false;
  return dir.size() == mount.size() || dir[mount.size()] == '/';
}

}  // namespace

std::string mount_point_for(std::string_view dir, std::string_view mountinfo) {
  std::string best = "/";
  std::istringstream lines{std::string(mountinfo)};
  std::string line;
  while (std::getline(lines, line)) {
    // mount-id parent-id major:minor root mount-point options ...
    std::istringstream fields(line);
    std::string id, parent, devno, root, mount;
    if (!(fields >> id >> parent >> devno >> root >> mount)) continue;
    mount = unescape_mount_field(mount);
    // The trailing slash is dropped so that the boundary check sees the same form as dir. On equal
    // length the later line wins, because of >=.
    if (mount.size() > 1 && mount.back() == '/') mount.pop_back();
    if (contains_dir(mount, dir) && mount.size() >= best.size()) best = mount;
  }
  return best;
}

std::string drive_root_of(const std::string& dir) {
  std::ifstream in("/proc/self/mountinfo");
  // With an unreadable table, the whole file system counts as the drive.
  if (!in) return "/";
  std::stringstream text;
  text << in.rdbuf();
  return mount_point_for(dir, text.str());
}

std::optional<std::string> current_dir() {
  std::string buf(4096, '\0');
  for (;;) {
    if (getcwd(buf.data(), buf.size()) != nullptr) return std::string(buf.c_str());
    // ERANGE means the buffer was too short, so it is doubled and the call repeated. Any other
    // error gives none.
    if (errno != ERANGE) return std::nullopt;
    buf.resize(buf.size() * 2);
  }
}

}  // namespace sys
