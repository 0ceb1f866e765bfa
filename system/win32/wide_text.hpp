// Code page 852 texts to and from the wide strings of the Windows API.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cp852.hpp"

namespace sys::win32 {

inline std::wstring wide(std::string_view text) {
  const std::u16string u = cp852::to_utf16(text);
  return std::wstring(u.begin(), u.end());
}

inline cp852::Text narrow(std::wstring_view text) {
  const std::u16string u(text.begin(), text.end());
  return cp852::from_utf16(u);
}

// Nothing when the code page cannot spell the text exactly.
inline std::optional<cp852::Text> narrow_exact(std::wstring_view text) {
  const std::u16string u(text.begin(), text.end());
  return cp852::from_utf16_exact(u);
}

}  // namespace sys::win32
