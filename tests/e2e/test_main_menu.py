"""The main menu in the terminal: layout, colours, title, running a fixed
program and coming back, typeahead, and the ways out."""

import random
import time
import unittest

from e2e_support import BLACK, CYAN, GREY, Launcher, grid_origin, main

FILES = ["falvoni.bat", "falvoni/torbine.exe", "nerpo.bat", "nerpo/lisnak.exe"]
LABELS = ["1 - Kettős könyvelés", "2 - Számlázás", "0 - Kilépés"]
MHOSSZ = len(LABELS[0])
GRID = (2 * len(LABELS) + 1, MHOSSZ + 6)


class MainMenuTest(unittest.TestCase):
    def menu_origin(self, launcher):
        return grid_origin(*GRID, launcher.rows, launcher.cols)

    def entry_row(self, launcher, i):
        return self.menu_origin(launcher)[0] + 2 * i - 1

    def test_layout_colours_and_title(self):
        for term in ("screen", "tmux-256color"):
            with self.subTest(term):
                launcher = Launcher(self, FILES, term=term)
                screen, bar = launcher.wait_light_bar(LABELS[0])
                top, left = self.menu_origin(launcher)
                for i, label in enumerate(LABELS, start=1):
                    self.assertEqual(screen.find(label), (top + 2 * i - 1, left + 3), label)
                # The whole grid black on light grey, but the light bar: black
                # on cyan over the label padded to MHOSSZ.
                for r in range(top, top + GRID[0]):
                    for c in range(left, left + GRID[1]):
                        cell = screen.cells[r][c]
                        on_bar = r == top + 1 and left + 3 <= c < left + 3 + MHOSSZ
                        self.assertEqual((cell.fg, cell.bg), (BLACK, CYAN if on_bar else GREY), (r - top, c - left))
                self.assertEqual(bar, top + 1)
                self.assertEqual(launcher.title(), "Ügyviteli programok indítása - A: meghajtó (32 bites)")
                launcher.keys("Escape")
                launcher.assert_exits_with_zero()

    def test_a_fixed_program_runs_and_the_menu_comes_back_on_its_entry(self):
        launcher = Launcher(self, FILES)
        launcher.wait_light_bar(LABELS[0])
        first = launcher.through_interpreter("2")
        launcher.expect_run(first, "/c", "\\NERPO.BAT")
        _, bar = launcher.wait_light_bar(LABELS[1])
        self.assertEqual(bar, self.entry_row(launcher, 2))
        self.assertEqual(launcher.title(), "Ügyviteli programok indítása - A: meghajtó (32 bites)")
        # Enter on the light bar runs the same entry again.
        second = launcher.through_interpreter("Enter")
        launcher.expect_run(second, "/c", "\\NERPO.BAT")
        launcher.wait_light_bar(LABELS[1])
        third = launcher.through_interpreter("Up", "Enter")
        launcher.expect_run(third, "/c", "\\FALVONI.BAT")
        launcher.wait_light_bar(LABELS[0])
        launcher.keys("Escape")
        launcher.assert_exits_with_zero()
        self.assertEqual(len(launcher.runs()), 3)
        launcher.assert_terminal_restored()

    def test_a_key_typed_while_the_command_runs_reaches_the_menu(self):
        launcher = Launcher(self, FILES, child_seconds=1.0)
        launcher.wait_light_bar(LABELS[0])
        launcher.keys("1")
        launcher.wait_started(1)
        launcher.keys("0")
        launcher.assert_exits_with_zero()
        runs = launcher.runs()
        self.assertEqual(len(runs), 1)
        launcher.expect_run(runs[0], "/c", "\\FALVONI.BAT")
        launcher.assert_terminal_restored()

    def test_keys_typed_while_the_command_runs_keep_their_order(self):
        launcher = Launcher(self, FILES, child_seconds=1.0)
        launcher.wait_light_bar(LABELS[0])
        launcher.keys("1")
        launcher.wait_started(1)
        launcher.keys("Down", "Down", "Down", "Enter")  # wraps round to entry 1
        launcher.wait_runs(2, timeout=8)
        launcher.keys("Escape")
        launcher.assert_exits_with_zero()
        self.assertEqual([r.argv[-1] for r in launcher.runs()], ["\\FALVONI.BAT", "\\FALVONI.BAT"])

    def test_ways_out_run_nothing(self):
        cases = {
            "Esc": ["Escape"],
            "0": ["0"],
            "Alt+C": ["M-c"],
            "Alt+Shift+C": ["M-C"],
            "End, Enter": ["End", "Enter"],
            "Up wraps to the exit entry": ["Up", "Enter"],
            "Page Down on the exit entry": ["Down", "Down", "PageDown"],
        }
        for name, keys in cases.items():
            with self.subTest(name):
                launcher = Launcher(self, FILES)
                launcher.wait_light_bar(LABELS[0])
                launcher.keys(*keys)
                launcher.assert_exits_with_zero()
                self.assertEqual(launcher.runs(), [])
                launcher.assert_terminal_restored()

    def test_keys_that_do_nothing(self):
        launcher = Launcher(self, FILES)
        launcher.wait_light_bar(LABELS[0])
        # A digit with no entry, a letter, Alt with another letter, a
        # function key, Tab: the light bar stays, nothing runs.
        launcher.keys("7", "x", "M-x", "F5", "Tab", "BSpace")
        # Bytes that are no character, however often: what a Latin-2
        # terminal sends for "ő", a byte that UTF-8 never has, a lone lead
        # byte, each a few times, apart; then a storm of bytes above 0x7F
        # (no digit, Esc or control among them).
        for byte in (0xF5, 0xFF, 0xC3):
            for _ in range(3):
                launcher.raw_input(bytes([byte]))
                time.sleep(0.15)
        storm = random.Random(14)
        for _ in range(20):
            launcher.raw_input(bytes(storm.randrange(0x80, 0x100) for _ in range(64)))
        launcher.assert_still_running()
        launcher.keys("Down")
        launcher.wait_light_bar(LABELS[1])
        self.assertEqual(launcher.runs(), [])
        launcher.keys("Escape")
        launcher.assert_exits_with_zero()
        launcher.assert_terminal_restored()

    def test_an_interpreter_that_cannot_start_leaves_the_screen_in_place(self):
        # COMSPEC names a missing file, a file without execute permission, a
        # directory (relative names: from the start directory).
        for comspec in ("missing.exe", "plain.exe", "folder"):
            with self.subTest(comspec):
                launcher = Launcher(self, FILES + ["plain.exe", "folder/x"], comspec=comspec)
                launcher.wait_light_bar(LABELS[0])
                launcher.record_output()
                launcher.keys("2")
                launcher.wait_light_bar(LABELS[1])
                launcher.keys("1")
                launcher.wait_light_bar(LABELS[0])
                written = launcher.output()
                # Neither the ordinary screen nor a cleared one: only the
                # light bar moved.
                for sequence in (b"\033[?1049l", b"\033[?1049h", b"\033[H\033[J", b"\033[2J"):
                    self.assertFalse(sequence in written, f"{sequence!r} written")
                self.assertEqual(launcher.pane("#{alternate_on}"), "1")
                launcher.keys("Escape")
                launcher.assert_exits_with_zero()
                self.assertEqual(launcher.runs(), [])

    def test_on_a_linux_consoles_terminal_type(self):
        # The curses library then loads the mouse server's client library,
        # which keeps memory of its own: the sanitizer build ends with 0 too.
        # (A Linux console has no second screen.)
        launcher = Launcher(self, FILES, launcher_term="linux")
        launcher.wait_text(*LABELS, alternate=False)
        launcher.keys("Escape")
        launcher.assert_exits_with_zero()

    def test_without_a_locale(self):
        launcher = Launcher(self, FILES, locale=None)
        launcher.wait_light_bar(LABELS[0])
        launcher.wait_text(*LABELS)
        launcher.keys("Escape")
        launcher.assert_exits_with_zero()


if __name__ == "__main__":
    main()
