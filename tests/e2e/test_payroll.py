"""Payroll years: the entries, the newest year's command, the sub-menu, a
year text that holds "&", and a year whose batch file is missing."""

import os
import time
import unittest

from e2e_support import RED, Launcher, main

FILES = ["pelk/pelk18.exe", "pelk/pelk19.exe", "pelk/pelka&.exe", "qz18.bat", "qz19.bat", "qza&.bat"]
# pelka&.exe gives the year text "19a&" (its two bytes are above "59"), which
# sorts below "2019" and "2018": the years are 2019, 2018, 19a&.
MAIN_LABELS = ["1 - Bérszámfejtés 2019", "2 - Bérszámfejtés 19a&-2018", "0 - Kilépés"]
SUB_LABELS = ["1 - Bérszámfejtés 2018", "2 - Bérszámfejtés 19a&", "0 - Vissza"]


class PayrollTest(unittest.TestCase):
    def test_entries_and_the_newest_year(self):
        launcher = Launcher(self, FILES)
        launcher.wait_light_bar(MAIN_LABELS[0])
        launcher.wait_text(*MAIN_LABELS)
        launcher.expect_run(launcher.through_interpreter("1"), "/c", "\\QZ19.BAT")
        launcher.wait_light_bar(MAIN_LABELS[0])
        launcher.keys("0")
        launcher.assert_exits_with_zero()

    def test_sub_menu_runs_older_years_and_an_ampersand_stays_in_the_one_argument(self):
        launcher = Launcher(self, FILES)
        launcher.wait_light_bar(MAIN_LABELS[0])
        launcher.keys("2")
        launcher.wait_light_bar(SUB_LABELS[0])
        launcher.wait_text(*SUB_LABELS)
        launcher.expect_run(launcher.through_interpreter("2"), "/c", "\\QZa&.BAT")
        launcher.wait_light_bar(SUB_LABELS[1])
        launcher.expect_run(launcher.through_interpreter("Up", "Enter"), "/c", "\\QZ18.BAT")
        launcher.wait_light_bar(SUB_LABELS[0])
        launcher.keys("Escape")
        # Back in the main menu, on the older-years entry.
        launcher.wait_light_bar(MAIN_LABELS[1])
        launcher.wait_text(*MAIN_LABELS)
        launcher.keys("Escape")
        launcher.assert_exits_with_zero()
        self.assertEqual(len(launcher.runs()), 2)

    def test_esc_is_esc_at_once_and_alt_c_ends_from_the_sub_menu(self):
        launcher = Launcher(self, FILES)
        launcher.wait_light_bar(MAIN_LABELS[0])
        launcher.keys("2")
        launcher.wait_light_bar(SUB_LABELS[0])
        # Esc and, a moment later, "c": Esc leaves the sub-menu, and the "c"
        # is no Alt+C.
        launcher.keys("Escape")
        time.sleep(0.2)
        launcher.keys("c")
        launcher.wait_light_bar(MAIN_LABELS[1])
        launcher.assert_still_running()
        launcher.keys("2")
        launcher.wait_light_bar(SUB_LABELS[0])
        launcher.keys("M-c")
        launcher.assert_exits_with_zero()
        self.assertEqual(launcher.runs(), [])

    def test_missing_year_batch_file_shows_the_alert_on_two_lines(self):
        launcher = Launcher(self, FILES)
        launcher.wait_light_bar(MAIN_LABELS[0])
        # The years are found at start-up; the batch file goes afterwards.
        os.remove(os.path.join(launcher.drive, "qz18.bat"))
        launcher.keys("2")
        launcher.wait_light_bar(SUB_LABELS[0])
        launcher.keys("Enter")
        screen = launcher.wait_text("A:\\QZ18.BAT nem", "található!")
        row, col = screen.find("A:\\QZ18.BAT nem")
        self.assertEqual(screen.find("található!")[0], row + 1)
        for r in (row, row + 1):
            self.assertTrue(all(cell.bg == RED for cell in screen.span(r, col - 2, 19)), f"box row {r}")
        self.assertTrue(screen.find(" Ok "))
        launcher.keys("Enter")
        # The sub-menu again, on the same year; nothing ran.
        launcher.wait_light_bar(SUB_LABELS[0])
        launcher.wait_text(*SUB_LABELS)
        self.assertEqual(launcher.runs(), [])
        launcher.keys("0")
        launcher.wait_light_bar(MAIN_LABELS[1])
        launcher.keys("Escape")
        launcher.assert_exits_with_zero()


if __name__ == "__main__":
    main()
