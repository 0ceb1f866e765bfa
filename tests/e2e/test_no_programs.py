"""Nothing of the suite on the drive: the alert, and the end."""

import unittest

from e2e_support import BLUE, RED, WHITE, Launcher, grid_origin, main

MESSAGE = "A A: meghajtón nincsenek indítható ügyviteli programok!"

# Half-installed programs do not count: a batch file without its executable,
# an executable without its batch file, payroll executables without any
# payroll batch file, a tax-data year without its batch file, a directory
# in place of an executable.
DECOYS = ["falvoni.bat", "nerpo/lisnak.exe", "pelk/pelk19.exe", "morsa21/drenul21.exe", "zodi.bat", "zodi/yamph.exe/x"]


class NoProgramsTest(unittest.TestCase):
    def test_alert_in_the_start_up_grid(self):
        for term in ("screen", "tmux-256color"):
            with self.subTest(term):
                self.check_alert(Launcher(self, DECOYS, term=term))

    def check_alert(self, launcher):
        top, left = grid_origin(25, 80, launcher.rows, launcher.cols)
        screen = launcher.wait_text(MESSAGE)
        # The box: rows 10 to 14 and columns 9 to 69 of the 25 x 80 grid,
        # the message on row 11 from column 12, the button on row 13.
        self.assertEqual(screen.find(MESSAGE), (top + 11, left + 12))
        self.assertEqual(screen.line(top + 10)[left + 9], "┌")
        self.assertEqual(screen.line(top + 10)[left + 69], "┐")
        self.assertEqual(screen.line(top + 14)[left + 9], "└")
        self.assertEqual(screen.line(top + 14)[left + 69], "┘")
        self.assertEqual(screen.line(top + 13)[left + 37 : left + 41], " Ok ")
        for r in range(top + 10, top + 15):
            for cell in screen.span(r, left + 9, 61):
                if cell.bg == BLUE:
                    continue
                self.assertEqual((cell.bright_fg(), cell.bg), (WHITE, RED), f"box colours on row {r - top}")
        for cell in screen.span(top + 13, left + 37, 4):
            self.assertEqual((cell.bright_fg(), cell.bg), (WHITE, BLUE), "button colours")
        self.assertEqual(launcher.title(), "Ügyviteli programok indítása - A: meghajtó (32 bites)")
        launcher.keys("Enter")
        launcher.assert_exits_with_zero()
        launcher.assert_terminal_restored()
        self.assertEqual(launcher.runs(), [])

    def test_a_press_on_the_button_dismisses_it(self):
        # Where the terminal puts the grid decides which cell a click is on;
        # which keys and cells dismiss the alert is the alert box's own rule.
        launcher = Launcher(self, DECOYS)
        top, left = grid_origin(25, 80, launcher.rows, launcher.cols)
        launcher.wait_text(MESSAGE)
        launcher.click(top + 13, left + 37)  # the blank before "Ok"
        launcher.assert_still_running()
        launcher.click(top + 13, left + 38)
        launcher.assert_exits_with_zero()
        self.assertEqual(launcher.runs(), [])

if __name__ == "__main__":
    main()
