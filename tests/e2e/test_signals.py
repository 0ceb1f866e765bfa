"""A hang-up or termination signal closes the window: exit status 0, the
terminal restored."""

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
                run = Launcher(self, FILES)
                run.wait_light_bar("1 - Kettős könyvelés")
                os.kill(run.launcher_pid(), sig)
                run.assert_exits_with_zero()
                run.assert_terminal_restored()
                self.assertEqual(run.runs(), [])

    def test_signal_in_an_alert(self):
        run = Launcher(self, ["nerpo.bat"])
        run.wait_text("ügyviteli programok!")
        os.kill(run.launcher_pid(), signal.SIGTERM)
        run.assert_exits_with_zero()
        run.assert_terminal_restored()

    def test_signal_while_a_command_runs_ends_after_it(self):
        run = Launcher(self, FILES, child_seconds=1.0)
        run.wait_light_bar("1 - Kettős könyvelés")
        run.keys("1")
        run.wait_started(1)
        os.kill(run.launcher_pid(), signal.SIGTERM)
        run.keys("1")  # would run the program again if the menu came back
        run.assert_exits_with_zero()
        self.assertEqual(len(run.runs()), 1, "the command runs to its end, and nothing after it")
        run.assert_terminal_restored()

    def test_terminal_hang_up(self):
        run = Launcher(self, FILES)
        run.wait_light_bar("1 - Kettős könyvelés")
        pid = run.launcher_pid()
        run.tmux("kill-server")
        run.assert_exits_with_zero()
        deadline = time.monotonic() + 5
        while running(pid) and time.monotonic() < deadline:
            time.sleep(0.02)
        self.assertFalse(running(pid), "the launcher is still there")


if __name__ == "__main__":
    main()
