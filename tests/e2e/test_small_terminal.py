"""A terminal smaller than the grid shows the part with the light bar;
a resize redraws; only names that a Windows drive could hold are offered,
and a control byte of such a name shows as its glyph."""

import os
import unittest

from e2e_support import BLACK, CYAN, GREY, Launcher, grid_origin, main

ALL_YEARS = [f"morsa{y}/{name}{y}.{ext}" for y in range(12, 60) for name, ext in (("drenul", "exe"), ("morsa", "bat"))]
MAIN_LABELS = ["1 - Szja adatsz. 2059", "2 - Szja adatsz. 2012-2058", "0 - Kilépés"]


def year_item(k):
    """Item k of the tax-data sub-menu with every year installed."""
    return f"{k} - Szja adatsz. {2059 - k}"


class SmallTerminalTest(unittest.TestCase):
    def test_light_bar_stays_in_view_in_a_97_row_sub_menu(self):
        launcher = Launcher(self, ALL_YEARS, rows=10, cols=40)
        launcher.wait_light_bar(MAIN_LABELS[0])
        launcher.keys("2")
        launcher.wait_light_bar(year_item(1))
        steps = [
            (["Up"], "0 - Vissza"),  # wraps round to the last item, row 95
            (["Up"], year_item(47)),
            (["Home"], year_item(1)),
            (["Down"], year_item(2)),
            (["Down"], year_item(3)),
            (["Down"], year_item(4)),
            (["Down"] * 20, year_item(24)),
            (["Up"] * 3, year_item(21)),
            (["End"], "0 - Vissza"),
            (["Down"], year_item(1)),  # and round to the first
            (["Left"], "0 - Vissza"),
            (["Right"], year_item(1)),
        ]
        for keys, label in steps:
            with self.subTest(keys=keys, label=label):
                launcher.keys(*keys)
                screen, row = launcher.wait_light_bar(label)
                self.assertEqual(screen.line(row).strip(), label)
        # The view holds whole neighbouring rows around the light bar too.
        launcher.keys("Down", "Down", "Down", "Down", "Down")
        screen, row = launcher.wait_light_bar(year_item(6))
        self.assertTrue(2 <= row <= 7, f"light bar on pane row {row}")
        self.assertEqual(screen.line(row - 2).strip(), year_item(5))
        self.assertEqual(screen.line(row + 2).strip(), year_item(7))
        launcher.keys("Escape")
        launcher.wait_light_bar(MAIN_LABELS[1])
        launcher.keys("Escape")
        launcher.assert_exits_with_zero()

    def test_a_choice_and_its_command_leave_the_view_where_it_was(self):
        launcher = Launcher(self, ALL_YEARS, rows=24, cols=80)
        launcher.wait_light_bar(MAIN_LABELS[0])
        launcher.keys("2", "Down", "Down", "Down", "Down")
        chosen, row = launcher.wait_light_bar(year_item(5))
        self.assertEqual(chosen.line(1).strip(), year_item(1))
        launcher.record_output()
        launcher.expect_run(launcher.through_interpreter("Enter"), "/c", "\\MORSA54\\MORSA54.BAT",
                            cwd=os.path.join(launcher.drive, "morsa54"))
        back, back_row = launcher.wait_light_bar(year_item(5))
        self.assertEqual((back_row, back.text()), (row, chosen.text()))
        # Not even for a moment the end of the sub-menu.
        self.assertNotIn("0 - Vissza".encode(), launcher.output())
        launcher.keys("Escape")
        launcher.wait_light_bar(MAIN_LABELS[1])
        launcher.keys("Escape")
        launcher.assert_exits_with_zero()

    def test_resize_redraws_centred_and_follows_the_light_bar(self):
        launcher = Launcher(self, ALL_YEARS, rows=40, cols=100)
        launcher.wait_light_bar(MAIN_LABELS[0])
        launcher.keys("2")
        launcher.keys("End")
        screen, row = launcher.wait_light_bar("0 - Vissza")
        # 97 rows do not fit 40: the bottom of the grid shows.
        self.assertEqual(row, 40 - 2)
        launcher.resize(20, 60)
        top, left = grid_origin(7, 32, 20, 60)
        screen, row = launcher.wait_light_bar("0 - Vissza")
        self.assertEqual(screen.line(row).index("0 - Vissza"), left + 3)
        launcher.keys("Escape")
        screen, row = launcher.wait_light_bar(MAIN_LABELS[1])
        self.assertEqual(screen.find(MAIN_LABELS[0]), (top + 1, left + 3))
        launcher.resize(40, 100)
        top, left = grid_origin(7, 32, 40, 100)
        launcher.wait_screen(lambda s: s.find(MAIN_LABELS[0]) == (top + 1, left + 3), "the menu centred again")
        launcher.keys("Escape")
        launcher.assert_exits_with_zero()

    def test_only_names_a_windows_drive_could_hold_are_offered(self):
        # A backslash, control bytes, characters that code page 852 lacks,
        # bytes that are no UTF-8: none of these names gives a year. DEL
        # (0x7F) may stand in a Windows name, and shows as the DOS glyph.
        files = [b"pelk/pelk19.exe", b"pelk/pelk\\x.exe", b"pelk/pelk\x1b[.exe", b"pelk/pelk\x0e\x07.exe",
                 "pelk/pelk€€.exe".encode(), b"pelk/pelk\xff\xfe.exe", b"pelk/pelk\x7f1.exe", b"qz19.bat",
                 b"qz/x.bat"]
        launcher = Launcher(self, files)
        labels = ["1 - Bérszámfejtés 2019", "2 - Bérszámfejtés 19⌂1", "0 - Kilépés"]
        screen, _ = launcher.wait_light_bar(labels[0])
        mhossz = len(labels[1])
        top, left = grid_origin(7, mhossz + 6, launcher.rows, launcher.cols)
        for i, label in enumerate(labels, start=1):
            self.assertEqual(screen.line(top + 2 * i - 1)[left : left + mhossz + 6],
                             "   " + label.ljust(mhossz) + "   ")
        # Every other cell of the pane is a blank, and the grid keeps its colours.
        for r in range(launcher.rows):
            for c, cell in enumerate(screen.cells[r]):
                inside = top <= r < top + 7 and left <= c < left + mhossz + 6
                if not inside:
                    self.assertEqual(cell.ch, " ", (r, c))
                elif r != top + 1:
                    self.assertEqual((cell.fg, cell.bg), (BLACK, GREY), (r, c))
        launcher.keys("2")
        launcher.wait_light_bar("1 - Bérszámfejtés 19⌂1")
        launcher.wait_text("0 - Vissza")
        launcher.keys("Escape")
        launcher.wait_light_bar(labels[1])
        launcher.keys("Escape")
        launcher.assert_exits_with_zero()
        self.assertEqual(launcher.runs(), [])
        launcher.assert_terminal_restored()

if __name__ == "__main__":
    main()
