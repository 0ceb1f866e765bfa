"""launcher.exe end to end under Wine: its window, the batch files that it
runs and the ways it ends."""

import collections
import tempfile
import shutil
import unittest

import x_watch
from launcher_harness import (CONFIG, TITLE, WAIT_FOR_RELEASE, Drive, Launcher, docs_path, font_cell, pixel,
                              probe, read_ppm, wait_until)

GREY = (0xAA, 0xAA, 0xAA)
CYAN = (0x00, 0xAA, 0xAA)
RED = (0xAA, 0x00, 0x00)
BLUE = (0x00, 0x00, 0xAA)
BLACK = (0, 0, 0)


def two_programs(drive, falvoni_then=""):
    """Main menu: 1 - Kettős könyvelés, 2 - Számlázás, 0 - Kilépés: 7 rows of
    26 columns."""
    drive.program("FALVONI.BAT", "FALVONI/TORBINE.EXE", falvoni_then)
    drive.program("NERPO.BAT", "NERPO/LISNAK.EXE")


class LauncherTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="launcher-drive-")
        self.drive = Drive(self.root)
        self.launchers = []

    def tearDown(self):
        for launcher in self.launchers:
            launcher.kill()
        shutil.rmtree(self.root, ignore_errors=True)

    def start(self, cwd="", args=()):
        launcher = Launcher(self.drive, cwd, args)
        self.launchers.append(launcher)
        return launcher

    def assert_ends_with_status_0(self, launcher):
        self.assertEqual(launcher.wait_exit(), 0)

    def assert_grid_window(self, launcher, rows, cols):
        """A framed window whose client area holds exactly rows x cols cells,
        centred in the work area."""
        g = launcher.geometry()
        cw, ch = font_cell()
        self.assertEqual(g["client"], [cols * cw, rows * ch])
        self.assert_centred(g)
        return g

    def assert_centred(self, g):
        left, top, right, bottom = g["window"]
        wl, wt, wr, wb = g["work"]
        self.assertLessEqual(abs((left - wl) - (wr - wl - (right - left)) // 2), 1, g)
        self.assertLessEqual(abs((top - wt) - (wb - wt - (bottom - top)) // 2), 1, g)


def cell_colours(image, launcher, g, row, col):
    """The colours in a cell of a screenshot of the window, commonest first."""
    cw, ch = font_cell()
    x0 = g["origin"][0] - g["window"][0] + col * cw
    y0 = g["origin"][1] - g["window"][1] + row * ch
    counts = collections.Counter(pixel(image, x, y) for y in range(y0, y0 + ch) for x in range(x0, x0 + cw))
    return [colour for colour, _ in counts.most_common()]


def client_box(image, g, colour, within=None):
    """(left, top, right, bottom) of the pixels of `colour` in the client
    area of a screenshot of the window (`within` a box of it), in client
    coordinates; None when there are none."""
    ox, oy = g["origin"][0] - g["window"][0], g["origin"][1] - g["window"][1]
    left, top, right, bottom = within or (0, 0, g["client"][0], g["client"][1])
    xs, ys = [], []
    for y in range(top, bottom):
        for x in range(left, right):
            if pixel(image, ox + x, oy + y) == colour:
                xs.append(x)
                ys.append(y)
    return (min(xs), min(ys), max(xs) + 1, max(ys) + 1) if xs else None


def client_pixels(image, g):
    """The client area's pixels of a screenshot of the window, row by row."""
    ox, oy = g["origin"][0] - g["window"][0], g["origin"][1] - g["window"][1]
    return [[pixel(image, ox + x, oy + y) for x in range(g["client"][0])] for y in range(g["client"][1])]


def assert_one_factor(test, cell, grid, client):
    """`cell` is the font's cell shrunk by one factor, each side rounded
    down, and the biggest such cell with which rows x cols fit the client
    area."""
    (cw, ch), (bw, bh), (rows, cols) = cell, font_cell(), grid
    test.assertLess(cw * bh, (ch + 1) * bw, (cell, (bw, bh)))
    test.assertLess(ch * bw, (cw + 1) * bh, (cell, (bw, bh)))
    test.assertLessEqual(cols * cw, client[0])
    test.assertLessEqual(rows * ch, client[1])
    bigger = (cw + 1, (cw + 1) * bh // bw) if (cw + 1) * bh <= (ch + 1) * bw else ((ch + 1) * bw // bh, ch + 1)
    test.assertTrue(cols * bigger[0] > client[0] or rows * bigger[1] > client[1], (cell, bigger, client))


def ink_shape(image, g, bar):
    """Width / height of the text drawn on the light bar."""
    left, top, right, bottom = client_box(image, g, BLACK, within=bar)
    return (right - left) / (bottom - top)


class Window(LauncherTest):
    def test_title_size_place_and_colours_of_the_main_menu(self):
        two_programs(self.drive)
        # The command line is not read.
        launcher = self.start(args=["/c", "\\NERPO.BAT", "2"])
        self.assertEqual(launcher.first_title, TITLE)
        self.assertEqual(probe("title", "programok ind")[1].strip(), TITLE)
        g = self.assert_grid_window(launcher, 7, 26)
        self.assertEqual(g["caption"], [1])

        image = read_ppm(launcher.screenshot(f"{self.root}/menu.png"))
        # The light bar on entry 1, black on cyan; the rest black on grey.
        bar = cell_colours(image, launcher, g, 1, 3)
        self.assertEqual(bar[0], CYAN)
        self.assertIn(BLACK, bar)
        self.assertEqual(cell_colours(image, launcher, g, 1, 22)[0], CYAN)
        self.assertEqual(cell_colours(image, launcher, g, 3, 3)[0], GREY)
        self.assertIn(BLACK, cell_colours(image, launcher, g, 3, 3))
        self.assertEqual(cell_colours(image, launcher, g, 0, 0), [GREY])
        self.assertEqual(cell_colours(image, launcher, g, 3, 22), [GREY])
        launcher.key("Escape")
        self.assert_ends_with_status_0(launcher)
        self.assertEqual(self.drive.log(), [])

    def test_a_moved_window_stands_centred_again_after_a_command(self):
        two_programs(self.drive)
        launcher = self.start()
        rc, _ = probe("move", "programok ind", "3", "5")
        self.assertEqual(rc, 0)
        self.assertEqual(launcher.geometry()["window"][:2], [3, 5])
        launcher.key("2")
        launcher.wait_for_log(1)
        wait_until(lambda: launcher.geometry()["window"][:2] != [3, 5], what="the window to move back")
        self.assert_grid_window(launcher, 7, 26)
        launcher.key("Escape")
        self.assert_ends_with_status_0(launcher)

    def test_a_maximized_window_keeps_its_size(self):
        two_programs(self.drive)
        launcher = self.start()
        probe("maximize", "programok ind")
        g = wait_until(lambda: (lambda g: g if g["zoomed"] == [1] else None)(launcher.geometry()),
                       what="the maximized window")
        launcher.key("2")
        launcher.wait_for_log(1)
        launcher.key("1")  # chosen only once the menu is back, resized
        launcher.wait_for_log(2)
        after = launcher.geometry()
        self.assertEqual(after["zoomed"], [1])
        self.assertEqual(after["window"], g["window"])
        self.assertEqual(after["client"], g["client"])
        launcher.key("Escape")
        self.assert_ends_with_status_0(launcher)

    def test_alt_enter_switches_to_full_screen_and_back(self):
        two_programs(self.drive)
        launcher = self.start()
        launcher.key("alt+Return")
        full = wait_until(lambda: (lambda g: g if g["popup"] == [1] else None)(launcher.geometry()),
                          what="full screen")
        self.assertEqual(full["window"], full["monitor"])
        self.assertEqual(full["caption"], [0])
        launcher.key("alt+Return")
        wait_until(lambda: launcher.geometry()["caption"] == [1], what="the framed window")
        self.assert_grid_window(launcher, 7, 26)
        launcher.key("Escape")
        self.assert_ends_with_status_0(launcher)

    def test_a_submenu_taller_than_the_work_area_gets_smaller_characters_of_the_same_shape(self):
        for yy in range(12, 60):
            self.drive.program(f"MORSA{yy}/MORSA{yy}.BAT", f"MORSA{yy}/DRENUL{yy}.EXE")
        launcher = self.start()
        main = self.assert_grid_window(launcher, 7, 32)
        main_image = read_ppm(launcher.screenshot(f"{self.root}/main.png"))
        main_shape = ink_shape(main_image, main, client_box(main_image, main, CYAN))
        launcher.key("2")  # 2 - Szja adatsz. 2012-2058: 47 years and "0 - Vissza", 97 rows
        g = wait_until(lambda: (lambda g: g if g["client"] != main["client"] else None)(launcher.geometry()),
                       what="the sub-menu's window")
        self.assertEqual(g["window"], g["work"])
        image = read_ppm(launcher.screenshot(f"{self.root}/tall.png"))
        # The light bar: 26 cells (MHOSSZ) of row 1, the grid centred.
        bar = client_box(image, g, CYAN)
        cell = ((bar[2] - bar[0]) // 26, bar[3] - bar[1])
        self.assertEqual(bar[2] - bar[0], 26 * cell[0])
        assert_one_factor(self, cell, (97, 32), g["client"])
        left = (g["client"][0] - 32 * cell[0]) // 2
        top = (g["client"][1] - 97 * cell[1]) // 2
        self.assertEqual(bar[:2], (left + 3 * cell[0], top + cell[1]))
        # The characters are drawn by a font of that size: the text keeps
        # its shape.
        self.assertAlmostEqual(ink_shape(image, g, bar) / main_shape, 1, delta=0.25)
        # A double click in the margin, where no item lies, chooses the
        # highlighted year: item 2, 2057.
        launcher.key("Down")
        ox, oy = g["origin"][0] - g["window"][0], g["origin"][1] - g["window"][1]
        launcher.click_at(ox + left // 2, oy + bar[1] + 2 * cell[1] + cell[1] // 2, double=True)
        launcher.wait_for_log(1)
        self.assertEqual(self.drive.log(), [("D:\\MORSA57\\MORSA57.BAT", "D:\\MORSA57")])
        launcher.key("Escape")
        wait_until(lambda: launcher.geometry()["client"] == main["client"], what="the main menu's own size")
        self.assert_grid_window(launcher, 7, 32)
        launcher.key("Escape")
        self.assert_ends_with_status_0(launcher)


class SmallScreen(LauncherTest):
    """A 1024 x 768 screen: the start screen's 80 columns do not fit at the
    font's size, and the tax-data sub-menu's 97 rows not even at 4 x 8."""

    @classmethod
    def setUpClass(cls):
        cls.own_screen = CONFIG.env.screen
        CONFIG.env.change_screen("1024x768x24")

    @classmethod
    def tearDownClass(cls):
        CONFIG.env.change_screen(cls.own_screen)

    def test_the_start_screen_gets_smaller_characters_of_the_same_shape(self):
        launcher = self.start()  # no programs: the alert in the 25 x 80 start grid
        g = launcher.geometry()
        self.assertEqual(g["window"], g["work"])
        image = read_ppm(launcher.screenshot(f"{self.root}/alert.png"))
        # The box covers rows 10 to 14 and columns 9 to 69.
        box = client_box(image, g, RED)
        cell = ((box[2] - box[0]) // 61, (box[3] - box[1]) // 5)
        self.assertEqual((box[2] - box[0], box[3] - box[1]), (61 * cell[0], 5 * cell[1]))
        assert_one_factor(self, cell, (25, 80), g["client"])
        left = (g["client"][0] - 80 * cell[0]) // 2
        top = (g["client"][1] - 25 * cell[1]) // 2
        self.assertEqual(box[:2], (left + 9 * cell[0], top + 10 * cell[1]))
        launcher.key("Return")
        self.assert_ends_with_status_0(launcher)

    def test_a_submenu_too_tall_even_for_4x8_cells_keeps_its_view_on_the_light_bar(self):
        for yy in range(12, 60):
            self.drive.program(f"MORSA{yy}/MORSA{yy}.BAT", f"MORSA{yy}/DRENUL{yy}.EXE",
                               WAIT_FOR_RELEASE if yy == 54 else "")
        launcher = self.start()
        main_client = launcher.geometry()["client"]
        launcher.key("2")
        g = wait_until(lambda: (lambda g: g if g["client"] != main_client else None)(launcher.geometry()),
                       what="the sub-menu's window")
        self.assertEqual(g["window"], g["work"])
        shown_rows = g["client"][1] // 8
        self.assertLess(shown_rows, 97)

        def bar():
            return client_box(read_ppm(launcher.screenshot(f"{self.root}/shot.png")), g, CYAN)

        def bar_at(y):
            return wait_until(lambda: (lambda b: b if b and b[1] == y else None)(bar()), what=f"the light bar at {y}")

        # 4 x 8 cells, the grid from its top row, centred across.
        first = bar_at(8)
        self.assertEqual((first[2] - first[0], first[3] - first[1]), (26 * 4, 8))
        self.assertEqual(first[0], (g["client"][0] - 32 * 4) // 2 + 3 * 4)
        # The view follows the light bar to the last row and back, as far as
        # it must: to row 1 (item 1) at its top.
        launcher.key("End")
        bar_at((shown_rows - 1) * 8)
        launcher.key("Home")
        bar_at(0)
        # Item 5 (2054), row 9, chosen: while its command runs, and once it
        # has ended, the view is the one in which it was chosen.
        launcher.key("Down", "Down", "Down", "Down")
        bar_at(8 * 8)
        chosen = client_pixels(read_ppm(launcher.screenshot(f"{self.root}/chosen.png")), g)
        launcher.key("Return")
        launcher.wait_for_log(1)
        # The interpreter's console covers the window: moved aside, it
        # shows what the window draws meanwhile.
        self.assertEqual(probe("move", "cmd.exe", "1100", "900")[0], 0)
        bar_at(8 * 8)
        self.drive.release()
        wait_until(lambda: launcher.in_front(), what="the launcher in front again")
        bar_at(8 * 8)
        self.assertEqual(client_pixels(read_ppm(launcher.screenshot(f"{self.root}/back.png")), g), chosen)
        self.assertEqual(self.drive.log(), [("D:\\MORSA54\\MORSA54.BAT", "D:\\MORSA54")])
        launcher.key("Escape")
        wait_until(lambda: launcher.geometry()["client"] == main_client, what="the main menu's own size")
        launcher.key("Escape")
        self.assert_ends_with_status_0(launcher)


class WaysOut(LauncherTest):
    def test_every_way_out_ends_with_status_0_and_runs_nothing(self):
        ways = {
            "Esc": lambda l: l.key("Escape"),
            "0 - Kilépés by its digit": lambda l: l.key("0"),
            "End and Enter": lambda l: l.key("End", "Return"),
            "Alt+C": lambda l: l.key("alt+c"),
            "Alt+F4": lambda l: l.key("alt+F4"),
            "WM_CLOSE": lambda l: probe("close", "programok ind"),
            "log-off": lambda l: probe("endsession", "programok ind"),
            "double click on 0 - Kilépés": lambda l: l.click(5, 5, double=True),
        }
        two_programs(self.drive)
        for name, leave in ways.items():
            with self.subTest(name):
                launcher = self.start()
                try:
                    leave(launcher)
                    self.assert_ends_with_status_0(launcher)
                    self.assertEqual(self.drive.log(), [])
                finally:
                    launcher.kill()

    def test_the_no_programs_alert(self):
        launcher = self.start()
        g = self.assert_grid_window(launcher, 25, 80)
        shot = docs_path("alert.png") or f"{self.root}/alert.png"
        image = read_ppm(launcher.screenshot(shot))
        self.assertEqual(cell_colours(image, launcher, g, 12, 40)[0], RED)
        self.assertIn(BLUE, [cell_colours(image, launcher, g, 13, c)[0] for c in range(36, 45)])
        self.assertEqual(cell_colours(image, launcher, g, 2, 2), [BLACK])
        launcher.key("Return")
        self.assert_ends_with_status_0(launcher)


class Commands(LauncherTest):
    def test_the_chosen_batch_file_runs_once_from_the_right_directory(self):
        self.drive.program("MORSA23/MORSA23.BAT", "MORSA23/DRENUL23.EXE")
        self.drive.program("FALVONI.BAT", "FALVONI/TORBINE.EXE")
        (self.drive.root / "sub").mkdir()
        launcher = self.start(cwd="sub")
        launcher.key("2")  # Kettős könyvelés, from where the launcher started
        launcher.wait_for_log(1)
        launcher.key("1")  # Szja adatsz. 2023: from its own directory
        launcher.wait_for_log(2)
        launcher.key("2")  # and the directory stays
        launcher.wait_for_log(3)
        launcher.key("Escape")
        self.assert_ends_with_status_0(launcher)
        self.assertEqual(self.drive.log(), [
            ("D:\\FALVONI.BAT", "D:\\sub"),
            ("D:\\MORSA23\\MORSA23.BAT", "D:\\MORSA23"),
            ("D:\\FALVONI.BAT", "D:\\MORSA23"),
        ])

    def test_a_name_that_cmd_would_split_runs_exactly_that_file(self):
        # A payroll year taken from the file name PELKa&.EXE: the command is
        # \QZa&.BAT, which a plain "cmd /c" would run as \QZa and .BAT.
        self.drive.file("PELK/PELKa&.EXE")
        self.drive.batch("QZa&.BAT")
        self.drive.batch("QZa.BAT")
        self.drive.batch(".BAT")
        launcher = self.start()
        launcher.key("1")
        launcher.wait_for_log(1)
        launcher.key("Escape")
        self.assert_ends_with_status_0(launcher)
        self.assertEqual(self.drive.log(), [("D:\\QZa&.BAT", "D:\\")])

    def test_a_name_with_a_percent_pair_runs_nothing(self):
        # \QZ%%.BAT: a pair of percent signs could be a variable's name.
        self.drive.file("PELK/PELK%%.EXE")
        self.drive.batch("QZ%%.BAT")
        launcher = self.start()
        launcher.key("1", "Down")
        launcher.key("Escape")
        self.assert_ends_with_status_0(launcher)
        self.assertEqual(self.drive.log(), [])

    def test_names_that_code_page_852_cannot_spell_are_not_offered(self):
        # PELK€€.EXE would give the year 19??, whose batch file test matches
        # any payroll batch file.
        self.drive.file("PELK/PELK19.EXE")
        self.drive.file("PELK/PELK€€.EXE")
        self.drive.batch("QZ19.BAT")
        self.drive.batch("QZ€€.BAT")
        launcher = self.start()
        self.assert_grid_window(launcher, 5, 28)  # 1 - Bérszámfejtés 2019 and 0 - Kilépés
        launcher.key("Escape")
        self.assert_ends_with_status_0(launcher)

    def test_hidden_and_system_files_are_not_offered(self):
        self.drive.program("FALVONI.BAT", "FALVONI/TORBINE.EXE")
        self.drive.set_dos_attributes("FALVONI.BAT", 0x2)
        self.drive.program("GAMELTO.BAT", "GAMELTO/SINDUVAR.EXE")
        self.drive.set_dos_attributes("GAMELTO.BAT", 0x4)
        self.drive.program("BOLMEC.BAT", "BOLMEC/KUSTREL.EXE")
        self.drive.set_dos_attributes("BOLMEC/KUSTREL.EXE", 0x2)
        self.drive.program("NERPO.BAT", "NERPO/LISNAK.EXE")
        launcher = self.start()
        self.assert_grid_window(launcher, 5, 19)  # 1 - Számlázás and 0 - Kilépés
        launcher.key("1")
        launcher.wait_for_log(1)
        launcher.key("Escape")
        self.assert_ends_with_status_0(launcher)
        self.assertEqual(self.drive.log(), [("D:\\NERPO.BAT", "D:\\")])

    def test_keys_typed_while_a_batch_file_runs_reach_the_next_menu(self):
        two_programs(self.drive, falvoni_then=WAIT_FOR_RELEASE)
        launcher = self.start()
        launcher.key("1")
        launcher.wait_for_log(1)
        # The interpreter's console has the keyboard: the user clicks into the
        # launcher's window, on a blank row, and types.
        launcher.click(0, 0)
        launcher.key("2")
        self.drive.release()
        launcher.wait_for_log(2)
        launcher.key("Escape")
        self.assert_ends_with_status_0(launcher)
        self.assertEqual([batch for batch, _ in self.drive.log()], ["D:\\FALVONI.BAT", "D:\\NERPO.BAT"])

    def test_a_close_request_while_a_batch_file_runs_ends_the_launcher_after_it_drawing_nothing(self):
        two_programs(self.drive, falvoni_then=WAIT_FOR_RELEASE)
        launcher = self.start()
        launcher.key("1")
        launcher.wait_for_log(1)
        launcher.click(0, 0)
        launcher.key("2")  # would run Számlázás, but the close request goes first
        # Moved away: a window sized for the menu again would stand centred.
        probe("move", "programok ind", "900", "800")
        probe("close", "programok ind")
        self.assertTrue(launcher.running())
        watch = x_watch.Watch(CONFIG.env.display, launcher.wid)
        watch.mark()
        self.drive.release()
        self.assert_ends_with_status_0(launcher)
        self.assertEqual([batch for batch, _ in self.drive.log()], ["D:\\FALVONI.BAT"])
        # Neither drawn, moved, sized nor brought to the front: only gone.
        self.assertEqual(watch.stop(), [("destroy", None)])

    def test_the_mouse_moves_the_light_bar_and_a_double_click_chooses(self):
        two_programs(self.drive)
        launcher = self.start()
        launcher.click(3, 8)  # the light bar to Számlázás
        launcher.key("Return")
        launcher.wait_for_log(1)
        launcher.click(1, 20, double=True)  # Kettős könyvelés at once
        launcher.wait_for_log(2)
        launcher.key("Escape")
        self.assert_ends_with_status_0(launcher)
        self.assertEqual([batch for batch, _ in self.drive.log()], ["D:\\NERPO.BAT", "D:\\FALVONI.BAT"])


class Screenshots(LauncherTest):
    def test_main_menu_and_payroll_submenu(self):
        for yy in ("17", "18", "19"):
            self.drive.file(f"PELK/PELK{yy}.EXE")
            self.drive.batch(f"QZ{yy}.BAT")
        for yy in ("22", "23"):
            self.drive.program(f"MORSA{yy}/MORSA{yy}.BAT", f"MORSA{yy}/DRENUL{yy}.EXE")
        self.drive.program("FALVONI.BAT", "FALVONI/TORBINE.EXE")
        self.drive.program("NERPO.BAT", "NERPO/LISNAK.EXE")
        self.drive.program("ZODI.BAT", "ZODI/YAMPH.EXE")
        launcher = self.start()
        # 1 - Bérszámfejtés 2019 ... 7 - Útnyilvántartás, 0 - Kilépés: 8 entries.
        self.assert_grid_window(launcher, 17, 33)
        launcher.screenshot(docs_path("main-menu.png") or f"{self.root}/main.png")
        launcher.key("2")  # 2 - Bérszámfejtés 2017-2018
        wait_until(lambda: launcher.geometry()["client"][1] == 7 * font_cell()[1], what="the sub-menu")
        self.assert_grid_window(launcher, 7, 33)
        launcher.screenshot(docs_path("submenu.png") or f"{self.root}/sub.png")
        launcher.key("1")  # 2018
        launcher.wait_for_log(1)
        launcher.key("Escape", "Escape")
        self.assert_ends_with_status_0(launcher)
        self.assertEqual(self.drive.log(), [("D:\\QZ18.BAT", "D:\\")])


if __name__ == "__main__":
    unittest.main()
