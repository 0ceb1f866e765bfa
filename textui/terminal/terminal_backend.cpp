#include "terminal_backend.hpp"

#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cp852.hpp"
#include "program_end.hpp"
#include "terminal_capability.hpp"
#include "terminal_colours.hpp"
#include "terminal_curses.hpp"
#include "terminal_input.hpp"
#include "terminal_signals.hpp"
#include "view.hpp"

namespace textui {
namespace {

using namespace cp852::literals;

// The cells kept in view around the grid's focus when the grid is bigger
// than the terminal: the light bar's neighbours, and a whole alert box
// around its button.
constexpr int kRowMargin = 4;
constexpr int kColMargin = 8;

// Esc alone counts as Esc after this long; Alt+C comes as Esc and "c" at once.
constexpr int kEscDelayMilliseconds = 25;
// Two clicks within this long are a double click.
constexpr int kDoubleClickMilliseconds = 250;

constexpr std::string_view kMotionOn = "\033[?1003h";
constexpr std::string_view kMotionOff = "\033[?1003l";

void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n <= 0) return;  // a terminal that is gone takes nothing more
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Wide characters need a UTF-8 locale; with none chosen at all (the "C"
// locale of a bare environment) the UTF-8 variant of it is taken.
void choose_locale() {
  std::setlocale(LC_CTYPE, "");
  const char* codeset = nl_langinfo(CODESET);
  if (std::strcmp(codeset, "UTF-8") != 0 && std::strcmp(codeset, "ANSI_X3.4-1968") == 0)
    std::setlocale(LC_CTYPE, "C.UTF-8");
}

// A text of the program (code page 852) in the encoding of the locale.
std::string in_locale(std::string_view text) {
  std::string out;
  std::mbstate_t state{};
  char buf[MB_LEN_MAX];
  for (char ch : text) {
    const auto wide = static_cast<wchar_t>(cp852::to_unicode(static_cast<std::uint8_t>(ch)));
    const std::size_t n = std::wcrtomb(buf, wide, &state);
    if (n == static_cast<std::size_t>(-1)) {
      out += '?';
      state = std::mbstate_t{};
    } else {
      out.append(buf, n);
    }
  }
  return out;
}

// The program cannot show its window in this terminal: one line, and the
// end that every way out has.
[[noreturn]] void refuse() {
  TerminalBackend::say("launcher: ez a terminál nem tudja megjeleníteni a menüt"_cp);
  throw program::End{0};
}

// Waits until the child has ended; a signal meanwhile is only noted.
void wait_for_child(const program::ChildProcess& child) {
  int status = 0;
  while (waitpid(static_cast<pid_t>(child.native), &status, 0) < 0 && errno == EINTR) {
  }
}

// Terminals that take the title sequence ESC ] 0 ; title BEL.
bool takes_title_sequence(const char* term) {
  if (term == nullptr) return false;
  const std::string_view name = term;
  for (std::string_view family : {"xterm", "rxvt", "screen", "tmux", "putty", "alacritty", "kitty", "foot", "vte",
                                  "gnome", "konsole", "wezterm", "mintty", "st-"})
    if (name.find(family) != std::string_view::npos) return true;
  return false;
}

// The glyph drawn for each byte; one that the terminal would not draw in
// exactly one cell becomes "?".
std::array<wchar_t, 256> glyph_table() {
  std::array<wchar_t, 256> glyphs{};
  for (int b = 0; b < 256; ++b) {
    const auto g = static_cast<wchar_t>(cp852::to_glyph(static_cast<std::uint8_t>(b)));
    glyphs[static_cast<std::size_t>(b)] = wcwidth(g) == 1 ? g : L'?';
  }
  return glyphs;
}

}  // namespace

struct TerminalBackend::State {
  SCREEN* screen = nullptr;
  bool suspended = false;  // the screen is handed over to a child
  bool mouse = false;
  bool title_sequence = false;
  std::string title_utf8;
  int colours = 0;
  std::map<std::pair<short, short>, short> pairs;
  short next_pair = 1;
  std::array<wchar_t, 256> glyphs{};
  ViewAxis rows, cols;
  // What the terminal shows: the grid's revision and cursor as last drawn,
  // and each screen cell as last drawn (kNotDrawn before that), so that a
  // draw touches only the cells that changed, and none when nothing did.
  static constexpr std::uint32_t kNotDrawn = 0xFFFFFFFF;
  static constexpr std::uint32_t kBeside = 0x10000;  // a blank beside the grid
  std::optional<std::uint64_t> drawn_revision;
  Cursor drawn_cursor;
  int drawn_lines = 0, drawn_columns = 0;
  std::vector<std::uint32_t> drawn_cells;
  // The signals of the shell's mode while the screen is handed over.
  std::optional<terminal_signals::ShellMode> shell_mode;
  std::deque<Event> pending;
  std::deque<std::pair<int, wint_t>> read_ahead;  // keys read past an Esc
  int ready_but_empty = 0;
  WindowSettings settings;  // font and Alt+Enter: nothing a terminal can set

