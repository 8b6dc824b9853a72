#!/usr/bin/env python3
"""The installed catalogue started by a hostile user or a broken desktop: whatever its environment
says, it shows its exact window (pixel for pixel the plain run's) or ends at once with one line on
standard error and exit code 1. Each row runs on its own Xvfb under strace, and in every row the
program starts no process, creates no file or directory and listens on no socket.

The base environment of every row is PATH, HOME, DISPLAY and a session bus address that cannot be
used; a row adds, changes or removes from it."""

import argparse
import concurrent.futures
import os
import re
import subprocess
import time

import touches
import xsession
from xsession import Failure, Image, Session, all_of, box, check, differences, shows_part

TITLE = "Зеловир "
TITLE_PROPERTIES = ("WM_NAME", "_NET_WM_NAME", "WM_ICON_NAME", "_NET_WM_ICON_NAME")
NO_DISPLAY_HINT = r"; start it in a desktop session, or without one as: xvfb-run zelovir"
# Long enough for a start under strace and the sanitizers on a loaded machine.
EXIT_WAIT = 20.0
FONTCONFIG = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>{dirs}</fontconfig>
"""
DEJAVU = "/usr/share/fonts/truetype/dejavu"
MISSING_FACES = (r"^zelovir: the fonts Liberation Sans and Liberation Serif are not installed "
                 r"\(Debian package fonts-liberation2\)[^\n]*\n$")
STRACE = ["strace", "-f", "-y", "-o"]
TRACED = "trace=%file,%network,%process,write,pwrite64,ftruncate,fallocate,fchmod,fchown"


def platform_refused(name):
    return rf'^zelovir: the window is shown only on an X or Wayland display, not on the platform "{name}" ' \
           r'\(QT_QPA_PLATFORM\)\n$'


def depth_refused(bits):
    return rf'^zelovir: the display ":\d+" has {bits}-bit colour, which is not supported: ' \
           r'the window needs 24-bit colour\n$'


# name: what the environment does (env: variables set, None removes one; close_stdio; depth of the
# display; resources: the X resources; fonts: the fontconfig's font directories), then the
# outcome: "window" (the plain run's pixels), "runs" (the window at its size, pixels aside) or the
# one line on standard error (a regular expression) with exit code 1.
ROWS = [
    ("plain", {}, "window"),
    ("standard-descriptors-closed", {"close_stdio": True}, "window"),
    ("no-session-bus", {"env": {"DBUS_SESSION_BUS_ADDRESS": None}}, "window"),
    ("xft-dpi-144", {"resources": "Xft.dpi:\t144\n"}, "window"),
    ("qt-font-dpi-144", {"env": {"QT_FONT_DPI": "144"}}, "window"),
    ("qt-scale-factor-2", {"env": {"QT_SCALE_FACTOR": "2"}}, "window"),
    ("qt-screen-scale-factors-2", {"env": {"QT_SCREEN_SCALE_FACTORS": "2"}}, "window"),
    ("display-that-does-not-exist", {"env": {"DISPLAY": ":55"}},
     r'^zelovir: cannot open the X display ":55" \(DISPLAY\)' + NO_DISPLAY_HINT + r"\n$"),
    ("display-garbage", {"env": {"DISPLAY": "no such\thost::\x7f0.0"}},
     r'^zelovir: cannot open the X display "no such\\x09host::\\x7f0\.0" \(DISPLAY\)' + NO_DISPLAY_HINT + r"\n$"),
    ("display-100-kb", {"env": {"DISPLAY": ":" + "7" * 102400}},
     r'^zelovir: cannot open the X display ":7{59}" \(cut short, 102401 bytes\) \(DISPLAY\)' + NO_DISPLAY_HINT
     + r"\n$"),
    ("platform-empty-no-display", {"env": {"DISPLAY": None, "QT_QPA_PLATFORM": ""}},
     r"^zelovir: no display to open the window on \(DISPLAY is not set\)" + NO_DISPLAY_HINT + r"\n$"),
    # Where the toolkit's Wayland platform is installed the program tries that display instead.
    ("only-wayland-display", {"env": {"DISPLAY": None, "WAYLAND_DISPLAY": "zelovir-no-such-wayland"}},
     r'^zelovir: (no display to open the window on \(DISPLAY is not set, and the toolkit\'s Wayland platform '
     r'for WAYLAND_DISPLAY "zelovir-no-such-wayland" is not installed\)|cannot open the Wayland display '
     r'"zelovir-no-such-wayland" \(WAYLAND_DISPLAY\))' + NO_DISPLAY_HINT + r"\n$"),
    ("runtime-directory-unset", {"env": {"XDG_RUNTIME_DIR": None}}, "window"),
    ("runtime-directory-missing", {"env": {"XDG_RUNTIME_DIR": "{work}/no-such-runtime"}}, "window"),
    ("depth-8", {"depth": 8}, depth_refused(8)),
    ("depth-16", {"depth": 16}, depth_refused(16)),
    ("window-destroyed", {"destroy": True}, "window"),
    ("locale-c", {"env": {"LC_ALL": "C"}, "titles": True}, "window"),
    ("locale-koi8-r", {"env": {"LC_ALL": "ru_RU.KOI8-R", "LANG": "ru_RU.KOI8-R"}, "titles": True}, "window"),
    ("fonts-none", {"fonts": []}, "runs"),
    ("fonts-dejavu-only", {"fonts": [DEJAVU]}, "runs"),
    ("glossary-menu", {"menu": True}, "window"),
    ("platform-vnc", {"env": {"QT_QPA_PLATFORM": "vnc"}}, platform_refused("vnc")),
    ("platform-minimal", {"env": {"QT_QPA_PLATFORM": "minimal"}}, platform_refused("minimal")),
    ("platform-offscreen", {"env": {"QT_QPA_PLATFORM": "offscreen"}}, platform_refused("offscreen")),
]


def environment(s, case):
    """The base environment with the row's changes; sanitizer settings pass through, less the leak
    check, which cannot run under a tracer."""
    home, tmp = os.path.join(s.workdir, "home"), os.path.join(s.workdir, "tmp")
    for d in (home, tmp):
        os.makedirs(d, mode=0o700, exist_ok=True)
    env = {"PATH": "/usr/bin:/bin", "HOME": home, "DISPLAY": s.display, "DBUS_SESSION_BUS_ADDRESS": "disabled:",
           # Where the toolkit would put a runtime directory of its own: seen if it appears.
           "TMPDIR": tmp}
    for var in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
        if var in os.environ:
            env[var] = os.environ[var]
    env["ASAN_OPTIONS"] = s._asan_options(":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"])))
    for name, value in case.get("env", {}).items():
        if value is None:
            env.pop(name, None)
        else:
            env[name] = value.replace("{work}", s.workdir)
    if "fonts" in case:
        config = os.path.join(s.workdir, "fonts.conf")
        with open(config, "w") as f:
            f.write(FONTCONFIG.format(dirs="".join(f"<dir>{d}</dir>" for d in case["fonts"])))
        env["FONTCONFIG_FILE"] = config
    return env


def examine(log, env, case):
    """What the trace shows the program did that it must not."""
    bad = []
    execs = 0
    runtime = env.get("XDG_RUNTIME_DIR")
    fontconfig_cache = os.path.join(env["HOME"], ".cache", "fontconfig")
    for pid, name, args, result in touches.calls(log):
        failed = result.startswith("-1 ")
        error = result.split()[1] if failed else None
        where = f"{name}({args[:160]}) = {result[:60]}"
        if name in ("execve", "execveat"):
            execs += 1
            # A row that closes the standard descriptors starts the program through sh.
            if execs > (2 if case.get("close_stdio") else 1):
                bad.append(f"starts a program: {where}")
        if name in ("clone", "clone3", "fork", "vfork") and "CLONE_THREAD" not in args:
            bad.append(f"starts a process: {where}")
        if name == "socket":
            m = touches.FD.match(result.split()[0])
            if not failed and m and int(m.group(1)) <= 2:
                bad.append(f"a socket takes a standard descriptor: {where}")
        if name in ("bind", "listen", "accept", "accept4"):
            bad.append(f"serves a socket: {where}")
        if name == "connect":
            m = re.search(r'sun_path=@?"((?:[^"\\]|\\.)*)"', args)
            target = touches.unquote(m.group(1)) if m else args
            # Where a display's socket is missing, libxcb tries it over TCP on this machine.
            loopback = re.search(r'inet_addr\("127\.0\.0\.1"\)|inet_pton\(AF_INET6, "::1"', args)
            if not (target.startswith("/tmp/.X11-unix/X") or target in ("/var/run/nscd/socket", "/run/nscd/socket")
                    or "zelovir-no-such-wayland" in target or loopback):
                bad.append(f"talks to {target}: {where}")
        if name in touches.FD_WRITES:
            target = touches.fd_path(touches.split_args(args)[0]) if args else None
            if target and target.startswith("/") and not target.startswith(("/dev/", "/memfd:")) and \
                    not touches.inside(target, [fontconfig_cache]) and \
                    not target.endswith("/program.log"):
                bad.append(f"writes to a file: {where}")
        if name not in touches.PATH_CALLS:
            continue
        writes = name in touches.WRITES or (
            name in touches.OPENS and bool(touches.WRITE_FLAGS.search(touches.QUOTED.sub("", args))))
        for path in touches.paths_of(name, args, os.path.join(os.path.dirname(log), "cwd")):
            if path.endswith(".qm"):
                bad.append(f"reads a translation at run time: {where}")
            if not writes or path == "/dev/null" or touches.inside(path, [fontconfig_cache]):
                continue
            # A call that was refused created nothing; one refused as existing would have.
            if failed and not (error == "EEXIST" and path != runtime):
                continue
            bad.append(f"creates or changes {path}: {where}")
    check(execs >= 1, "the trace holds no start of the program")
    return bad


def titles(s):
    """Each title property as a UTF-8 reader sees it."""
    out = subprocess.run(["xprop", "-id", s.window, *TITLE_PROPERTIES], capture_output=True, text=True,
                         env={"PATH": "/usr/bin:/bin", "DISPLAY": s.display, "LC_ALL": "C.UTF-8"},
                         timeout=xsession.TIMEOUT).stdout
    found = {}
    for line in out.splitlines():
        m = re.match(r'^(\w+)\(\w+\) = "(.*)"$', line)
        if m:
            found[m.group(1)] = m.group(2)
    return found


def visible_windows(s):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", "zelovir"], capture_output=True,
                         text=True, env=dict(os.environ, DISPLAY=s.display), timeout=xsession.TIMEOUT).stdout
    return out.split()


def open_glossary_menu(s):
    s.click("Cmdтермины")
    x, y, w, h = box("Text1")
    before = len(visible_windows(s))
    s.tool("xdotool", "mousemove", "--sync", str(s.origin[0] + x + w // 2), str(s.origin[1] + y + h // 2), "click", "3")
    deadline = time.monotonic() + xsession.TIMEOUT
    while len(visible_windows(s)) <= before:
        check(time.monotonic() < deadline, "no menu opened on a right click in the glossary")
        time.sleep(0.1)
    s.tool("xdotool", "key", "Escape")
    while len(visible_windows(s)) > before:
        check(time.monotonic() < deadline, "the menu stayed open after Escape")
        time.sleep(0.1)


def check_outcome(s, case, outcome, args, plain):
    """The window (and what the row does with it) or the one line, and what standard error says."""
    if outcome in ("window", "runs"):
        s.find_window()
        if outcome == "window":
            target = plain.get("shot")
            if target is None:
                background = Image.decode(os.path.join(args.pictures, "background.jpg"), s.workdir)
                target = s.wait_for("start screen", all_of(
                    shows_part(background, box("Label3")), shows_part(background, box("Image6"))))
                # Settled: the focus mark may come a moment after the first paint.
                deadline = time.monotonic() + xsession.TIMEOUT
                while True:
                    time.sleep(0.3)
                    again = s.client(s.screenshot())
                    if again.data == target.data:
                        break
                    check(time.monotonic() < deadline, "the plain run's window never settled")
                    target = again
                plain["shot"] = target
            s.wait_for("the plain run's window", lambda shot: None if shot.data == target.data else
                       "%d pixels differ from the plain run (up to %d)" % differences(shot, target))
        if case.get("titles"):
            got = titles(s)
            wrong = {p: got.get(p) for p in TITLE_PROPERTIES if got.get(p) != TITLE}
            check(not wrong, f"title properties that do not read {TITLE!r}: {wrong}")
        if case.get("menu"):
            open_glossary_menu(s)
        if case.get("destroy"):
            s.tool("xdotool", "windowclose", s.window)
            code = s.wait_exit(EXIT_WAIT)
            check(code == 0, f"exit code {code} once the window was destroyed, expected 0 as after a close")
        else:
            s.click("Command3")
            code = s.wait_exit(EXIT_WAIT)
            check(code == 0, f"exit code {code} after выход")
    else:
        try:
            code = s.app.wait(EXIT_WAIT)
        except subprocess.TimeoutExpired:
            raise Failure(f"still running {EXIT_WAIT:.0f} s after start; expected one line and exit 1")
        check(code == 1, f"exit code {code}, expected 1 (a negative code is a signal, a core where they are on)")

    with open(s.app_log, errors="replace") as f:
        said = f.read()
    if outcome == "runs":
        check(re.fullmatch(MISSING_FACES, said), f"standard error {said!r}, expected one line naming the faces")
    elif outcome == "window":
        check(said == "", f"standard error {said!r}, expected nothing")
    else:
        check(re.fullmatch(outcome, said), f"standard error {said!r}, expected one line matching {outcome!r}")


def run_row(row, args, plain):
    name, case, outcome = row
    with Session(f"hostile-{name}", args.artifacts, depth=case.get("depth", 24)) as s:
        env = environment(s, case)
        if "resources" in case:
            s.tool("xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER", case["resources"])
        program = [os.path.abspath(args.program)]
        if case.get("close_stdio"):
            program = ["/bin/sh", "-c", 'exec "$0" <&- >&- 2>&-', os.path.abspath(args.program)]
        log = os.path.join(s.workdir, "strace.log")
        s.start(STRACE + [log, "-e", TRACED, "--"] + program, env)

        try:
            check_outcome(s, case, outcome, args, plain)
        except Failure as failure:
            # A process the program started keeps the tracer, and so the program, from ending.
            bad = examine(log, env, case)
            raise Failure("\n  ".join([str(failure)] + bad))
        bad = examine(log, env, case)
        left = [os.path.join(root, n) for root, dirs, files in os.walk(env["TMPDIR"]) for n in dirs + files]
        left += [p for p in (env.get("XDG_RUNTIME_DIR", ""),) if "no-such-runtime" in p and os.path.lexists(p)]
        check(not bad and not left, "\n  ".join(["not allowed:"] + bad + [f"left behind: {p}" for p in left]))


def run(args):
    plain = {}
    # The plain run first: the window rows compare with its pixels.
    run_row(ROWS[0], args, plain)
    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = {pool.submit(run_row, row, args, plain): row[0] for row in ROWS[1:]}
        for future in concurrent.futures.as_completed(futures):
            try:
                future.result()
                print(f"  ok    {futures[future]}")
            except Failure as failure:
                failures.append(f"{futures[future]}: {failure}")
                print(f"  FAIL  {futures[future]}: {failure}")
    check(not failures, f"{len(failures)} of {len(ROWS)} rows failed:\n" + "\n".join(failures))


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True, help="the installed zelovir")
    parser.add_argument("--pictures", required=True, help="the pictures the program was built with")
    parser.add_argument("--artifacts", required=True, help="where a failing row leaves its shots and logs")
    parser.add_argument("--jobs", type=int, default=6, help="rows run at once")
    args = parser.parse_args()
    xsession.main(lambda: run(args))
