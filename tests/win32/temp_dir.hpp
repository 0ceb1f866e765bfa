// A fresh directory for one test, removed afterwards, and guards that put
// the current directory and environment variables back.
#pragma once

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace test_win32 {

// This test program's own path: copied as CMD.EXE it stands in for the
// command interpreter (see win32_test_main.cpp).
inline std::wstring self_path() {
  wchar_t self[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH);
  return std::wstring(self, n);
}

// Starts the interpreter and waits until it has ended, as the window does;
// gives whether it started.
template <typename Interpreter>
bool run_to_end(Interpreter& interpreter, std::string_view command) {
  const auto child = interpreter.start(command);
  if (!child) return false;
  const auto process = reinterpret_cast<HANDLE>(child->native);
  WaitForSingleObject(process, INFINITE);
  CloseHandle(process);
  return true;
}

class TempDir {
 public:
  TempDir() {
    wchar_t base[MAX_PATH + 1];
    GetTempPathW(MAX_PATH + 1, base);
    static unsigned counter = 0;
    for (;;) {
      path_ = std::filesystem::path(base) /
              (L"launcher-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter));
      if (CreateDirectoryW(path_.c_str(), nullptr)) break;
    }
  }
  ~TempDir() {
    std::error_code ec;
    // Attributes such as read-only or system can stand in the way.
    for (const auto& e : std::filesystem::recursive_directory_iterator(path_, ec))
      SetFileAttributesW(e.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path at(const std::wstring& rel) const { return path_ / rel; }
  std::filesystem::path file(const std::wstring& rel, const std::string& content = "") const {
    const auto full = at(rel);
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << content;
    return full;
  }
  std::filesystem::path dir(const std::wstring& rel) const {
    const auto full = at(rel);
    std::filesystem::create_directories(full);
    return full;
  }

 private:
  std::filesystem::path path_;
};

class CwdGuard {
 public:
  CwdGuard() : saved_(std::filesystem::current_path()) {}
  ~CwdGuard() { SetCurrentDirectoryW(saved_.c_str()); }
  CwdGuard(const CwdGuard&) = delete;
  CwdGuard& operator=(const CwdGuard&) = delete;

 private:
  std::filesystem::path saved_;
};

class EnvGuard {
 public:
  explicit EnvGuard(std::wstring name) : name_(std::move(name)) {
    wchar_t buf[32768];
    const DWORD n = GetEnvironmentVariableW(name_.c_str(), buf, 32768);
    if (n > 0 && n < 32768) saved_ = std::wstring(buf, n);
  }
  ~EnvGuard() { SetEnvironmentVariableW(name_.c_str(), saved_ ? saved_->c_str() : nullptr); }
  EnvGuard(const EnvGuard&) = delete;
  EnvGuard& operator=(const EnvGuard&) = delete;
  void set(const std::wstring& value) const { SetEnvironmentVariableW(name_.c_str(), value.c_str()); }
  void unset() const { SetEnvironmentVariableW(name_.c_str(), nullptr); }

 private:
  std::wstring name_;
  std::optional<std::wstring> saved_;
};

inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace test_win32
