"""A private X server, the installed catalogue on it, real input and screen pixels.

Used by the end-to-end tests: each test brings up its own Xvfb, so they run in
parallel and with no display of the caller's (CI).
"""

import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

SCREEN = (1400, 900)
# Generous: the tests also run on a loaded CI machine and under the sanitizers.
TIMEOUT = 30.0


def _read_table():
    """What the window must show, from the tests' own table (tests/support/window.tsv)."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "window.tsv")
    rows, columns = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            if columns is None:
                columns = cells
                continue
            rows[cells[0]] = dict(zip(columns, cells))
    return rows


TABLE = _read_table()
CLIENT_SIZE = (int(TABLE["Form1"]["w"]), int(TABLE["Form1"]["h"]))
WINDOW_TITLE = TABLE["Form1"]["caption"]


def box(name):
    """The control's box in client pixels: (x, y, width, height)."""
    row = TABLE[name]
    return tuple(int(row[k]) for k in ("x", "y", "w", "h"))


def within_border(name):
    """What lies within the control's border, in client pixels: for a picture box, its picture."""
    x, y, w, h = box(name)
    b = int(TABLE[name]["border"])
    return (x + b, y + b, w - 2 * b, h - 2 * b)


def colour(name, which="back"):
    """A stored colour (0x00BBGGRR) as (r, g, b)."""
    v = int(TABLE[name][which], 16)
    return (v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF)


def picture_file(name):
    """The file name of the control's picture, as content/ holds it."""
    return os.path.basename(TABLE[name]["picture"].lstrip("@"))


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def _die_with_parent():
    # A killed test (a CTest time-out sends SIGKILL) must not leave its server or program behind.
    libc = ctypes.CDLL(None, use_errno=True)
    PR_SET_PDEATHSIG = 1
    libc.prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def _stop(process, grace=5.0):
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(grace)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class Image:
    """8-bit RGB pixels."""

    def __init__(self, width, height, data):
        assert len(data) == width * height * 3
        self.width, self.height, self.data = width, height, data

    @staticmethod
    def read_ppm(path):
        with open(path, "rb") as f:
            raw = f.read()
        m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", raw)
        if not m or m.group(3) != b"255":
            raise Failure(f"{path}: not an 8-bit binary PPM")
        w, h = int(m.group(1)), int(m.group(2))
        return Image(w, h, raw[m.end():m.end() + w * h * 3])

    @staticmethod
    def decode(path, workdir):
        """A picture file decoded by ImageMagick."""
        out = os.path.join(workdir, os.path.basename(path) + ".ppm")
        subprocess.run(["convert", path, "-depth", "8", out], check=True, timeout=TIMEOUT)
        return Image.read_ppm(out)

    def crop(self, x, y, w, h):
        check(0 <= x and 0 <= y and x + w <= self.width and y + h <= self.height,
              f"crop {w}x{h}+{x}+{y} outside {self.width}x{self.height}")
        stride = self.width * 3
        rows = [self.data[(y + r) * stride + x * 3:(y + r) * stride + (x + w) * 3] for r in range(h)]
        return Image(w, h, b"".join(rows))

    def save_png(self, path):
        subprocess.run(["convert", "-size", f"{self.width}x{self.height}", "-depth", "8", "rgb:-", path],
                       input=self.data, check=True, timeout=TIMEOUT)


def differences(a, b, tolerance=0):
    """Pixels of a and b of the same size that differ in some channel by more than tolerance,
    and the largest channel difference seen."""
    check((a.width, a.height) == (b.width, b.height),
          f"size {a.width}x{a.height} against {b.width}x{b.height}")
    if a.data == b.data:
        return 0, 0
    worst, count = 0, 0
    da, db = a.data, b.data
    for i in range(0, len(da), 3):
        d = max(abs(da[i] - db[i]), abs(da[i + 1] - db[i + 1]), abs(da[i + 2] - db[i + 2]))
        if d > tolerance:
            count += 1
        worst = max(worst, d)
    return count, worst


def ring(rect, width, bounds):
    """The rectangles of a ring of the given width just outside rect, clipped to bounds (w, h)."""
    x, y, w, h = rect
    bw, bh = bounds
    parts = [(x - width, y - width, w + 2 * width, width), (x - width, y + h, w + 2 * width, width),
             (x - width, y, width, h), (x + w, y, width, h)]
    clipped = []
    for px, py, pw, ph in parts:
        x0, y0 = max(px, 0), max(py, 0)
        x1, y1 = min(px + pw, bw), min(py + ph, bh)
        if x1 > x0 and y1 > y0:
            clipped.append((x0, y0, x1 - x0, y1 - y0))
    return clipped


