"""Runs the launcher in a real terminal: a tmux pane of its own, on a drive
of its own (a temporary directory bind-mounted onto itself in a private
mount namespace), with a command interpreter that only records how it was
started."""

import os
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

LAUNCHER = None  # set by main() from the command line

# What the recording interpreter writes to the terminal as it ends.
INTERPRETER_ENDED = "--- the interpreter has ended ---"

# Colour numbers as the terminal reports them: the ANSI order.
BLACK, RED, GREEN, BROWN, BLUE, MAGENTA, CYAN, GREY = range(8)
WHITE = 15


class Cell:
    __slots__ = ("ch", "fg", "bg", "bold")

    def __init__(self, ch=" ", fg=None, bg=None, bold=False):
        self.ch, self.fg, self.bg, self.bold = ch, fg, bg, bold

    def bright_fg(self):
        """The foreground colour with a bold dark colour taken as bright."""
        if self.fg is not None and self.fg < 8 and self.bold:
            return self.fg + 8
        return self.fg


class Screen:
    """A pane's contents as parsed from `capture-pane -p -e`."""

    def __init__(self, captured, rows, cols):
        self.rows, self.cols = rows, cols
        self.cells = [[Cell() for _ in range(cols)] for _ in range(rows)]
        fg, bg, bold = None, None, False
        r = c = 0
        i = 0
        while i < len(captured) and r < rows:
            ch = captured[i]
            if ch == "\033" and captured.startswith("[", i + 1):
                end = i + 2
                while end < len(captured) and not ("@" <= captured[end] <= "~"):
                    end += 1
                if captured[end : end + 1] == "m":
                    fg, bg, bold = _apply_sgr(captured[i + 2 : end], fg, bg, bold)
                i = end + 1
                continue
            if ch == "\n":
                r, c = r + 1, 0
            elif c < cols:
                self.cells[r][c] = Cell(ch, fg, bg, bold)
                c += 1
            i += 1

    def line(self, row):
        return "".join(cell.ch for cell in self.cells[row])

    def text(self):
        return "\n".join(self.line(r).rstrip() for r in range(self.rows))

    def find(self, text):
        """(row, col) of the first place where `text` stands, or None."""
        for r in range(self.rows):
            c = self.line(r).find(text)
            if c >= 0:
                return r, c
        return None

    def rows_with_bg(self, colour):
        return [r for r in range(self.rows) if any(cell.bg == colour for cell in self.cells[r])]

    def span(self, row, col, length):
        return self.cells[row][col : col + length]


def _apply_sgr(params, fg, bg, bold):
    codes = [int(p) if p.isdigit() else 0 for p in params.split(";")] if params else [0]
    k = 0
    while k < len(codes):
        code = codes[k]
        if code == 0:
            fg, bg, bold = None, None, False
        elif code == 1:
            bold = True
        elif code == 22:
            bold = False
        elif 30 <= code <= 37:
            fg = code - 30
        elif code == 39:
            fg = None
        elif 40 <= code <= 47:
            bg = code - 40
        elif code == 49:
            bg = None
        elif 90 <= code <= 97:
            fg = code - 90 + 8
        elif 100 <= code <= 107:
            bg = code - 100 + 8
        elif code in (38, 48) and k + 2 < len(codes) and codes[k + 1] == 5:
            if code == 38:
                fg = codes[k + 2]
            else:
                bg = codes[k + 2]
            k += 2
        k += 1
    return fg, bg, bold


def write_tree(root, files):
    """Creates the files (paths relative to `root`, "/" between the parts,
    str or bytes) and their directories, in the order given; every file is
    empty, and a path that ends in "/" is a directory."""
    for path in files:
        full = os.path.join(os.fsencode(root), os.fsencode(path))
        os.makedirs(os.path.dirname(full), exist_ok=True)
        if full.endswith(b"/"):
            continue
        with open(full, "wb"):
            pass


class Run:
    """One start of the command interpreter as the recorder saw it."""

    def __init__(self, argv, cwd):
        self.argv, self.cwd = argv, cwd

    def __repr__(self):
        return f"Run(argv={self.argv!r}, cwd={self.cwd!r})"


