// Code page 852 texts to and from the wide strings of the Windows API.
#pragma once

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

}  // namespace sys::win32
