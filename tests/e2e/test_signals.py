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

    def test_signal_while_a_command_runs_ends_after_it_and_draws_nothing(self):
        for sig in (signal.SIGTERM, signal.SIGHUP):
            with self.subTest(sig.name):
                run = Launcher(self, FILES, child_seconds=1.0)
                run.wait_light_bar("1 - Kettős könyvelés")
                run.record_output()
                run.keys("1")
                run.wait_started(1)
                os.kill(run.launcher_pid(), sig)
                run.keys("1")  # would run the program again if the menu came back
                run.assert_exits_with_zero()
                self.assertEqual(len(run.runs()), 1, "the command runs to its end, and nothing after it")
                self.assertEqual(run.output_after_interpreter(), b"", "written after the interpreter ended")
                run.assert_terminal_restored()

    def test_quit_and_interrupt_keys_never_end_the_launcher(self):
        run = Launcher(self, FILES, child_seconds=0.5)
        run.wait_light_bar("1 - Kettős könyvelés")
        # In the menu the keys are plain keys, and a quit signal is ignored.
        run.keys("C-\\", "C-c")
        os.kill(run.launcher_pid(), signal.SIGQUIT)
        run.assert_still_running()
        # Around a command, while the terminal is in its ordinary mode, they
        # reach the interpreter only.
        for _ in range(3):
            before = run.started_runs()
            run.keys("1", *["C-\\", "C-c"] * 10)
            run.wait_started(before + 1)
            run.keys(*["C-\\", "C-c"] * 10)
            run.wait_light_bar("1 - Kettős könyvelés")
        run.assert_still_running()
        # And as the launcher ends, when the terminal is restored first ("0":
        # an Esc with a key right after it would be an Alt chord).
        run.keys("0", *["C-\\", "C-c"] * 20)
        run.assert_exits_with_zero()
        run.assert_terminal_restored()

    def test_the_interpreter_gets_the_interrupt_key(self):
        run = Launcher(self, FILES, child_seconds=30)
        run.wait_light_bar("1 - Kettős könyvelés")
        run.keys("1")
        run.wait_started(1)
        started = time.monotonic()
        run.keys("C-c")
        run.wait_light_bar("1 - Kettős könyvelés", timeout=10)
        self.assertLess(time.monotonic() - started, 10, "the interpreter did not end on Ctrl-C")
        run.keys("Escape")
        run.assert_exits_with_zero()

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
