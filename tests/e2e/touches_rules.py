#!/usr/bin/env python3
"""The rules of touches.py against small strace logs: each touch that must fail the run does,
each one it allows passes, so a change of the log's form cannot make the check pass vacuously."""

import os
import sys
import tempfile

import touches

SRC, BUILD = "/src/zelovir", "/build/zelovir"
PROGRAM = f"{BUILD}/e2e-install/bin/zelovir"
SANDBOX = {"XDG_CACHE_HOME": "/tmp/sb/home/.cache", "XDG_RUNTIME_DIR": "/tmp/sb/runtime", "cwd": "/tmp/sb/cwd"}
OUTPUT = "/tmp/sb/program.log"

START = [
    f'100 execve("{PROGRAM}", ["{PROGRAM}"], 0x7ffd /* 12 vars */) = 0',
    '100 socket(AF_UNIX, SOCK_STREAM|SOCK_CLOEXEC, 0) = 3<socket:[1]>',
    '100 connect(3<socket:[1]>, {sa_family=AF_UNIX, sun_path=@"/tmp/.X11-unix/X7"}, 20) = 0',
]

# (what, log lines after the start, expected violation text or None)
CASES = [
    ("a run that only shows its window", [], None),
    ("reads a picture of the repository",
     [f'100 openat(AT_FDCWD</tmp/sb/cwd>, "{SRC}/content/pictures/topic06.jpg", O_RDONLY) = 5</x>'], "tree"),
    ("looks for a text in the build tree",
     [f'100 openat(AT_FDCWD</tmp/sb/cwd>, "{BUILD}/content/glossary.txt", O_RDONLY) = -1 ENOENT (No such file)'],
     "tree"),
    ("opens relative to a directory of the repository",
     [f'100 openat(9<{SRC}/content>, "advice.txt", O_RDONLY) = 5</x>'], "tree"),
    ("opens relative to a working directory in the repository",
     [f'100 chdir("{SRC}") = 0', '100 open("content/advice.txt", O_RDONLY) = 5</x>'], "tree"),
    ("a call split by another thread",
     [f'101 openat(AT_FDCWD</tmp/sb/cwd>, "{SRC}/content/advice.txt", O_RDONLY <unfinished ...>',
      '100 poll([{fd=3, events=POLLIN}], 1, -1) = 1 ([{fd=3, revents=POLLIN}])',
      '101 <... openat resumed>) = 6</x>'], "tree"),
    ("stats a content file beside the program",
     [f'100 newfstatat(AT_FDCWD</tmp/sb/cwd>, "{BUILD}/e2e-install/bin/topic06.jpg", 0x7f, 0) = -1 ENOENT (No)'],
     "tree"),
    ("Qt looks for qt.conf beside the program",
     [f'100 access("{BUILD}/e2e-install/bin/qt.conf", F_OK) = -1 ENOENT (No such file or directory)'], None),
    ("Qt looks for a plugin directory beside the program",
     [f'100 openat(AT_FDCWD</tmp/sb/cwd>, "{BUILD}/e2e-install/bin/styles", O_RDONLY|O_DIRECTORY) = -1 ENOENT (No)'],
     None),
    ("a plugin directory beside the program that is there",
     [f'100 openat(AT_FDCWD</tmp/sb/cwd>, "{BUILD}/e2e-install/bin/styles", O_RDONLY|O_DIRECTORY) = 5</x>'], "tree"),
    ("the loader searches the build tree for a library, even in vain",
     [f'100 openat(AT_FDCWD, "{BUILD}/e2e-install/lib/glibc-hwcaps/x86-64-v3/libc.so.6", O_RDONLY|O_CLOEXEC) '
      '= -1 ENOENT (No such file or directory)'], "tree"),
    ("the loader finds a library in the build tree",
     [f'100 openat(AT_FDCWD, "{BUILD}/e2e-install/lib/libc.so.6", O_RDONLY|O_CLOEXEC) = 3</x>'], "tree"),
    ("Qt resolves its own path",
     [f'100 readlink("{BUILD}/e2e-install", 0x7ff, 1023) = -1 EINVAL (Invalid argument)'], None),
    ("a network socket", ['100 socket(AF_INET6, SOCK_STREAM, IPPROTO_TCP) = 4<socket:[2]>'], "AF_INET6"),
    ("the system bus", ['100 connect(4<socket:[2]>, {sa_family=AF_UNIX, sun_path="/run/dbus/system_bus_socket"}, '
                        '110) = 0'], "talks to"),
    ("a socket that serves", ['100 bind(4<socket:[2]>, {sa_family=AF_UNIX, sun_path="/tmp/s"}, 110) = 0'], "serves"),
    ("writes a file", ['100 openat(AT_FDCWD</tmp/sb/cwd>, "/tmp/out.txt", O_WRONLY|O_CREAT|O_TRUNC, 0644) = 5</x>'],
     "writes"),
    ("makes a directory", ['100 mkdir("/tmp/sb/home/.local", 0700) = 0'], "writes"),
    ("writes through an inherited file", ['100 write(7</tmp/other.log>, "x", 1) = 1'], "writes to a file"),
    ("writes its standard error", [f'100 write(2<{OUTPUT}>, "warning", 7) = 7'], None),
    ("opens /dev/null to write", ['100 openat(AT_FDCWD</tmp/sb/cwd>, "/dev/null", O_RDWR) = 5</dev/null>'], None),
    ("Qt makes sure of its runtime directory", ['100 mkdir("/tmp/sb/runtime", 0700) = -1 EEXIST (File exists)'],
     None),
    ("fontconfig writes its cache",
     ['100 openat(AT_FDCWD, "/tmp/sb/home/.cache/fontconfig/x-le64.cache-8.NEW", O_RDWR|O_CREAT, 0666) = 5</x>'],
     None),
    ("starts a program", ['100 execve("/usr/bin/dbus-launch", ["dbus-launch"], 0x1 /* 3 vars */) = -1 ENOENT (No)'],
     "starts a program"),
    ("forks", ['100 clone(child_stack=NULL, flags=CLONE_CHILD_CLEARTID|CLONE_CHILD_SETTID|SIGCHLD, '
               'child_tidptr=0x7f) = 101'], "starts a process"),
    ("starts a thread", ['100 clone3({flags=CLONE_VM|CLONE_FS|CLONE_FILES|CLONE_SIGHAND|CLONE_THREAD, '
                         'child_tid=0x7f}, 88) = 101'], None),
]


def violations(lines):
    with tempfile.NamedTemporaryFile("w", suffix=".log", delete=False) as f:
        f.write("\n".join(lines) + "\n")
    try:
        rep = touches.examine(f.name, PROGRAM, [SRC, BUILD], "7", SANDBOX, OUTPUT)
    finally:
        os.unlink(f.name)
    return rep.violations


def main():
    failed = 0
    for what, lines, expected in CASES:
        found = violations(START + lines)
        ok = not found if expected is None else bool(found) and all(expected in v for v in found)
        if not ok:
            failed += 1
            print(f"FAIL: {what}: expected {expected or 'no violation'}, got {found}")
    found = violations(START[:2])
    if not any("no connection to the display" in v for v in found):
        failed += 1
        print(f"FAIL: a log without the display's connection passed: {found}")
    print(f"{len(CASES) + 1 - failed} of {len(CASES) + 1} cases hold")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
