"""Tax-data years: a year's command runs from the year's directory, and the
directory stays for later commands."""

import os
import unittest

from e2e_support import Launcher, main

FILES = [
    "morsa21/drenul21.exe", "morsa21/morsa21.bat",
    "MORSA22/DRENUL22.EXE", "MORSA22/MORSA22.BAT",  # stored in upper case
    "morsa23/drenul23.exe", "morsa23/morsa23.bat",
    "falvoni.bat", "falvoni/torbine.exe",
]
MAIN_LABELS = ["1 - Szja adatsz. 2023", "2 - Szja adatsz. 2021-2022", "3 - Kettős könyvelés", "0 - Kilépés"]
SUB_LABELS = ["1 - Szja adatsz. 2022", "2 - Szja adatsz. 2021", "0 - Vissza"]


class TaxDataTest(unittest.TestCase):
    def test_older_year_runs_in_its_directory_which_later_commands_keep(self):
        run = Launcher(self, FILES)
        run.wait_light_bar(MAIN_LABELS[0])
        run.wait_text(*MAIN_LABELS)
        run.keys("2")
        run.wait_light_bar(SUB_LABELS[0])
        run.wait_text(*SUB_LABELS)
        morsa21 = os.path.join(run.drive, "morsa21")
        run.expect_run(run.run_through_interpreter("Down", "Enter"), "/c", "\\MORSA21\\MORSA21.BAT", cwd=morsa21)
        run.wait_light_bar(SUB_LABELS[1])
        run.expect_run(run.run_through_interpreter("1"), "/c", "\\MORSA22\\MORSA22.BAT",
                       cwd=os.path.join(run.drive, "MORSA22"))
        run.wait_light_bar(SUB_LABELS[0])
        run.keys("0")
        run.wait_light_bar(MAIN_LABELS[1])
        # A fixed program after it starts in the year's directory.
        run.expect_run(run.run_through_interpreter("3"), "/c", "\\FALVONI.BAT", cwd=os.path.join(run.drive, "MORSA22"))
        run.wait_light_bar(MAIN_LABELS[2])
        run.keys("Escape")
        run.assert_exits_with_zero()

    def test_newest_year_runs_in_its_directory(self):
        run = Launcher(self, FILES)
        run.wait_light_bar(MAIN_LABELS[0])
        morsa23 = os.path.join(run.drive, "morsa23")
        run.expect_run(run.run_through_interpreter("1"), "/c", "\\MORSA23\\MORSA23.BAT", cwd=morsa23)
        run.wait_light_bar(MAIN_LABELS[0])
        run.expect_run(run.run_through_interpreter("3"), "/c", "\\FALVONI.BAT", cwd=morsa23)
        run.wait_light_bar(MAIN_LABELS[2])
        run.keys("Escape")
        run.assert_exits_with_zero()


if __name__ == "__main__":
    main()
