"""Started in a subdirectory of the drive: the probes look at the drive's
root, and commands run from the start directory."""

import os
import unittest

from e2e_support import Launcher, main

FILES = [
    "falvoni.bat", "falvoni/torbine.exe",
    # A program installed below the start directory is not one of the drive.
    "ugyvitel/munka/nerpo.bat", "ugyvitel/munka/nerpo/lisnak.exe",
    # Names stored in upper case are found all the same.
    "ZODI.BAT", "ZODI/YAMPH.EXE",
]


class DriveRootTest(unittest.TestCase):
    def test_probes_from_a_subdirectory_look_at_the_root(self):
        launcher = Launcher(self, FILES, start="ugyvitel/munka")
        screen, _ = launcher.wait_light_bar("1 - Kettős könyvelés")
        self.assertTrue(screen.find("2 - Útnyilvántartás"))
        self.assertTrue(screen.find("0 - Kilépés"))
        self.assertIsNone(screen.find("Számlázás"))
        ran = launcher.through_interpreter("2")
        launcher.expect_run(ran, "/c", "\\ZODI.BAT", cwd=os.path.join(launcher.drive, "ugyvitel/munka"))
        launcher.wait_light_bar("2 - Útnyilvántartás")
        launcher.keys("Escape")
        launcher.assert_exits_with_zero()


if __name__ == "__main__":
    main()