  short pair_for(const CellStyle& style);
  // Shows the grid; `refresh` makes the terminal show it even when the
  // grid is as last drawn (after it showed something else).
  void draw(const Grid& grid, bool refresh = false);
  void announce();
  void motion_reporting(bool on);
  std::pair<int, wint_t> read_key();
  Event after_escape();
  void take_mouse();
  bool wait_for_input(const terminal_signals::HeldBack& held);
  // Shows the grid again, and the title and mouse moves, after the terminal
  // showed the shell's screen.
  void come_back(const Grid& grid);
  void stop(const Grid& grid);
  void close_screen();
};

short TerminalBackend::State::pair_for(const CellStyle& style) {
  if (colours < 8) return 0;
  const auto key = std::make_pair(style.fg, style.bg);
  if (auto it = pairs.find(key); it != pairs.end()) return it->second;
  if (next_pair >= COLOR_PAIRS || init_pair(next_pair, style.fg, style.bg) == ERR) return 0;
  pairs.emplace(key, next_pair);
  return next_pair++;
}

void TerminalBackend::State::draw(const Grid& grid, bool refresh) {
  const int lines = getmaxy(stdscr);
  const int columns = getmaxx(stdscr);
  const ViewAxis new_rows = place_axis(grid.rows(), 1, lines, grid.focus.row, rows.first, kRowMargin);
  const ViewAxis new_cols = place_axis(grid.cols(), 1, columns, grid.focus.col, cols.first, kColMargin);
  const bool same_screen = lines == drawn_lines && columns == drawn_columns;
  if (!refresh && same_screen && drawn_revision == grid.revision() && drawn_cursor == grid.cursor && new_rows == rows &&
      new_cols == cols)
    return;
  rows = new_rows;
  cols = new_cols;
  if (!same_screen) {
    drawn_cells.assign(static_cast<std::size_t>(std::max(lines, 0)) * static_cast<std::size_t>(std::max(columns, 0)),
                       kNotDrawn);
    drawn_lines = lines;
    drawn_columns = columns;
  }

  std::size_t i = 0;
  for (int y = 0; y < lines; ++y) {
    const int r = rows.to_grid(y);
    for (int x = 0; x < columns; ++x, ++i) {
      const int c = cols.to_grid(x);
      const bool inside = grid.contains(r, c);
      const Cell cell = inside ? grid.at(r, c) : Cell{' ', 0};
      const std::uint32_t shown = inside ? static_cast<std::uint32_t>(cell.attr << 8 | cell.ch) : kBeside;
      if (drawn_cells[i] == shown) continue;
      drawn_cells[i] = shown;
      attr_t attrs = A_NORMAL;
      short pair = 0;
      if (inside) {
        const CellStyle style = style_for(cell.attr, colours);
        if (style.bold) attrs |= A_BOLD;
        if (style.reverse) attrs |= A_REVERSE;
        pair = pair_for(style);
      }
      const wchar_t text[2] = {inside ? glyphs[cell.ch] : L' ', L'\0'};
      cchar_t cc{};
      setcchar(&cc, text, attrs, pair, nullptr);
      // The bottom right cell cannot move the cursor on and reports that.
      (void)mvwadd_wch(stdscr, y, x, &cc);
    }
  }
  drawn_revision = grid.revision();
  drawn_cursor = grid.cursor;

  const Cursor& cur = grid.cursor;
  const bool in_view = rows.shows(cur.row) && cols.shows(cur.col);
  curs_set(cur.visible && in_view ? 1 : 0);
  // A hidden cursor still stands where it belongs, for terminals that
  // cannot hide it.
  if (in_view)
    wmove(stdscr, rows.to_surface(cur.row), cols.to_surface(cur.col));
  else
    wmove(stdscr, 0, 0);
  wnoutrefresh(stdscr);
  doupdate();
}

// What the terminal shows besides the grid: the title, and mouse moves.
void TerminalBackend::State::announce() {
  if (title_sequence) write_all(STDOUT_FILENO, "\033]0;" + title_utf8 + "\007");
  motion_reporting(true);
}

void TerminalBackend::State::motion_reporting(bool on) {
  if (mouse) write_all(STDOUT_FILENO, on ? kMotionOn : kMotionOff);
}

std::pair<int, wint_t> TerminalBackend::State::read_key() {
  if (!read_ahead.empty()) {
    auto key = read_ahead.front();
    read_ahead.pop_front();
    return key;
  }
  wint_t value = 0;
  const int rc = wget_wch(stdscr, &value);
  return {rc, value};
}

// An Esc: Alt and a key when another key follows at once (Alt+C, or a chord
// that does nothing), else Esc itself.
Event TerminalBackend::State::after_escape() {
  wint_t value = 0;
  const int rc = wget_wch(stdscr, &value);
  if (rc == ERR) return Event::key_of(Key::Escape);
  if (rc == OK && is_alt_c_letter(value)) return Event::key_of(Key::AltC);
  if (rc == OK && value != 0x1B) return Event::key_of(Key::Other);
  read_ahead.emplace_back(rc, value);
  return Event::key_of(Key::Escape);
}

void TerminalBackend::State::take_mouse() {
  MEVENT report{};
  if (getmouse(&report) != OK) return;
  // Beside the grid the position lies outside it, where no item is.
  for (Event ev : mouse_events(report.bstate)) {
    ev.row = rows.to_grid(report.y);
    ev.col = cols.to_grid(report.x);
    pending.push_back(ev);
  }
}

// Sleeps until the terminal has input or a signal comes, the held-back
// signals let through for just that long. False when the terminal is gone:
// hung up, or at the end of its input, which shows as input ready with no
// byte to read, a few times in a row. Bytes that curses cannot decode are
// input all the same: it reads them and gives nothing, however often.
bool TerminalBackend::State::wait_for_input(const terminal_signals::HeldBack& held) {
  pollfd fd{STDIN_FILENO, POLLIN, 0};
  if (ppoll(&fd, 1, nullptr, &held.during_wait()) < 0) return true;  // a signal: look again
  if (fd.revents & (POLLHUP | POLLERR | POLLNVAL)) return false;
  if ((fd.revents & POLLIN) == 0) return true;
  int waiting = 0;
  if (ioctl(STDIN_FILENO, FIONREAD, &waiting) == 0 && waiting > 0) {
    ready_but_empty = 0;
    return true;
  }
  return ++ready_but_empty < 3;
}

void TerminalBackend::State::come_back(const Grid& grid) {
  clearok(curscr, TRUE);
  draw(grid, true);  // the first update takes the program mode back
  announce();
}

// A stop from outside: the shell's modes and screen while stopped, and the
// grid drawn anew when the program goes on.
void TerminalBackend::State::stop(const Grid& grid) {
  motion_reporting(false);
  def_prog_mode();
  endwin();
  terminal_signals::stop_now();
  come_back(grid);
}

void TerminalBackend::State::close_screen() {
  if (screen == nullptr) return;
  shell_mode.reset();
  terminal_signals::shell_mode_for_good();
  if (!suspended) {
    motion_reporting(false);
    endwin();
  }
  delscreen(screen);
  screen = nullptr;
}

void TerminalBackend::say(std::string_view line) {
  choose_locale();
  write_all(STDERR_FILENO, in_locale(line) + "\n");
}

TerminalBackend::TerminalBackend() : state_(std::make_unique<State>()) { terminal_signals::install(); }

TerminalBackend::~TerminalBackend() { state_->close_screen(); }

void TerminalBackend::open(const WindowSettings& settings) {
  State& s = *state_;
  if (s.screen != nullptr) return;
  choose_locale();
  if (!places_the_cursor()) refuse();
  s.screen = newterm(nullptr, stdout, stdin);
  if (s.screen == nullptr) refuse();
  set_term(s.screen);
  s.glyphs = glyph_table();
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  // Keys that wait must neither be dropped nor hold back the drawing.
  typeahead(-1);
  set_escdelay(kEscDelayMilliseconds);
  // A read takes what is there; the waiting is wait_for_input's.
  wtimeout(stdscr, 0);
  if (has_colors()) {
    start_color();
    s.colours = COLORS;
  }
  mouseinterval(kDoubleClickMilliseconds);
  s.mouse = mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, nullptr) != 0 && has_mouse();