class Launcher:
    """The launcher started in a tmux pane on a fresh drive."""

    def __init__(self, test, files=(), *, rows=40, cols=100, start="", term="screen", locale="C.UTF-8",
                 child_seconds=0.3, comspec=None, launcher_term=None, job_control=False):
        """`comspec` replaces the recording interpreter; `launcher_term` is the
        TERM that the launcher gets ("" for none at all), else the pane's;
        `job_control` runs it as a job of a shell with job control, which
        continues it with `fg` (see go_on) when it stops."""
        self.test = test
        self.rows, self.cols = rows, cols
        self.tmp = tempfile.mkdtemp(prefix="launcher-e2e-")
        test.addCleanup(self._clean_up)
        self.drive = os.path.join(self.tmp, "drive")
        os.mkdir(self.drive)
        write_tree(self.drive, files)
        self.start_dir = os.path.join(self.drive, start) if start else self.drive
        os.makedirs(self.start_dir, exist_ok=True)
        self.socket = os.path.join(self.tmp, "tmux.sock")
        self.log = os.path.join(self.tmp, "interpreter.log")
        self.status_file = os.path.join(self.tmp, "status")
        self.stty_file = os.path.join(self.tmp, "stty")
        self.pid_file = os.path.join(self.tmp, "pid")
        self.wrapper_pid_file = os.path.join(self.tmp, "wrapper-pid")
        self.recorder = os.path.join(self.tmp, "cmd.exe")
        self.output_file = os.path.join(self.tmp, "output")
        self.stopped_file = os.path.join(self.tmp, "stopped")
        self.go_file = os.path.join(self.tmp, "go")
        self.child_seconds = child_seconds
        self._write_recorder()
        wrapper = self._write_wrapper(locale, self.recorder if comspec is None else comspec, launcher_term,
                                      job_control)
        conf = os.path.join(self.tmp, "tmux.conf")
        with open(conf, "w") as f:
            f.write("set -g status off\n")
            f.write("set -g default-shell /bin/sh\n")
            f.write(f"set -g default-terminal {term}\n")
            f.write("set -g history-limit 0\n")
        # tmux itself, and the panes' environment, independent of the caller's.
        self._tmux_env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.tmp, "SHELL": "/bin/sh",
                          "TERM": "xterm", "LANG": "C.UTF-8"}
        self.tmux("-f", conf, "new-session", "-d", "-s", "e2e", "-x", str(cols), "-y", str(rows),
                  f"exec unshare -r -m /bin/sh {shlex.quote(wrapper)}")

    # --- set-up -----------------------------------------------------------

    def _write_recorder(self):
        with open(self.recorder, "w") as f:
            f.write("#!/bin/sh\n")
            f.write(f"log={shlex.quote(self.log)}\n")
            f.write("{ printf '%s\\n' '--- run'; printf 'arg %s\\n' \"$0\" \"$@\"; printf 'pwd %s\\n' \"$(pwd -P)\"; }"
                    " >> \"$log\"\n")
            f.write(f"sleep {self.child_seconds}\n")
            f.write("printf '%s\\n' '--- end' >> \"$log\"\n")
            # On the terminal too, so that what the launcher writes after it
            # can be told apart (see output_after_interpreter).
            f.write(f"printf '%s\\n' {shlex.quote(INTERPRETER_ENDED)}\n")
        os.chmod(self.recorder, 0o755)

    def _write_wrapper(self, locale, comspec, launcher_term, job_control):
        q = shlex.quote
        locale_env = f"LANG={q(locale)}" if locale else ""
        if launcher_term is None:
            term_env = ""
        elif launcher_term == "":
            term_env = "-u TERM"
        else:
            term_env = f"TERM={q(launcher_term)}"
        if job_control:
            # The launcher in a process group of its own, in the terminal's
            # foreground; when it stops, the shell has the terminal, notes
            # its modes, and continues the job once the test says so.
            monitor = "set -m"
            after = f"""while [ "$rc" -gt 128 ] && grep -q '^State:.*T' /proc/"$(cat {q(self.pid_file)})"/status; do
  stty -a > {q(self.stopped_file)}.new; mv {q(self.stopped_file)}.new {q(self.stopped_file)}
  while [ ! -e {q(self.go_file)} ]; do sleep 0.02; done
  rm -f {q(self.go_file)} {q(self.stopped_file)}
  fg %1 > /dev/null
  rc=$?
done"""
        else:
            monitor = after = ""
        path = os.path.join(self.tmp, "pane.sh")
        with open(path, "w") as f:
            f.write(f"""# The pane's command, in a user and mount namespace of its own.
# A caught hang-up lets it note the status; the launcher starts with the
# default action, which it replaces with its own. The keys' signals are
# caught too: a shell with job control would keep the launcher in a process
# group of its own, and this one must outlive Ctrl-C and Ctrl-\\ as well.
trap : HUP INT QUIT
echo $$ > {q(self.wrapper_pid_file)}
mount --bind {q(self.drive)} {q(self.drive)} || {{ echo mount-failed > {q(self.status_file)}; exit 1; }}
cd {q(self.start_dir)} || exit 1
{monitor}
env -u LANG -u LC_ALL -u LC_CTYPE -u LC_MESSAGES {term_env} {locale_env} COMSPEC={q(comspec)} \\
  /bin/sh -c 'echo $$ > "$1"; exec "$2"' pane {q(self.pid_file)} {q(LAUNCHER)}
rc=$?
{after}
echo $rc > {q(self.status_file)}.new
stty -a > {q(self.stty_file)} 2>&1
mv {q(self.status_file)}.new {q(self.status_file)}
# Keeps the pane open until the terminal goes away.
exec cat > /dev/null
""")
        return path

    def _clean_up(self):
        launcher = _read_pid(self.pid_file)
        if launcher and running(launcher):
            os.kill(launcher, signal.SIGKILL)
        subprocess.run(["tmux", "-S", self.socket, "kill-server"], env=self._tmux_env, capture_output=True)
        # The pane's command outlives a hang-up on purpose; it is gone once
        # it has noted the status.
        wrapper = _read_pid(self.wrapper_pid_file)
        deadline = time.monotonic() + 2
        while wrapper and running(wrapper) and time.monotonic() < deadline:
            time.sleep(0.02)
        if wrapper and running(wrapper):
            os.kill(wrapper, signal.SIGKILL)
        shutil.rmtree(self.tmp, ignore_errors=True)

    # --- the terminal -----------------------------------------------------

    def tmux(self, *args, check=True):
        done = subprocess.run(["tmux", "-S", self.socket, *args], env=self._tmux_env, capture_output=True)
        if check and done.returncode != 0:
            self.test.fail(f"tmux {' '.join(args)} failed: {done.stderr.decode(errors='replace')}")
        return done.stdout.decode("utf-8", errors="replace")

    def keys(self, *keys):
        """Keys by tmux's names ("Enter", "Up", "M-c") or as plain text."""
        self.tmux("send-keys", "-t", "e2e", *keys)

    def raw_input(self, data: bytes):
        self.tmux("send-keys", "-t", "e2e", "-H", *[f"{b:02x}" for b in data])

    def click(self, row, col, button=0, release=True):
        """A mouse press (and release) at a pane position, in the terminal's
        normal mouse reports."""
        def report(b):
            return b"\033[M" + bytes([32 + b, 33 + col, 33 + row])
        self.raw_input(report(button) + (report(3) if release else b""))

    def double_click(self, row, col):
        press = b"\033[M" + bytes([32, 33 + col, 33 + row])
        release = b"\033[M" + bytes([35, 33 + col, 33 + row])
        self.raw_input(press + release + press + release)

    def sgr_click(self, row, col, button=0):
        """A press and release in the extended (SGR) mouse reports."""
        self.raw_input(f"\033[<{button};{col + 1};{row + 1}M\033[<{button};{col + 1};{row + 1}m".encode())

    def sgr_double_click(self, row, col):
        click = f"\033[<0;{col + 1};{row + 1}M\033[<0;{col + 1};{row + 1}m".encode()
        self.raw_input(click + click)

    def resize(self, rows, cols):
        self.rows, self.cols = rows, cols
        self.tmux("resize-window", "-t", "e2e", "-x", str(cols), "-y", str(rows))

    def screen(self):
        return Screen(self.tmux("capture-pane", "-p", "-e", "-t", "e2e"), self.rows, self.cols)

    def record_output(self):
        """From now on every byte written to the terminal goes to a file too."""
        self.tmux("pipe-pane", "-o", "-t", "e2e", f"cat >> {shlex.quote(self.output_file)}")

    def output(self):
        """The bytes recorded since record_output, once they have settled."""
        previous = None
        for _ in range(50):
            try:
                with open(self.output_file, "rb") as f:
                    data = f.read()
            except FileNotFoundError:
                data = b""
            if data == previous:
                return data
            previous = data
            time.sleep(0.1)
        return data

    def output_after_interpreter(self):
        """What was written to the terminal after the interpreter's last run
        ended."""
        data = self.output()
        marker = INTERPRETER_ENDED.encode()
        self.test.assertIn(marker, data, "the interpreter's end was not recorded")
        return data[data.rindex(marker) + len(marker):].lstrip(b"\r\n")

    def pane(self, fmt):
        return self.tmux("display", "-p", "-t", "e2e", fmt).strip()

    def title(self):
        return self.pane("#{pane_title}")

    def wait_screen(self, predicate, what, timeout=5.0, alternate=True):
        """Polls the pane until `predicate(screen)` holds, with the screen
        shown when it never does. Only the launcher's own screen (the
        alternate screen) counts, unless its terminal type has none."""
        deadline = time.monotonic() + timeout
        while True:
            screen = self.screen()
            if (not alternate or self.pane("#{alternate_on}") == "1") and predicate(screen):
                return screen
            if time.monotonic() > deadline:
                self.test.fail(f"the pane never showed {what}; it shows:\n{screen.text()}")
            time.sleep(0.02)

    def wait_text(self, *texts, timeout=5.0, alternate=True):
        return self.wait_screen(lambda s: all(s.find(t) for t in texts), " and ".join(map(repr, texts)), timeout,
                                alternate)

    def wait_light_bar(self, label, timeout=5.0):
        """Waits until exactly one row has the light bar (black on cyan) and
        that row holds `label`; gives the screen and the row."""
        def on_label(s):
            rows = s.rows_with_bg(CYAN)
            return len(rows) == 1 and s.line(rows[0]).strip().startswith(label)
        screen = self.wait_screen(on_label, f"the light bar on {label!r}", timeout)
        return screen, screen.rows_with_bg(CYAN)[0]

    # --- the launcher -----------------------------------------------------

    def launcher_pid(self):
        deadline = time.monotonic() + 5
        while True:
            pid = _read_pid(self.pid_file)
            if pid or time.monotonic() > deadline:
                return pid
            time.sleep(0.02)

    def context_switches(self):
        """How often the launcher has given up or lost its processor so far."""
        with open(f"/proc/{self.launcher_pid()}/status") as f:
            fields = dict(line.split(":", 1) for line in f if ":" in line)
        return int(fields["voluntary_ctxt_switches"]) + int(fields["nonvoluntary_ctxt_switches"])

    def _wait_for_file(self, path, failure, timeout):
        """The text of a file that the pane's shell writes, once it is there."""
        deadline = time.monotonic() + timeout
        while not os.path.exists(path):
            if time.monotonic() > deadline:
                self.test.fail(failure())
            time.sleep(0.02)
        with open(path) as f:
            return f.read()

    def wait_exit(self, timeout=5.0):
        """The launcher's exit status, once it has ended."""
        return self._wait_for_file(
            self.status_file, lambda: f"the launcher did not end; the pane shows:\n{self.screen().text()}",
            timeout).strip()

    def assert_still_running(self, settle=0.3):
        """Nothing shows that input was read and ignored: a short wait."""
        time.sleep(settle)
        self.test.assertFalse(os.path.exists(self.status_file), "the launcher ended")

    def assert_exits_with_zero(self, timeout=5.0):
        self.test.assertEqual(self.wait_exit(timeout), "0", "exit status")

    def wait_stopped(self, timeout=5.0):
        """Under job control: waits until the launcher has stopped and its
        shell has the terminal; gives the terminal's modes then."""
        return self._wait_for_file(self.stopped_file, lambda: "the launcher did not stop", timeout).split()

    def go_on(self):
        """Under job control: the shell continues the stopped launcher with fg."""
        with open(self.go_file, "w"):
            pass

    def assert_terminal_restored(self):
        """After the launcher: the pane back on its ordinary screen, cursor
        shown, no mouse reports, and the terminal's line discipline as the
        shell had it."""
        t = self.test
        t.assertEqual(self.pane("#{alternate_on}"), "0", "still on the alternate screen")
        t.assertEqual(self.pane("#{cursor_flag}"), "1", "the cursor is still hidden")
        t.assertEqual(self.pane("#{mouse_any_flag}"), "0", "mouse reports are still on")
        with open(self.stty_file) as f:
            self.assert_shell_modes(f.read().split())

    def assert_shell_modes(self, modes):
        """The terminal's line discipline as the shell had it (stty -a)."""
        for mode in ("icanon", "echo", "isig", "icrnl"):
            self.test.assertIn(mode, modes, f"terminal mode {mode} not restored")

    def runs(self):
        """The interpreter's starts so far, each once it has ended."""
        try:
            with open(self.log, "rb") as f:
                data = f.read()
        except FileNotFoundError:
            return []
        runs, argv, cwd = [], None, None
        for raw in data.split(b"\n"):
            line = raw.decode("utf-8", errors="surrogateescape")
            if line == "--- run":
                argv, cwd = [], None
            elif line.startswith("arg ") and argv is not None:
                argv.append(line[4:])
            elif line.startswith("pwd ") and argv is not None:
                cwd = line[4:]
            elif line == "--- end" and argv is not None:
                runs.append(Run(argv, cwd))
                argv = None
        return runs

    def started_runs(self):
        try:
            with open(self.log, "rb") as f:
                return f.read().count(b"--- run\n")
        except FileNotFoundError:
            return 0

    def wait_started(self, count, timeout=5.0):
        deadline = time.monotonic() + timeout
        while self.started_runs() < count:
            if time.monotonic() > deadline:
                self.test.fail(f"the interpreter did not start {count} times")
            time.sleep(0.02)

    def wait_runs(self, count, timeout=5.0):
        deadline = time.monotonic() + timeout
        while len(self.runs()) < count:
            if time.monotonic() > deadline:
                self.test.fail(f"expected {count} interpreter runs, saw {self.runs()}")
            time.sleep(0.02)
        return self.runs()

    def through_interpreter(self, *keys):
        """Sends keys that choose a command and waits until the interpreter
        has run and ended and the launcher has its screen back; gives the
        new run."""
        before = len(self.runs())
        self.keys(*keys)
        deadline = time.monotonic() + 5
        # While the interpreter runs, the pane is on its ordinary screen; a
        # later look at the launcher's screen is then one drawn after it.
        while self.pane("#{alternate_on}") == "1" and len(self.runs()) == before:
            if time.monotonic() > deadline:
                self.test.fail("the screen was not handed to the interpreter")
            time.sleep(0.01)
        return self.wait_runs(before + 1)[-1]

    def expect_run(self, run, *arguments, cwd=None):
        self.test.assertEqual(run.argv, [self.recorder, *arguments], "the interpreter's arguments")
        self.test.assertEqual(run.cwd, cwd or self.start_dir, "the interpreter's current directory")


def _read_pid(path):
    try:
        with open(path) as f:
            return int(f.read().strip())
    except (OSError, ValueError):
        return None


def running(pid):
    """Whether the process is there and not a zombie."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except (OSError, IndexError):
        return False


def grid_origin(rows, cols, pane_rows, pane_cols):
    """Where a grid that fits the pane stands in it: centred."""
    return (pane_rows - rows) // 2, (pane_cols - cols) // 2


def main():
    """Runs a test module: `python3 test_x.py LAUNCHER [unittest args]`."""
    global LAUNCHER
    if len(sys.argv) < 2:
        sys.exit(f"usage: {sys.argv[0]} PATH-OF-LAUNCHER [unittest arguments]")
    LAUNCHER = os.path.abspath(sys.argv[1])
    for tool in ("tmux", "unshare"):
        if shutil.which(tool) is None:
            sys.exit(f"{tool} is needed for the end-to-end tests (apt-get install tmux util-linux)")
    unittest.main(argv=[sys.argv[0], *sys.argv[2:]], verbosity=2)
