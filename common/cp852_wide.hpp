// Code page 852 texts as the wide strings of the Windows API (UTF-16, one
// wchar_t a unit) and back, for the Windows parts of both layers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cp852.hpp"

namespace cp852 {

inline std::wstring to_wide(std::string_view text) {
  const std::u16string u = to_utf16(text);
  return std::wstring(u.begin(), u.end());
}

// Characters that the code page lacks become "?".
inline Text from_wide(std::wstring_view text) {
  const std::u16string u(text.begin(), text.end());
  return from_utf16(u);
}

// Nothing when the code page cannot spell the text exactly.
inline std::optional<Text> from_wide_exact(std::wstring_view text) {
  const std::u16string u(text.begin(), text.end());
  return from_utf16_exact(u);
}

}  // namespace cp852
