"""launcher.exe under Wine as a user meets it: a drive folder mapped as D:,
the window found on the X display, keys and clicks sent to it, and what the
batch files wrote down."""

import os
import subprocess
import time
from pathlib import Path

TITLE_PART = "programok ind"
TITLE = "Ügyviteli programok indítása - D: meghajtó (32 bites)"


class Config:
    env = None  # a wine_env.WineEnv
    launcher = None  # launcher.exe
    probe = None  # window_probe.exe
    docs = None  # where screenshots go, or None


CONFIG = Config()


def wait_until(check, timeout=20.0, step=0.1, what="condition"):
    deadline = time.monotonic() + timeout
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(step)


class Drive:
    """A folder that the launcher sees as drive D:. Every batch file made here
    writes its own full path ("%~f0") and the current directory into
    D:\\log.txt before anything else it does."""

    def __init__(self, root):
        self.root = Path(root)

    def file(self, rel, content=b""):
        path = self.root / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(content)
        return path

    def batch(self, rel, then=""):
        lines = ["@echo off", '>>D:\\log.txt echo "%~f0"', ">>D:\\log.txt cd"]
        lines += [line for line in then.split("\n") if line]
        return self.file(rel, ("\r\n".join(lines) + "\r\n").encode("ascii"))

    def program(self, batch, executable, then=""):
        self.batch(batch, then)
        self.file(executable)

    def set_dos_attributes(self, rel, bits):
        """Hidden (0x2) or system (0x4), where Wine keeps them."""
        subprocess.run(["setfattr", "-n", "user.DOSATTRIB", "-v", f'"0x{bits:x}"', str(self.root / rel)],
                       check=True)

    def log(self):
        """(batch file, current directory) for each run, in order."""
        path = self.root / "log.txt"
        if not path.exists():
            return []
        lines = [line.strip() for line in path.read_text(encoding="latin-1").splitlines() if line.strip()]
        return [(lines[i].strip('"'), lines[i + 1]) for i in range(0, len(lines) - 1, 2)]

    def release(self):
        """Lets a batch file that waits for D:\\go.txt end."""
        self.file("go.txt", b"go\r\n")


# A batch file body that waits until the test calls Drive.release().
WAIT_FOR_RELEASE = ":wait\nif not exist D:\\go.txt goto wait"


def parse_geometry(text):
    values = {}
    for line in text.splitlines():
        if "=" in line:
            key, rest = line.split("=", 1)
            values[key.strip()] = [int(v) for v in rest.split()]
    return values


def probe(*args):
    r = CONFIG.env.run([str(CONFIG.probe), *args])
    return r.returncode, r.stdout.decode("utf-8", "replace")


_cell = None


def font_cell():
    """The cell that Wine supplies for the launcher's font request."""
    global _cell
    if _cell is None:
        rc, out = probe("cell", "Lucida Console", "24", "14")
        assert rc == 0, out
        w, h = (int(v) for v in out.split())
        _cell = (w, h)
    return _cell


class Launcher:
    """One run of launcher.exe, started in `cwd` below the drive, with
    `args` on its command line."""

    def __init__(self, drive, cwd="", args=()):
        self.env = CONFIG.env
        self.drive = drive
        self.env.map_drive("d", drive.root)
        # The window of an earlier run must not be taken for this one's.
        wait_until(lambda: not self._window_ids(), timeout=15, what="the earlier window to go")
        self.proc = self.env.start([str(CONFIG.launcher), *args], cwd=str(drive.root / cwd))
        self.first_title = None
        self.wid = self._find_window()
        wait_until(self.in_front, timeout=20, what="the window in front")

    def _find_window(self):
        def found():
            if self.proc.poll() is not None:
                raise AssertionError(f"launcher ended early with status {self.proc.returncode}")
            ids = self._window_ids()
            if not ids:
                return None
            # The title as the window came up.
            self.first_title = self.env.x("xdotool", "getwindowname", ids[0]).stdout.decode("utf-8").strip()
            return ids[0]

        return wait_until(found, timeout=30, what="the launcher's window")

    def _window_ids(self):
        r = self.env.x("xdotool", "search", "--onlyvisible", "--name", TITLE_PART)
        return r.stdout.decode().split()

    def in_front(self):
        return self.geometry().get("foreground") == [1]

    def key(self, *keys):
        """Real key presses (XTEST), each once the window is in front: keys
        go to the foreground window, as on Windows."""
        for k in keys:
            wait_until(self.in_front, timeout=20, what="the window in front")
            self.env.x("xdotool", "windowfocus", self.wid)
            self.env.x("xdotool", "key", k)

    def geometry(self):
        # A window that changes its style can be out of sight for a moment.
        for _ in range(10):
            rc, out = probe("geometry", TITLE_PART)
            if rc == 0:
                return parse_geometry(out)
            time.sleep(0.2)
        raise AssertionError("the launcher's window is gone")

    def client_point(self, row, col, g=None, cell=None):
        """The middle of a cell, in the X window's coordinates."""
        g = g or self.geometry()
        cw, ch = cell or font_cell()
        x = g["origin"][0] - g["window"][0] + col * cw + cw // 2
        y = g["origin"][1] - g["window"][1] + row * ch + ch // 2
        return x, y

    def click(self, row, col, double=False):
        self.click_at(*self.client_point(row, col), double=double)

    def click_at(self, x, y, double=False):
        """A click at a point of the X window (the frame included)."""
        args = ["xdotool", "mousemove", "--window", self.wid, str(x), str(y), "click"]
        if double:
            args += ["--repeat", "2", "--delay", "80"]
        self.env.x(*args, "1")

    def screenshot(self, path):
        r = self.env.x("import", "-window", self.wid, str(path))
        assert r.returncode == 0, r.stderr.decode()
        return path

    def wait_for_log(self, count, timeout=30):
        wait_until(lambda: len(self.drive.log()) >= count, timeout=timeout, what=f"{count} batch runs")
        return self.drive.log()

    def wait_exit(self, timeout=30):
        try:
            return self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError("the launcher did not end") from None

    def running(self):
        return self.proc.poll() is None

    def kill(self):
        if self.running():
            self.proc.kill()
            self.proc.wait()
            # Whatever it started (an interpreter and its console) goes too.
            self.env.kill_all()


def read_ppm(path):
    """(width, height, rgb bytes) of an image, through ImageMagick."""
    data = subprocess.run(["convert", str(path), "-depth", "8", "ppm:-"], capture_output=True,
                          check=True).stdout
    parts = data.split(maxsplit=4)
    assert parts[0] == b"P6"
    width, height = int(parts[1]), int(parts[2])
    return width, height, parts[4][: width * height * 3]


def pixel(image, x, y):
    width, _, rgb = image
    i = (y * width + x) * 3
    return tuple(rgb[i: i + 3])


def docs_path(name):
    if CONFIG.docs is None:
        return None
    os.makedirs(CONFIG.docs, exist_ok=True)
    return Path(CONFIG.docs) / name
