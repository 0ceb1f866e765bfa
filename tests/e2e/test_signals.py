"""A hang-up or termination signal closes the window: exit status 0, the
terminal restored. The keys that make signals in the terminal's ordinary
mode (Ctrl-C, Ctrl-\\) are the interpreter's, never a way out of the
launcher."""

import os
import signal
import time
import unittest

from e2e_support import Launcher, main, running

FILES = ["falvoni.bat", "falvoni/torbine.exe"]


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
