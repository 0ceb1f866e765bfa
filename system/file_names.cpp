#include "file_names.hpp"

#include <algorithm>

#include "cp852.hpp"

namespace sys {

bool windows_could_hold(std::string_view name) {
  if (name.empty()) return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos;
  });
}

std::optional<std::string> drive_name(std::string_view utf8_name) {
  auto name = cp852::from_utf8_exact(utf8_name);
  if (!name || !windows_could_hold(*name)) return std::nullopt;
  return name;
}

}  // namespace sys
