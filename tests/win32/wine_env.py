"""A place to run Windows programs under Wine for the tests: an X server of
their own (Xvfb), a fresh Wine prefix, and drive letters mapped to folders."""

import os
import shutil
import subprocess
import tempfile
import time
from pathlib import Path

WINE32 = "/usr/lib/wine/wine"
WINE64 = "/usr/lib/wine/wine64"


def can_run_32bit_wine():
    """Whether this host executes Wine's 32-bit loader: some kernels cannot
    run 32-bit x86 code at all."""
    try:
        return subprocess.run([WINE32, "--version"], capture_output=True, timeout=30).returncode == 0
    except OSError:
        return False


def free_display():
    for n in range(90, 200):
        if not Path(f"/tmp/.X11-unix/X{n}").exists() and not Path(f"/tmp/.X{n}-lock").exists():
            return n
    raise RuntimeError("no free X display number")


class WineEnv:
    """Xvfb on a free display and a fresh prefix; `close` ends both."""

    def __init__(self, wine, arch, screen="1280x1024x24", keep=False):
        self.wine = wine
        self.arch = arch
        self.keep = keep
        self.tmp = Path(tempfile.mkdtemp(prefix="launcher-wine-"))
        self.prefix = self.tmp / "prefix"
        self.display = f":{free_display()}"
        self.screen = screen
        self._start_xvfb()
        self.env = dict(os.environ)
        self.env.update({
            "DISPLAY": self.display,
            "WINEPREFIX": str(self.prefix),
            "WINEARCH": arch,
            "WINEDEBUG": "-all",
            "WINEDLLOVERRIDES": "mscoree,mshtml=",
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
        })
        self.env.pop("WINESERVER", None)
        self._wait_for_display()
        self._make_prefix()

    def _start_xvfb(self):
        self.xvfb = subprocess.Popen(
            ["Xvfb", self.display, "-screen", "0", self.screen, "-nolisten", "tcp"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)

    def _stop_xvfb(self):
        self.xvfb.terminate()
        try:
            self.xvfb.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.xvfb.kill()
            self.xvfb.wait()

    def change_screen(self, screen):
        """Another screen size ("1024x768x24") for the programs started from
        now on: the X server starts anew, and Wine with it."""
        self.kill_all()
        self._stop_xvfb()
        socket = Path(f"/tmp/.X11-unix/X{self.display[1:]}")
        for _ in range(100):
            if not socket.exists():
                break
            time.sleep(0.05)
        self.screen = screen
        self._start_xvfb()
        self._wait_for_display()

    def _wait_for_display(self):
        socket = Path(f"/tmp/.X11-unix/X{self.display[1:]}")
        for _ in range(100):
            if socket.exists():
                return
            if self.xvfb.poll() is not None:
                raise RuntimeError("Xvfb did not start")
            time.sleep(0.1)
        raise RuntimeError("Xvfb did not open its display")

    def _make_prefix(self):
        subprocess.run([self.wine, "wineboot", "-i"], env=self.env, capture_output=True, timeout=300)
        self.wait_idle()
        # The frame's buttons are drawn in Marlett, which a fresh prefix may lack.
        marlett = Path("/usr/share/wine/fonts/marlett.ttf")
        fonts = self.prefix / "drive_c/windows/Fonts"
        if marlett.exists() and fonts.is_dir() and not (fonts / "marlett.ttf").exists():
            shutil.copy(marlett, fonts / "marlett.ttf")
        # Wine draws the window frames itself: there is no window manager.
        self.run(["reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed", "/d", "N", "/f"])
        self.wait_idle()

    def wait_idle(self):
        subprocess.run(["wineserver", "-w"], env=self.env, timeout=300)

    def kill_all(self):
        """Ends every Windows process of the prefix."""
        subprocess.run(["wineserver", "-k"], env=self.env, timeout=60)
        self.wait_idle()

    def run(self, args, cwd=None, timeout=120):
        return subprocess.run([self.wine, *args], env=self.env, cwd=cwd, capture_output=True, timeout=timeout)

    def start(self, args, cwd=None):
        return subprocess.Popen([self.wine, *args], env=self.env, cwd=cwd, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE)

    def map_drive(self, letter, folder):
        link = self.prefix / "dosdevices" / f"{letter.lower()}:"
        if link.is_symlink() or link.exists():
            link.unlink()
        link.symlink_to(folder)

    def x(self, *args, timeout=30):
        """An X client (xdotool, import) on the test display."""
        return subprocess.run(list(args), env=self.env, capture_output=True, timeout=timeout)

    def close(self):
        try:
            subprocess.run(["wineserver", "-k"], env=self.env, timeout=60)
        except (OSError, subprocess.TimeoutExpired):
            pass
        self._stop_xvfb()
        if not self.keep:
            shutil.rmtree(self.tmp, ignore_errors=True)
