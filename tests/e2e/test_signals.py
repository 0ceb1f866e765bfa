"""A hang-up or termination signal closes the window: exit status 0, the
terminal restored. The keys that make signals in the terminal's ordinary
mode (Ctrl-C, Ctrl-\\) are the interpreter's, never a way out of the
launcher. A stop from outside stops it with the terminal as the shell had
it, and storms of stops and resizes leave the terminal restored."""

import os
import signal
import time
import unittest

from e2e_support import Launcher, main, running

FILES = ["falvoni.bat", "falvoni/torbine.exe"]
# Payroll 2019 and 2018, whose batch file is missing: a sub-menu and an alert.
PAYROLL = ["pelk/pelk18.exe", "pelk/pelk19.exe", "qz19.bat"]


def storm(launcher, sizes=()):
    """200 stops, 200 resize signals and 100 continue signals from outside,
    the pane resized to each of `sizes` on the way and back to its own size."""
    pid = launcher.launcher_pid()
    own = (launcher.rows, launcher.cols)
    for i in range(200):
        os.kill(pid, signal.SIGTSTP)
        os.kill(pid, signal.SIGWINCH)
        if i % 2:
            os.kill(pid, signal.SIGCONT)
        if sizes and i % (200 // len(sizes)) == 0:
            launcher.resize(*sizes[i * len(sizes) // 200])
    launcher.resize(*own)


class SignalsTest(unittest.TestCase):
    def test_signal_in_the_menu(self):
        for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            with self.subTest(sig.name):
                launcher = Launcher(self, FILES)
                launcher.wait_light_bar("1 - Kettős könyvelés")
                os.kill(launcher.launcher_pid(), sig)
                launcher.assert_exits_with_zero()
                launcher.assert_terminal_restored()
                self.assertEqual(launcher.runs(), [])

    def test_signal_in_an_alert(self):
        launcher = Launcher(self, ["nerpo.bat"])
        launcher.wait_text("ügyviteli programok!")
        os.kill(launcher.launcher_pid(), signal.SIGTERM)
        launcher.assert_exits_with_zero()
        launcher.assert_terminal_restored()

    def test_signal_while_a_command_runs_ends_after_it_and_draws_nothing(self):
        for sig in (signal.SIGTERM, signal.SIGHUP):
            with self.subTest(sig.name):
                launcher = Launcher(self, FILES, child_seconds=1.0)
                launcher.wait_light_bar("1 - Kettős könyvelés")
                launcher.record_output()
                launcher.keys("1")
                launcher.wait_started(1)
                os.kill(launcher.launcher_pid(), sig)
                launcher.keys("1")  # would run the program again if the menu came back
                launcher.assert_exits_with_zero()
                self.assertEqual(len(launcher.runs()), 1, "the command runs to its end, and nothing after it")
                self.assertEqual(launcher.output_after_interpreter(), b"", "written after the interpreter ended")
                launcher.assert_terminal_restored()

    def test_quit_and_interrupt_keys_never_end_the_launcher(self):
        launcher = Launcher(self, FILES, child_seconds=0.5)
        launcher.wait_light_bar("1 - Kettős könyvelés")
        # In the menu the keys are plain keys, and a quit signal is ignored.
        launcher.keys("C-\\", "C-c")
        os.kill(launcher.launcher_pid(), signal.SIGQUIT)
        launcher.assert_still_running()
        # Around a command, while the terminal is in its ordinary mode, they
        # reach the interpreter only.
        for _ in range(3):
            before = launcher.started_runs()
            launcher.keys("1", *["C-\\", "C-c"] * 10)
            launcher.wait_started(before + 1)
            launcher.keys(*["C-\\", "C-c"] * 10)
            launcher.wait_light_bar("1 - Kettős könyvelés")
        launcher.assert_still_running()
        # And as the launcher ends, when the terminal is restored first ("0":
        # an Esc with a key right after it would be an Alt chord).
        launcher.keys("0", *["C-\\", "C-c"] * 20)
        launcher.assert_exits_with_zero()
        launcher.assert_terminal_restored()

    def test_the_interpreter_gets_the_interrupt_key(self):
        launcher = Launcher(self, FILES, child_seconds=30)
        launcher.wait_light_bar("1 - Kettős könyvelés")
        launcher.keys("1")
        launcher.wait_started(1)
        started = time.monotonic()
        launcher.keys("C-c")
        launcher.wait_light_bar("1 - Kettős könyvelés", timeout=10)
        self.assertLess(time.monotonic() - started, 10, "the interpreter did not end on Ctrl-C")
        launcher.keys("Escape")
        launcher.assert_exits_with_zero()

    def test_storms_of_stops_and_resizes_leave_the_terminal_restored(self):
        # No shell with job control: a stop is dropped, and the launcher goes
        # on at once, each time.
        launcher = Launcher(self, PAYROLL)
        launcher.wait_light_bar("1 - Bérszámfejtés 2019")
        storm(launcher)
        launcher.wait_light_bar("1 - Bérszámfejtés 2019")
        launcher.keys("2")
        launcher.wait_light_bar("1 - Bérszámfejtés 2018")
        storm(launcher, sizes=[(24, 80), (12, 30), (50, 120)])
        launcher.wait_light_bar("1 - Bérszámfejtés 2018")
        launcher.keys("1")
        launcher.wait_text("A:\\QZ18.BAT nem")
        storm(launcher, sizes=[(10, 20), (30, 60)])
        launcher.wait_text("A:\\QZ18.BAT nem")
        launcher.keys("Enter")
        launcher.wait_light_bar("1 - Bérszámfejtés 2018")
        launcher.keys("Escape")
        launcher.wait_light_bar("2 - Bérszámfejtés 2018")
        launcher.keys("Escape")
        launcher.assert_exits_with_zero()
        launcher.assert_terminal_restored()
        self.assertEqual(launcher.runs(), [])

    def test_a_stop_from_outside_stops_it_and_fg_brings_it_back(self):
        launcher = Launcher(self, FILES, job_control=True)
        launcher.wait_light_bar("1 - Kettős könyvelés")
        launcher.keys("Down")
        launcher.wait_light_bar("0 - Kilépés")
        os.kill(launcher.launcher_pid(), signal.SIGTSTP)
        # Stopped, with the shell's modes and its ordinary screen.
        launcher.assert_shell_modes(launcher.wait_stopped())
        self.assertEqual(launcher.pane("#{alternate_on}"), "0")
        with open(f"/proc/{launcher.launcher_pid()}/status") as f:
            self.assertIn("T (stopped)", f.read())
        launcher.go_on()
        launcher.wait_light_bar("0 - Kilépés")
        launcher.keys("Up")
        launcher.wait_light_bar("1 - Kettős könyvelés")
        # Again, and then out.
        os.kill(launcher.launcher_pid(), signal.SIGTSTP)
        launcher.wait_stopped()
        launcher.go_on()
        launcher.wait_light_bar("1 - Kettős könyvelés")
        launcher.keys("Escape")
        launcher.assert_exits_with_zero()
        launcher.assert_terminal_restored()

    def test_terminal_hang_up(self):
        launcher = Launcher(self, FILES)
        launcher.wait_light_bar("1 - Kettős könyvelés")
        pid = launcher.launcher_pid()
        launcher.tmux("kill-server")
        launcher.assert_exits_with_zero()
        deadline = time.monotonic() + 5
        while running(pid) and time.monotonic() < deadline:
            time.sleep(0.02)
        self.assertFalse(running(pid), "the launcher is still there")


if __name__ == "__main__":
    main()