  s.settings = settings;
  // The title in glyphs, so that no byte of it can act as a control.
  for (char ch : settings.title) cp852::append_utf8(s.title_utf8, cp852::to_glyph(static_cast<std::uint8_t>(ch)));
  s.title_sequence = takes_title_sequence(std::getenv("TERM"));

  curs_set(0);
  werase(stdscr);
  wnoutrefresh(stdscr);
  doupdate();
  s.announce();
}

void TerminalBackend::resized(const Grid&) {
  // A new grid starts at its top left corner when it does not fit.
  state_->rows = ViewAxis{};
  state_->cols = ViewAxis{};
}

void TerminalBackend::present(const Grid& grid) {
  State& s = *state_;
  if (s.screen == nullptr || s.suspended) return;
  s.draw(grid);
}

Event TerminalBackend::next_event(const Grid& grid) {
  State& s = *state_;
  if (s.screen == nullptr) return Event::close();
  // Held back from here on, a signal waits for the wait below: none is
  // missed between a look for it and the wait.
  const terminal_signals::HeldBack held;
  for (;;) {
    if (!s.pending.empty()) {
      Event ev = s.pending.front();
      s.pending.pop_front();
      return ev;
    }
    if (terminal_signals::close_requested()) return Event::close();
    if (terminal_signals::stop_requested()) {
      s.stop(grid);
      continue;
    }
    const auto [rc, value] = s.read_key();
    if (rc == ERR) {
      if (!s.wait_for_input(held)) return Event::close();
      continue;
    }
    s.ready_but_empty = 0;
    if (rc == KEY_CODE_YES && value == KEY_RESIZE) {
      clearok(curscr, TRUE);
      s.draw(grid, true);
      continue;
    }
    if (rc == KEY_CODE_YES && value == KEY_MOUSE) {
      s.take_mouse();
      continue;
    }
    if (rc == OK && value == 0x1B) return s.after_escape();
    return key_event(rc == KEY_CODE_YES, value);
  }
}

bool TerminalBackend::hand_over(const ChildStart& start) {
  // The window is open: the text window opens it before anything else.
  State& s = *state_;
  // The terminal's modes go back to the shell's before the child starts, so
  // that it never sees the program's; that shows nothing yet.
  s.shell_mode.emplace();
  def_prog_mode();
  reset_shell_mode();
  const auto child = start();
  if (!child) {
    reset_prog_mode();
    s.shell_mode.reset();
    return false;
  }
  // The screen to the child. Keys typed meanwhile wait in the terminal's
  // input queue: nothing here flushes it.
  s.motion_reporting(false);
  endwin();
  s.suspended = true;
  wait_for_child(*child);
  return true;
}

bool TerminalBackend::close_pending() { return terminal_signals::close_requested(); }

void TerminalBackend::take_back(const Grid& grid) {
  State& s = *state_;
  if (s.screen == nullptr || !s.suspended) return;
  s.suspended = false;
  s.come_back(grid);
  s.shell_mode.reset();
}

}  // namespace textui
