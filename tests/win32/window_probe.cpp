// Looks at and acts on the launcher's window from the Windows side, for the
// end-to-end tests:
//   window_probe geometry TEXT   sizes and places, key=value a line
//   window_probe title TEXT      the whole title, UTF-8
//   window_probe close TEXT      posts WM_CLOSE
//   window_probe endsession TEXT the log-off messages
//   window_probe maximize TEXT | restore TEXT | move TEXT X Y
//   window_probe cell FACE HEIGHT WIDTH   the cell of that font request
// TEXT is a part of the window's title. Exit status 1 when no window has it.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

struct Search {
  std::wstring part;
  HWND found = nullptr;
};

BOOL CALLBACK check(HWND hwnd, LPARAM lp) {
  auto* s = reinterpret_cast<Search*>(lp);
  wchar_t title[512];
  const int n = GetWindowTextW(hwnd, title, 512);
  if (n > 0 && IsWindowVisible(hwnd) && std::wstring(title, static_cast<std::size_t>(n)).find(s->part) != std::wstring::npos) {
    s->found = hwnd;
    return FALSE;
  }
  return TRUE;
}

HWND find(const wchar_t* part) {
  Search s{part};
  EnumWindows(check, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

void print_rect(const char* name, const RECT& r) {
  std::printf("%s=%ld %ld %ld %ld\n", name, r.left, r.top, r.right, r.bottom);
}

int geometry(HWND hwnd) {
  RECT client{}, window{}, work{};
  GetClientRect(hwnd, &client);
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  GetWindowRect(hwnd, &window);
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  MONITORINFO mi{};
  mi.cbSize = sizeof mi;
  GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &mi);
  const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
  std::printf("client=%ld %ld\n", client.right - client.left, client.bottom - client.top);
  std::printf("origin=%ld %ld\n", origin.x, origin.y);
  print_rect("window", window);
  print_rect("work", work);
  print_rect("monitor", mi.rcMonitor);
  std::printf("zoomed=%d\n", IsZoomed(hwnd) ? 1 : 0);
  std::printf("popup=%d\n", (style & WS_POPUP) ? 1 : 0);
  std::printf("caption=%d\n", (style & WS_CAPTION) == WS_CAPTION ? 1 : 0);
  std::printf("foreground=%d\n", GetForegroundWindow() == hwnd ? 1 : 0);
  return 0;
}

int title(HWND hwnd) {
  wchar_t text[512];
  const int n = GetWindowTextW(hwnd, text, 512);
  char utf8[2048];
  const int m = WideCharToMultiByte(CP_UTF8, 0, text, n, utf8, sizeof utf8, nullptr, nullptr);
  std::fwrite(utf8, 1, static_cast<std::size_t>(m), stdout);
  std::printf("\n");
  return 0;
}

int cell(const wchar_t* face, int height, int width) {
  HFONT font = CreateFontW(height, width, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, face);
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  DeleteObject(font);
  std::printf("%ld %ld\n", tm.tmAveCharWidth, tm.tmHeight);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) return 2;
  const std::wstring verb = argv[1];
  if (verb == L"cell") return argc == 5 ? cell(argv[2], _wtoi(argv[3]), _wtoi(argv[4])) : 2;
  HWND hwnd = find(argv[2]);
  if (hwnd == nullptr) return 1;
  if (verb == L"geometry") return geometry(hwnd);
  if (verb == L"title") return title(hwnd);
  if (verb == L"close") return PostMessageW(hwnd, WM_CLOSE, 0, 0) ? 0 : 3;
  if (verb == L"endsession") {
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(hwnd, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &answer);
    SendMessageTimeoutW(hwnd, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, nullptr);
    std::printf("query=%d\n", static_cast<int>(answer));
    return 0;
  }
  if (verb == L"maximize") return ShowWindow(hwnd, SW_MAXIMIZE), 0;
  if (verb == L"restore") return ShowWindow(hwnd, SW_RESTORE), 0;
  if (verb == L"move" && argc == 5)
    return SetWindowPos(hwnd, nullptr, _wtoi(argv[3]), _wtoi(argv[4]), 0, 0, SWP_NOSIZE | SWP_NOZORDER) ? 0 : 3;
  return 2;
}
