"""A terminal that cannot show the menu (unknown, or unable to place the
cursor) is refused with one line in Hungarian and exit status 0."""

import unittest

from e2e_support import Launcher, main

FILES = ["falvoni.bat", "falvoni/torbine.exe"]
MESSAGE = "launcher: ez a terminál nem tudja megjeleníteni a menüt"


class RefusedTerminalTest(unittest.TestCase):
    def test_refused_with_one_line_and_status_zero(self):
        for term in ("dumb", "no-such-terminal", ""):
            with self.subTest(TERM=term or "unset"):
                launcher = Launcher(self, FILES, launcher_term=term)
                launcher.assert_exits_with_zero()
                lines = [line for line in launcher.screen().text().splitlines() if line.strip()]
                self.assertEqual(lines, [MESSAGE])
                self.assertEqual(launcher.pane("#{alternate_on}"), "0")
                self.assertEqual(launcher.runs(), [])
                launcher.assert_terminal_restored()


if __name__ == "__main__":
    main()