class Session:
    """One Xvfb, the tools that drive it, and a work directory for shots and logs."""

    def __init__(self, name, artifacts, depth=24):
        self.name = name
        self.artifacts = artifacts
        self.depth = depth
        self.workdir = tempfile.mkdtemp(prefix=f"zelovir-{name}-")
        self.xvfb = None
        self.display = None
        self.app = None
        self.app_log = None

    def __enter__(self):
        if threading.current_thread() is threading.main_thread():
            signal.signal(signal.SIGTERM, lambda *_: sys.exit(f"{self.name}: terminated"))
        try:
            self._start_xvfb()
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def __exit__(self, kind, value, tb):
        _stop(self.app)
        _stop(self.xvfb)
        if kind is None:
            shutil.rmtree(self.workdir, ignore_errors=True)
            return False
        kept = os.path.join(self.artifacts, self.name)
        shutil.rmtree(kept, ignore_errors=True)
        shutil.copytree(self.workdir, kept, dirs_exist_ok=True)
        shutil.rmtree(self.workdir, ignore_errors=True)
        if self.app_log and os.path.exists(os.path.join(kept, os.path.basename(self.app_log))):
            with open(os.path.join(kept, os.path.basename(self.app_log)), errors="replace") as f:
                sys.stderr.write(f"--- program output ---\n{f.read()}--- end ---\n")
        sys.stderr.write(f"{self.name}: screenshots and logs kept in {kept}\n")
        return False

    def _start_xvfb(self):
        # -displayfd lets the server take the first free display itself (no race between
        # tests started together) and tells us its number once it accepts clients.
        r, w = os.pipe()
        log = open(os.path.join(self.workdir, "xvfb.log"), "wb")
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(w), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x{self.depth}", "-dpi", "96",
             "-noreset", "-nolisten", "tcp"],
            pass_fds=(w,), stdout=log, stderr=log, stdin=subprocess.DEVNULL, preexec_fn=_die_with_parent)
        os.close(w)
        log.close()
        number = b""
        deadline = time.monotonic() + TIMEOUT
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([r], [], [], max(0.0, deadline - time.monotonic()))
            chunk = os.read(r, 16) if ready else b""
            if not chunk:
                os.close(r)
                raise Failure(f"Xvfb did not come up (see {self.workdir}/xvfb.log)")
            number += chunk
        os.close(r)
        self.display = ":" + number.decode().strip()

    def env(self, base=None):
        """The program's environment: the toolkit on our display, at scale 1, and nothing of the
        caller's desktop (theme, session bus, platform)."""
        env = dict(os.environ if base is None else base)
        for var in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_FONT_DPI",
                    "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING",
                    "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "SESSION_MANAGER", "XAUTHORITY"):
            env.pop(var, None)
        home = os.path.join(self.workdir, "home")
        runtime = os.path.join(self.workdir, "runtime")
        for d in (home, runtime):
            os.makedirs(d, mode=0o700, exist_ok=True)
        env.update({
            "DISPLAY": self.display,
            "QT_QPA_PLATFORM": "xcb",
            "QT_SCALE_FACTOR": "1",
            "LC_ALL": "C.UTF-8",
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_RUNTIME_DIR": runtime,
            # With no bus address, libdbus would start dbus-launch for Qt's accessibility bridge;
            # an address it cannot use keeps it from spawning anything or opening a socket.
            "DBUS_SESSION_BUS_ADDRESS": "disabled:",
        })
        if "ASAN_OPTIONS" in env:
            env["ASAN_OPTIONS"] = self._asan_options(env["ASAN_OPTIONS"])
        return env

    def _asan_options(self, options):
        """Adds the platform's suppressions, copied out of the source tree so that the program
        reads nothing of it, to whatever suppressions the caller gives."""
        kept = [o for o in options.split(":") if o and not o.startswith("suppressions=")]
        theirs = [o.split("=", 1)[1] for o in options.split(":") if o.startswith("suppressions=")]
        path = os.path.join(self.workdir, "asan.supp")
        with open(path, "w") as out:
            for source in theirs + [os.path.join(os.path.dirname(os.path.abspath(__file__)), "asan.supp")]:
                with open(source) as f:
                    out.write(f.read() + "\n")
        return ":".join(kept + [f"suppressions={path}"])

    def tool(self, *args, timeout=TIMEOUT):
        result = subprocess.run(list(args), env=dict(os.environ, DISPLAY=self.display), capture_output=True,
                                text=True, timeout=timeout)
        if result.returncode != 0:
            raise Failure(f"{' '.join(args)}: exit {result.returncode}: {result.stderr.strip()}")
        return result.stdout

    def start(self, command, env):
        """Starts the program (command[0] or a tracer in front of it) with its output in the work dir."""
        self.app_log = os.path.join(self.workdir, "program.log")
        log = open(self.app_log, "wb")
        cwd = os.path.join(self.workdir, "cwd")
        os.makedirs(cwd, exist_ok=True)
        self.app = subprocess.Popen(command, env=env, cwd=cwd, stdin=subprocess.DEVNULL, stdout=log,
                                    stderr=subprocess.STDOUT, preexec_fn=_die_with_parent)
        log.close()
        return self.app

    def find_window(self):
        """The program's window, given the input focus; returns (id, client origin on screen)."""
        try:
            out = self.tool("xdotool", "search", "--sync", "--onlyvisible", "--name", WINDOW_TITLE)
        except subprocess.TimeoutExpired:
            raise Failure(f"no window named {WINDOW_TITLE} within {TIMEOUT} s "
                          f"(program {'exited ' + str(self.app.poll()) if self.app.poll() is not None else 'running'})")
        window = out.split()[0]
        self.tool("xdotool", "windowfocus", window)
        geometry = dict(line.split("=", 1) for line in self.tool(
            "xdotool", "getwindowgeometry", "--shell", window).split())
        # No window manager: no frame is put round the window, so its position is the client area's.
        size = (int(geometry["WIDTH"]), int(geometry["HEIGHT"]))
        check(size == CLIENT_SIZE, f"client area {size[0]}x{size[1]}, expected {CLIENT_SIZE[0]}x{CLIENT_SIZE[1]}")
        origin = (int(geometry["X"]), int(geometry["Y"]))
        check(origin[0] + size[0] <= SCREEN[0] and origin[1] + size[1] <= SCREEN[1],
              f"window at {origin} does not fit the screen")
        self.window, self.origin = window, origin
        return window, origin

    def screenshot(self):
        # One file, overwritten: a failing wait saves its last shot as PNG.
        path = os.path.join(self.workdir, "screen.ppm")
        self.tool("import", "-window", "root", "-depth", "8", path)
        return Image.read_ppm(path)

    def client(self, shot):
        """The client area of the window in a screenshot."""
        return shot.crop(self.origin[0], self.origin[1], *CLIENT_SIZE)

    def click(self, control):
        """A real left click at the middle of a control."""
        x, y, w, h = box(control)
        sx, sy = self.origin[0] + x + w // 2, self.origin[1] + y + h // 2
        self.tool("xdotool", "mousemove", "--sync", str(sx), str(sy), "click", "1")

    def key(self, *keys):
        self.tool("xdotool", "key", "--window", self.window, *keys)

    def wait_for(self, what, test, timeout=TIMEOUT):
        """Takes screenshots until test(client area) gives no complaint; fails with the last one."""
        deadline = time.monotonic() + timeout
        while True:
            if self.app.poll() is not None:
                raise Failure(f"program ended (exit {self.app.returncode}) while waiting for {what}")
            shot = self.client(self.screenshot())
            complaint = test(shot)
            if complaint is None:
                return shot
            if time.monotonic() > deadline:
                shot.save_png(os.path.join(self.workdir, "last-" + re.sub(r"\W+", "-", what) + ".png"))
                raise Failure(f"{what}: {complaint} (after {timeout:.0f} s)")
            time.sleep(0.1)

    def wait_exit(self, timeout=TIMEOUT):
        try:
            return self.app.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"program still running {timeout:.0f} s after the exit command")


