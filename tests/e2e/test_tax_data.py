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
        launcher = Launcher(self, FILES)
        launcher.wait_light_bar(MAIN_LABELS[0])
        launcher.wait_text(*MAIN_LABELS)
        launcher.keys("2")
        launcher.wait_light_bar(SUB_LABELS[0])
        launcher.wait_text(*SUB_LABELS)
        morsa21 = os.path.join(launcher.drive, "morsa21")
        launcher.expect_run(launcher.through_interpreter("Down", "Enter"), "/c", "\\MORSA21\\MORSA21.BAT", cwd=morsa21)
        launcher.wait_light_bar(SUB_LABELS[1])
        launcher.expect_run(launcher.through_interpreter("1"), "/c", "\\MORSA22\\MORSA22.BAT",
                       cwd=os.path.join(launcher.drive, "MORSA22"))
        launcher.wait_light_bar(SUB_LABELS[0])
        launcher.keys("0")
        launcher.wait_light_bar(MAIN_LABELS[1])
        # A fixed program after it starts in the year's directory.
        launcher.expect_run(launcher.through_interpreter("3"), "/c", "\\FALVONI.BAT", cwd=os.path.join(launcher.drive, "MORSA22"))
        launcher.wait_light_bar(MAIN_LABELS[2])
        launcher.keys("Escape")
        launcher.assert_exits_with_zero()

    def test_a_relative_comspec_is_found_from_the_start_directory_for_good(self):
        # The recording interpreter, named from the drive's root: still the
        # one that runs once a year's command has moved the directory.
        launcher = Launcher(self, FILES, comspec="../cmd.exe")
        launcher.wait_light_bar(MAIN_LABELS[0])
        morsa23 = os.path.join(launcher.drive, "morsa23")
        for keys, command, cwd in (("1", "\\MORSA23\\MORSA23.BAT", morsa23), ("3", "\\FALVONI.BAT", morsa23)):
            run = launcher.through_interpreter(keys)
            self.assertEqual((run.argv[1:], run.cwd), (["/c", command], cwd))
        launcher.wait_light_bar(MAIN_LABELS[2])
        launcher.keys("Escape")
        launcher.assert_exits_with_zero()

    def test_names_that_differ_only_in_letter_case_are_one_directory(self):
        # The spelling in capitals stands for both: MORSA23 is empty, so 2023
        # is not offered; 2022 is, and runs in MORSA22. Made in either order.
        year23 = ["MORSA23/", "morsa23/drenul23.exe", "morsa23/morsa23.bat"]
        year22 = ["MORSA22/DRENUL22.EXE", "MORSA22/MORSA22.BAT", "morsa22/"]
        for order, files in (("capitals first", year23 + year22), ("capitals last", year23[::-1] + year22[::-1])):
            with self.subTest(order):
                launcher = Launcher(self, files + ["falvoni.bat", "falvoni/torbine.exe"])
                launcher.wait_light_bar("1 - Szja adatsz. 2022")
                launcher.wait_text("2 - Kettős könyvelés", "0 - Kilépés")
                launcher.expect_run(launcher.through_interpreter("1"), "/c", "\\MORSA22\\MORSA22.BAT",
                                    cwd=os.path.join(launcher.drive, "MORSA22"))
                launcher.wait_light_bar("1 - Szja adatsz. 2022")
                launcher.keys("Escape")
                launcher.assert_exits_with_zero()

    def test_newest_year_runs_in_its_directory(self):
        launcher = Launcher(self, FILES)
        launcher.wait_light_bar(MAIN_LABELS[0])
        morsa23 = os.path.join(launcher.drive, "morsa23")
        launcher.expect_run(launcher.through_interpreter("1"), "/c", "\\MORSA23\\MORSA23.BAT", cwd=morsa23)
        launcher.wait_light_bar(MAIN_LABELS[0])
        launcher.expect_run(launcher.through_interpreter("3"), "/c", "\\FALVONI.BAT", cwd=morsa23)
        launcher.wait_light_bar(MAIN_LABELS[2])
        launcher.keys("Escape")
        launcher.assert_exits_with_zero()


if __name__ == "__main__":
    main()
