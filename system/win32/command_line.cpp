/*
 * Refuses any command holding a character that quoting does not stop. Only for the other commands,
 * and only when the interpreter path has no double quote, it builds the quoted command line.
 */
#include "command_line.hpp"

#include <algorithm>

#include "cp852_wide.hpp"

namespace sys::win32 {

std::optional<std::string_view> refusal_reason(std::string_view command) {
  if (command.empty()) return "empty";
  if (std::count(command.begin(), command.end(), '%') >= 2) return "two percent signs";
  for (char c : command) {
    // The unsigned cast keeps bytes from 0x80 up out of the control-character test, since a signed
    // char would make them negative.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20) return "control character";
    if (c == '"') return "double quote";
    if (c == '*' || c == '?') return "wildcard";
  }
  return std::nullopt;
}

std::optional<std::wstring> interpreter_command_line(std::wstring_view interpreter, std::string_view command) {
  if (refusal_reason(command)) return std::nullopt;
  if (interpreter.empty() || interpreter.find(L'"') != std::wstring_view::npos) return std::nullopt;
  std::wstring line = L"\"";
  line += interpreter;
  line += L"\" /v:off /s /c \"\"";
  line += cp852::to_wide(command);
  line += L"\"\"";
  return line;
}

}  // namespace sys::win32