# Qt and ImageMagick may decode a JPEG with different IDCTs; a few levels per channel cover that,
# while a picture drawn one pixel off, scaled or from another file differs far more.
DECODE_TOLERANCE = 8


# Conditions on the client area for Session.wait_for: None when met, else what is wrong.

def shows(picture, rect):
    def test(shot):
        bad, worst = differences(shot.crop(*rect), picture, DECODE_TOLERANCE)
        if bad:
            return (f"{bad} of {picture.width * picture.height} pixels at {rect[2]}x{rect[3]}+{rect[0]}+{rect[1]} "
                    f"differ from the picture by more than {DECODE_TOLERANCE} (up to {worst})")
        return None
    return test


def shows_part(picture, rect):
    """The part of a picture as large as the client area, at rect (the background)."""
    return shows(picture.crop(*rect), rect)


def unchanged(start, *rects):
    def test(shot):
        for rect in rects:
            changed, worst = differences(shot.crop(*rect), start.crop(*rect))
            if changed:
                return f"{changed} pixels at {rect} differ from the start screen (up to {worst})"
        return None
    return test


def changed(start, rect, share=0.5):
    def test(shot):
        count, _ = differences(shot.crop(*rect), start.crop(*rect))
        need = rect[2] * rect[3] * share
        return None if count >= need else f"{count} pixels at {rect} changed, expected at least {need:.0f}"
    return test


def all_of(*tests):
    def test(shot):
        for t in tests:
            complaint = t(shot)
            if complaint:
                return complaint
        return None
    return test


def main(run):
    """Runs a test body with its verdict as the exit status."""
    started = time.monotonic()
    try:
        run()
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
    print(f"passed in {time.monotonic() - started:.1f} s")
