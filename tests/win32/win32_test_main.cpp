// The Windows unit tests. A copy of this program named CMD.EXE stands in for
// the command interpreter: it writes its command line and its current
// directory into the file that LAUNCHER_TEST_RECORD names, after waiting the
// milliseconds that LAUNCHER_TEST_DELAY_MS gives, and ends with status 3.
#include <windows.h>

#include <gtest/gtest.h>

#include <cwctype>
#include <string>

namespace {

std::wstring env(const wchar_t* name) {
  wchar_t buf[32768];
  const DWORD n = GetEnvironmentVariableW(name, buf, 32768);
  return n > 0 && n < 32768 ? std::wstring(buf, n) : std::wstring();
}

bool running_as_interpreter() {
  wchar_t self[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring name(self, n);
  name = name.substr(name.find_last_of(L"\\/") + 1);
  for (auto& c : name) c = static_cast<wchar_t>(std::towupper(c));
  return name == L"CMD.EXE";
}

int record_invocation() {
  const std::wstring delay = env(L"LAUNCHER_TEST_DELAY_MS");
  if (!delay.empty()) Sleep(static_cast<DWORD>(std::stoul(delay)));
  wchar_t cwd[MAX_PATH];
  const DWORD n = GetCurrentDirectoryW(MAX_PATH, cwd);
  const std::wstring text = std::wstring(GetCommandLineW()) + L"\n" + std::wstring(cwd, n) + L"\n";
  HANDLE out = CreateFileW(env(L"LAUNCHER_TEST_RECORD").c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                           OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (out == INVALID_HANDLE_VALUE) return 4;
  DWORD written = 0;
  WriteFile(out, text.data(), static_cast<DWORD>(text.size() * sizeof(wchar_t)), &written, nullptr);
  CloseHandle(out);
  return 3;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (running_as_interpreter()) return record_invocation();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
