"""The mouse in the terminal: a press moves the light bar, a double click
chooses; positions count from the centred grid."""

import unittest

from e2e_support import Launcher, grid_origin, main

FILES = ["falvoni.bat", "falvoni/torbine.exe", "nerpo.bat", "nerpo/lisnak.exe", "zodi.bat", "zodi/yamph.exe"]
LABELS = ["1 - Kettős könyvelés", "2 - Számlázás", "3 - Útnyilvántartás", "0 - Kilépés"]
GRID = (2 * len(LABELS) + 1, len(LABELS[0]) + 6)


class MouseTest(unittest.TestCase):
    def test_press_moves_and_double_click_chooses(self):
        for term in ("screen", "xterm-256color"):
            with self.subTest(term):
                launcher = Launcher(self, FILES, term=term)
                top, left = grid_origin(*GRID, launcher.rows, launcher.cols)
                launcher.wait_light_bar(LABELS[0])
                # The padded end of entry 3's label, then its first column.
                click = launcher.sgr_click if term.startswith("xterm") else launcher.click
                click(top + 5, left + 3 + len(LABELS[0]) - 1)
                launcher.wait_light_bar(LABELS[2])
                click(top + 3, left + 3)
                launcher.wait_light_bar(LABELS[1])
                # Outside the labels and outside the grid: nothing.
                click(top + 1, left + 2)
                click(top + 2, left + 5)
                click(top - 1, left + 5)
                click(2, 2)
                launcher.assert_still_running()
                launcher.wait_light_bar(LABELS[1])
                double = launcher.sgr_double_click if term.startswith("xterm") else launcher.double_click
                before = len(launcher.runs())
                double(top + 1, left + 10)
                launcher.wait_runs(before + 1)
                launcher.expect_run(launcher.runs()[-1], "/c", "\\FALVONI.BAT")
                launcher.wait_light_bar(LABELS[0])
                self.assertEqual(len(launcher.runs()), 1)
                launcher.keys("Escape")
                launcher.assert_exits_with_zero()
                launcher.assert_terminal_restored()

    def test_double_click_where_no_entry_lies_chooses_the_highlighted_entry(self):
        launcher = Launcher(self, FILES)
        top, left = grid_origin(*GRID, launcher.rows, launcher.cols)
        launcher.wait_light_bar(LABELS[0])
        launcher.keys("Down")
        launcher.wait_light_bar(LABELS[1])
        # A blank row of the grid, then places outside it: the margins on
        # every side and the terminal's corners.
        places = [(top + 4, left + 8), (top + 3, left - 5), (top + 5, left + GRID[1] + 3), (top - 2, left + 10),
                  (top + GRID[0] + 1, left + 10), (0, 0), (launcher.rows - 1, launcher.cols - 1)]
        for n, (row, col) in enumerate(places, start=1):
            with self.subTest(row=row - top, col=col - left):
                launcher.double_click(row, col)
                launcher.wait_runs(n)
                launcher.expect_run(launcher.runs()[-1], "/c", "\\NERPO.BAT")
                launcher.wait_light_bar(LABELS[1])
        launcher.keys("Escape")
        launcher.assert_exits_with_zero()

    def test_an_idle_menu_sleeps_and_moves_that_change_nothing_write_nothing(self):
        launcher = Launcher(self, FILES, term="xterm-256color")
        top, left = grid_origin(*GRID, launcher.rows, launcher.cols)
        launcher.wait_light_bar(LABELS[0])
        launcher.assert_still_running(settle=0.5)
        before = launcher.context_switches()
        launcher.assert_still_running(settle=1.0)
        self.assertEqual(launcher.context_switches() - before, 0, "the idle menu woke up")
        launcher.record_output()
        moves = b"".join(f"\033[<35;{left + 4 + k % 20};{top + 2 + k % 5}M".encode() for k in range(200))
        launcher.raw_input(moves)
        launcher.keys("Down")  # and then something that does change the screen
        launcher.wait_light_bar(LABELS[1])
        written = launcher.output()
        self.assertIn("2 - Számlázás".encode(), written)
        # Nothing but the light bar's move: its two labels and the cursor.
        self.assertLess(len(written), 200, written)
        launcher.keys("Escape")
        launcher.assert_exits_with_zero()

    def test_wheel_moves_and_right_button_do_nothing(self):
        launcher = Launcher(self, FILES)
        top, left = grid_origin(*GRID, launcher.rows, launcher.cols)
        launcher.wait_light_bar(LABELS[0])
        row, col = top + 3, left + 5
        report = lambda b: b"\033[M" + bytes([32 + b, 33 + col, 33 + row])
        # Wheel up and down, moves with no button, the right button pressed
        # and released twice.
        launcher.raw_input(report(64) + report(65) + report(35 + 32) + report(2) + report(3) + report(2) + report(3))
        launcher.assert_still_running()
        launcher.wait_light_bar(LABELS[0])
        self.assertEqual(launcher.runs(), [])
        launcher.keys("Escape")
        launcher.assert_exits_with_zero()


if __name__ == "__main__":
    main()
