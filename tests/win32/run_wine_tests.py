"""Builds the Windows programs and runs every Windows test under Wine:

1. the image checks of the shipped build/win32/bin/launcher.exe (PE32, GUI,
   Unicode entry point, no DLL of the compiler's own, version information
   and manifest);
2. the Windows unit tests (win32_unit_tests.exe);
3. the end-to-end tests of launcher.exe (e2e_test.py).

The tests run the 32-bit programs under 32-bit Wine where the host can
execute 32-bit x86 code; on a host that cannot, they run the same sources
built for x86-64 under 64-bit Wine, and say so. Ends with one line
"N passed, N failed"."""

import argparse
import os
import re
import struct
import subprocess
import sys
import time
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[1]
sys.path.insert(0, str(HERE))

import wine_env  # noqa: E402
from launcher_harness import CONFIG  # noqa: E402

SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "msvcrt.dll", "advapi32.dll", "shell32.dll"}


def sh(*args, **kw):
    print("+", " ".join(str(a) for a in args), flush=True)
    subprocess.run([str(a) for a in args], check=True, **kw)


def build(jobs):
    sh("cmake", "--preset", "win32", cwd=ROOT, stdout=subprocess.DEVNULL)
    sh("cmake", "--build", "--preset", "win32", cwd=ROOT)
    if wine_env.can_run_32bit_wine():
        return ROOT / "build/win32", wine_env.WINE32, "win32"
    print("note: this host cannot execute 32-bit x86 code; the Windows tests run the x86-64 build "
          "of the same sources under 64-bit Wine", flush=True)
    out = ROOT / "build/win64"
    sh("cmake", "-S", ROOT, "-B", out, f"-DCMAKE_TOOLCHAIN_FILE={ROOT}/cmake/mingw-x86_64.cmake",
       "-DCMAKE_BUILD_TYPE=Release", f"-DLAUNCHER_WERROR={os.environ.get('CI', '')}", stdout=subprocess.DEVNULL)
    sh("cmake", "--build", out, "-j", str(jobs))
    return out, wine_env.WINE64, "win64"


class Results:
    def __init__(self):
        self.passed = 0
        self.failed = []

    def check(self, name, ok, detail=""):
        if ok:
            self.passed += 1
            print(f"PASS {name}")
        else:
            self.failed.append(name)
            print(f"FAIL {name} {detail}")


# ---- 1. the image of launcher.exe -------------------------------------------

def pe_sections(data):
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    machine, nsections, _, _, _, opt_size, _ = struct.unpack_from("<HHIIIHH", data, pe + 4)
    opt = pe + 24
    magic = struct.unpack_from("<H", data, opt)[0]
    subsystem = struct.unpack_from("<H", data, opt + 68)[0]
    sections = []
    for i in range(nsections):
        off = opt + opt_size + 40 * i
        name = data[off:off + 8].rstrip(b"\0").decode()
        vsize, vaddr, rawsize, rawptr = struct.unpack_from("<IIII", data, off + 8)
        sections.append((name, vaddr, vsize, rawptr, rawsize))
    return machine, magic, subsystem, sections


def resource_types(data, sections):
    rsrc = next((s for s in sections if s[0] == ".rsrc"), None)
    if rsrc is None:
        return set()
    base = rsrc[3]
    _, _, _, _, named, ids = struct.unpack_from("<IIHHHH", data, base)
    types = set()
    for i in range(named + ids):
        name, _ = struct.unpack_from("<II", data, base + 16 + 8 * i)
        if not name & 0x80000000:
            types.add(name)
    return types


