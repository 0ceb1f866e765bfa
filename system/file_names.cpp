#include "file_names.hpp"

#include <algorithm>
#include <array>

#include "cp852.hpp"

namespace sys {

namespace {

// The bytes that no Windows file name holds.
constexpr auto kForbidden = [] {
  std::array<bool, 256> forbidden{};
  for (int b = 0; b < 0x20; ++b) forbidden[static_cast<std::size_t>(b)] = true;
  for (char c : std::string_view("\\/:*?\"<>|")) forbidden[static_cast<unsigned char>(c)] = true;
  return forbidden;
}();

}  // namespace

bool windows_could_hold(std::string_view name) {
  if (name.empty()) return false;
  return std::none_of(name.begin(), name.end(), [](char c) { return kForbidden[static_cast<unsigned char>(c)]; });
}

bool append_drive_name(std::string& out, std::string_view utf8_name) {
  // The bytes that no Windows name holds are ASCII, which stand for
  // themselves in both texts and never inside a longer UTF-8 sequence: the
  // UTF-8 name can be looked at before it is converted.
  return windows_could_hold(utf8_name) && cp852::append_from_utf8_exact(out, utf8_name);
}

bool before_in_character_order(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return cp852::to_unicode(static_cast<std::uint8_t>(x)) < cp852::to_unicode(static_cast<std::uint8_t>(y));
  });
}

}  // namespace sys
