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
                run = Launcher(self, FILES, term=term)
                top, left = grid_origin(*GRID, run.rows, run.cols)
                run.wait_light_bar(LABELS[0])
                # The padded end of entry 3's label, then its first column.
                click = run.sgr_click if term.startswith("xterm") else run.click
                click(top + 5, left + 3 + len(LABELS[0]) - 1)
                run.wait_light_bar(LABELS[2])
                click(top + 3, left + 3)
                run.wait_light_bar(LABELS[1])
                # Outside the labels and outside the grid: nothing.
                click(top + 1, left + 2)
                click(top + 2, left + 5)
                click(top - 1, left + 5)
                click(2, 2)
                run.assert_still_running()
                run.wait_light_bar(LABELS[1])
                double = run.sgr_double_click if term.startswith("xterm") else run.double_click
                before = len(run.runs())
                double(top + 1, left + 10)
                run.wait_runs(before + 1)
                run.expect_run(run.runs()[-1], "/c", "\\FALVONI.BAT")
                run.wait_light_bar(LABELS[0])
                self.assertEqual(len(run.runs()), 1)
                run.keys("Escape")
                run.assert_exits_with_zero()
                run.assert_terminal_restored()

    def test_double_click_where_no_entry_lies_chooses_the_highlighted_entry(self):
        run = Launcher(self, FILES)
        top, left = grid_origin(*GRID, run.rows, run.cols)
        run.wait_light_bar(LABELS[0])
        run.keys("Down")
        run.wait_light_bar(LABELS[1])
        # A blank row of the grid, then places outside it: the margins on
        # every side and the terminal's corners.
        places = [(top + 4, left + 8), (top + 3, left - 5), (top + 5, left + GRID[1] + 3), (top - 2, left + 10),
                  (top + GRID[0] + 1, left + 10), (0, 0), (run.rows - 1, run.cols - 1)]
        for n, (row, col) in enumerate(places, start=1):
            with self.subTest(row=row - top, col=col - left):
                run.double_click(row, col)
                run.wait_runs(n)
                run.expect_run(run.runs()[-1], "/c", "\\NERPO.BAT")
                run.wait_light_bar(LABELS[1])
        run.keys("Escape")
        run.assert_exits_with_zero()

    def test_an_idle_menu_sleeps_and_moves_that_change_nothing_write_nothing(self):
        run = Launcher(self, FILES, term="xterm-256color")
        top, left = grid_origin(*GRID, run.rows, run.cols)
        run.wait_light_bar(LABELS[0])
        run.assert_still_running(settle=0.5)
        before = run.context_switches()
        run.assert_still_running(settle=1.0)
        self.assertEqual(run.context_switches() - before, 0, "the idle menu woke up")
        run.record_output()
        moves = b"".join(f"\033[<35;{left + 4 + k % 20};{top + 2 + k % 5}M".encode() for k in range(200))
        run.raw_input(moves)
        run.keys("Down")  # and then something that does change the screen
        run.wait_light_bar(LABELS[1])
        written = run.output()
        self.assertIn("2 - Számlázás".encode(), written)
        # Nothing but the light bar's move: its two labels and the cursor.
        self.assertLess(len(written), 200, written)
        run.keys("Escape")
        run.assert_exits_with_zero()

    def test_wheel_moves_and_right_button_do_nothing(self):
        run = Launcher(self, FILES)
        top, left = grid_origin(*GRID, run.rows, run.cols)
        run.wait_light_bar(LABELS[0])
        row, col = top + 3, left + 5
        report = lambda b: b"\033[M" + bytes([32 + b, 33 + col, 33 + row])
        # Wheel up and down, moves with no button, the right button pressed
        # and released twice.
        run.raw_input(report(64) + report(65) + report(35 + 32) + report(2) + report(3) + report(2) + report(3))
        run.assert_still_running()
        run.wait_light_bar(LABELS[0])
        self.assertEqual(run.runs(), [])
        run.keys("Escape")
        run.assert_exits_with_zero()


if __name__ == "__main__":
    main()
