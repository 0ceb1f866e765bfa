"""The main menu in the terminal: layout, colours, title, running a fixed
program and coming back, typeahead, and the ways out."""

import unittest

from e2e_support import BLACK, CYAN, GREY, Launcher, grid_origin, main

FILES = ["falvoni.bat", "falvoni/torbine.exe", "nerpo.bat", "nerpo/lisnak.exe"]
LABELS = ["1 - Kettős könyvelés", "2 - Számlázás", "0 - Kilépés"]
MHOSSZ = len(LABELS[0])
GRID = (2 * len(LABELS) + 1, MHOSSZ + 6)


class MainMenuTest(unittest.TestCase):
    def menu_origin(self, run):
        return grid_origin(*GRID, run.rows, run.cols)

    def entry_row(self, run, i):
        return self.menu_origin(run)[0] + 2 * i - 1

    def test_layout_colours_and_title(self):
        for term in ("screen", "tmux-256color"):
            with self.subTest(term):
                run = Launcher(self, FILES, term=term)
                screen, bar = run.wait_light_bar(LABELS[0])
                top, left = self.menu_origin(run)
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
                self.assertEqual(run.title(), "Ügyviteli programok indítása - A: meghajtó (32 bites)")
                run.keys("Escape")
                run.assert_exits_with_zero()

    def test_a_fixed_program_runs_and_the_menu_comes_back_on_its_entry(self):
        run = Launcher(self, FILES)
        run.wait_light_bar(LABELS[0])
        first = run.run_through_interpreter("2")
        run.expect_run(first, "/c", "\\NERPO.BAT")
        _, bar = run.wait_light_bar(LABELS[1])
        self.assertEqual(bar, self.entry_row(run, 2))
        self.assertEqual(run.title(), "Ügyviteli programok indítása - A: meghajtó (32 bites)")
        # Enter on the light bar runs the same entry again.
        second = run.run_through_interpreter("Enter")
        run.expect_run(second, "/c", "\\NERPO.BAT")
        run.wait_light_bar(LABELS[1])
        third = run.run_through_interpreter("Up", "Enter")
        run.expect_run(third, "/c", "\\FALVONI.BAT")
        run.wait_light_bar(LABELS[0])
        run.keys("Escape")
        run.assert_exits_with_zero()
        self.assertEqual(len(run.runs()), 3)
        run.assert_terminal_restored()

    def test_a_key_typed_while_the_command_runs_reaches_the_menu(self):
        run = Launcher(self, FILES, child_seconds=1.0)
        run.wait_light_bar(LABELS[0])
        run.keys("1")
        run.wait_started(1)
        run.keys("0")
        run.assert_exits_with_zero()
        runs = run.runs()
        self.assertEqual(len(runs), 1)
        run.expect_run(runs[0], "/c", "\\FALVONI.BAT")
        run.assert_terminal_restored()

    def test_keys_typed_while_the_command_runs_keep_their_order(self):
        run = Launcher(self, FILES, child_seconds=1.0)
        run.wait_light_bar(LABELS[0])
        run.keys("1")
        run.wait_started(1)
        run.keys("Down", "Down", "Down", "Enter")  # wraps round to entry 1
        run.wait_runs(2, timeout=8)
        run.keys("Escape")
        run.assert_exits_with_zero()
        self.assertEqual([r.argv[-1] for r in run.runs()], ["\\FALVONI.BAT", "\\FALVONI.BAT"])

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
                run = Launcher(self, FILES)
                run.wait_light_bar(LABELS[0])
                run.keys(*keys)
                run.assert_exits_with_zero()
                self.assertEqual(run.runs(), [])
                run.assert_terminal_restored()

    def test_keys_that_do_nothing(self):
        run = Launcher(self, FILES)
        run.wait_light_bar(LABELS[0])
        # A digit with no entry, a letter, Alt with another letter, a
        # function key, Tab: the light bar stays, nothing runs.
        run.keys("7", "x", "M-x", "F5", "Tab", "BSpace")
        run.assert_still_running()
        run.keys("Down")
        run.wait_light_bar(LABELS[1])
        self.assertEqual(run.runs(), [])
        run.keys("Escape")
        run.assert_exits_with_zero()

    def test_an_interpreter_that_cannot_start_leaves_the_screen_in_place(self):
        # COMSPEC names a missing file, a file without execute permission, a
        # directory (relative names: from the start directory).
        for comspec in ("missing.exe", "plain.exe", "folder"):
            with self.subTest(comspec):
                run = Launcher(self, FILES + ["plain.exe", "folder/x"], comspec=comspec)
                run.wait_light_bar(LABELS[0])
                run.record_output()
                run.keys("2")
                run.wait_light_bar(LABELS[1])
                run.keys("1")
                run.wait_light_bar(LABELS[0])
                written = run.output()
                # Neither the ordinary screen nor a cleared one: only the
                # light bar moved.
                for sequence in (b"\033[?1049l", b"\033[?1049h", b"\033[H\033[J", b"\033[2J"):
                    self.assertFalse(sequence in written, f"{sequence!r} written")
                self.assertEqual(run.pane("#{alternate_on}"), "1")
                run.keys("Escape")
                run.assert_exits_with_zero()
                self.assertEqual(run.runs(), [])

    def test_without_a_locale(self):
        run = Launcher(self, FILES, locale=None)
        run.wait_light_bar(LABELS[0])
        run.wait_text(*LABELS)
        run.keys("Escape")
        run.assert_exits_with_zero()


if __name__ == "__main__":
    main()
