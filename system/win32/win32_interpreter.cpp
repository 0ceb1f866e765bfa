#include "win32_interpreter.hpp"

#include <windows.h>

#include "command_line.hpp"
#include "file_system_rules.hpp"

namespace sys {
namespace {

std::optional<std::wstring> environment(const wchar_t* name) {
  std::wstring value(256, L'\0');
  for (;;) {
    SetLastError(ERROR_SUCCESS);
    const DWORD n = GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
    if (n == 0) {
      if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
      return std::wstring();
    }
    if (n < value.size()) {
      value.resize(n);
      return value;
    }
    value.resize(n);
  }
}

std::wstring unquoted(std::wstring text) {
  if (text.size() >= 2 && text.front() == L'"' && text.back() == L'"') text = text.substr(1, text.size() - 2);
  return text;
}

bool is_file(const std::wstring& path) {
  const DWORD a = GetFileAttributesW(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// What a call that fills a buffer gives: it returns how much it wrote, or
// the size it needs when the buffer is too small, or 0 when it fails.
template <typename Fill>
std::optional<std::wstring> filled(Fill fill) {
  std::wstring text(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = fill(text.data(), static_cast<DWORD>(text.size()));
    if (n == 0) return std::nullopt;
    if (n < text.size()) {
      text.resize(n);
      return text;
    }
    text.resize(n);
  }
}

// `path` from the current directory as it is now; unchanged when that fails.
std::wstring full_path(const std::wstring& path) {
  return filled([&](wchar_t* buf, DWORD size) { return GetFullPathNameW(path.c_str(), size, buf, nullptr); })
      .value_or(path);
}

// A program named without a directory, where the system would find it to
// start it (the program's own directory, the current one, the system's,
// PATH); unchanged when it is nowhere.
std::wstring searched(const std::wstring& name) {
  return filled(
             [&](wchar_t* buf, DWORD size) { return SearchPathW(nullptr, name.c_str(), L".exe", size, buf, nullptr); })
      .value_or(name);
}

bool has_directory(const std::wstring& path) { return path.find_first_of(L"\\/:") != std::wstring::npos; }

}  // namespace

Win32Interpreter::Win32Interpreter() : interpreter_(find()) {}

std::optional<std::wstring> Win32Interpreter::find() {
  if (auto comspec = environment(L"COMSPEC"); comspec && !comspec->empty()) {
    const std::wstring name = unquoted(*comspec);
    return has_directory(name) ? full_path(name) : searched(name);
  }
  const auto path = environment(L"PATH");
  if (!path) return std::nullopt;
  for (std::wstring dir : win32::path_directories(*path)) {
    if (dir.back() != L'\\' && dir.back() != L'/') dir += L'\\';
    dir += L"CMD.EXE";
    if (is_file(dir)) return full_path(dir);
  }
  return std::nullopt;
}

std::optional<program::ChildProcess> Win32Interpreter::start(std::string_view command) {
  if (!interpreter_) return std::nullopt;
  auto line = win32::interpreter_command_line(*interpreter_, command);
  if (!line) return std::nullopt;

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // The interpreter and what it runs get the system's usual error boxes, not
  // the launcher's silence; they start in the launcher's current directory
  // with its environment.
  if (!CreateProcessW(nullptr, line->data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE | CREATE_DEFAULT_ERROR_MODE,
                      nullptr, nullptr, &startup, &process))
    return std::nullopt;
  CloseHandle(process.hThread);
  return program::ChildProcess{reinterpret_cast<std::intptr_t>(process.hProcess)};
}

}  // namespace sys