def check_image(results, exe, triplet):
    data = exe.read_bytes()
    machine, magic, subsystem, sections = pe_sections(data)
    results.check("image: PE32 for i386", (machine, magic) == (0x14C, 0x10B), f"{machine:#x} {magic:#x}")
    results.check("image: GUI subsystem, no console", subsystem == 2, str(subsystem))
    dump = subprocess.run([f"{triplet}-objdump", "-p", str(exe)], capture_output=True, text=True, check=True).stdout
    dlls = {m.lower() for m in re.findall(r"DLL Name: (\S+)", dump)}
    results.check("image: only system DLLs", dlls <= SYSTEM_DLLS, str(sorted(dlls - SYSTEM_DLLS)))
    results.check("image: Unicode entry point", "__wgetmainargs" in dump and "__getmainargs" not in
                  dump.replace("__wgetmainargs", ""))
    types = resource_types(data, sections)
    results.check("image: version information and manifest", {16, 24} <= types, str(sorted(types)))
    results.check("image: version text", "Ügyviteli programok indítása".encode("utf-16-le") in data)


# ---- 2. the unit tests -------------------------------------------------------

def run_unit_tests(results, env, exe):
    r = env.run([str(exe)], timeout=600)
    out = r.stdout.decode("utf-8", "replace")
    print(out)
    passed = re.search(r"\[  PASSED  \] (\d+) test", out)
    failed = re.findall(r"^\[  FAILED  \] (\S+)(?: \(|$)", out, re.M)
    if passed:
        results.passed += int(passed.group(1))
    results.failed += [f"unit: {name}" for name in failed]
    if r.returncode != 0 and not failed:
        results.failed.append(f"unit: win32_unit_tests.exe ended with {r.returncode}")


# ---- 3. end to end -----------------------------------------------------------

class SubTestCounting(unittest.TextTestResult):
    """Counts each sub-test of a table as a test of its own."""

    def __init__(self, *args, **kw):
        super().__init__(*args, **kw)
        self.tables = set()
        self.sub_passed = 0

    def addSubTest(self, test, subtest, err):
        super().addSubTest(test, subtest, err)
        self.tables.add(test.id())
        if err is None:
            self.sub_passed += 1


def run_e2e(results, pattern):
    loader = unittest.TestLoader()
    if pattern:
        loader.testNamePatterns = [f"*{pattern}*"]
    suite = loader.loadTestsFromName("e2e_test")
    outcome = unittest.TextTestRunner(verbosity=2, resultclass=SubTestCounting).run(suite)
    bad = [str(t) for t, _ in outcome.failures + outcome.errors]
    plain_bad = [t for t, _ in outcome.failures + outcome.errors if t.id() not in outcome.tables]
    results.passed += (outcome.testsRun - len(outcome.tables) - len(plain_bad) - len(outcome.skipped) +
                       outcome.sub_passed)
    results.failed += [f"e2e: {name}" for name in bad]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("-k", dest="pattern", help="only the end-to-end tests whose name holds this")
    parser.add_argument("--no-unit", action="store_true")
    parser.add_argument("--keep", action="store_true", help="keep the Wine prefix")
    parser.add_argument("--docs", default=str(ROOT / "docs"), help="where the screenshots go ('' for nowhere)")
    parser.add_argument("-j", dest="jobs", type=int, default=8)
    args = parser.parse_args()

    start = time.monotonic()
    build_dir, wine, arch = build(args.jobs)
    results = Results()
    check_image(results, ROOT / "build/win32/bin/launcher.exe", "i686-w64-mingw32")

    print(f"+ Wine prefix ({arch}) and Xvfb", flush=True)
    env = wine_env.WineEnv(wine, arch, keep=args.keep)
    try:
        CONFIG.env = env
        CONFIG.launcher = build_dir / "bin/launcher.exe"
        CONFIG.probe = build_dir / "bin/window_probe.exe"
        CONFIG.docs = args.docs or None
        if not args.no_unit:
            run_unit_tests(results, env, build_dir / "bin/win32_unit_tests.exe")
        run_e2e(results, args.pattern)
    finally:
        env.close()
        if args.keep:
            print(f"Wine prefix kept at {env.prefix}")

    print(f"\n{len(results.failed)} failing: " + ", ".join(results.failed) if results.failed else "")
    print(f"Windows tests ({arch} under Wine) took {time.monotonic() - start:.0f} s")
    print(f"{results.passed} passed, {len(results.failed)} failed")
    return 1 if results.failed else 0


if __name__ == "__main__":
    sys.exit(main())
