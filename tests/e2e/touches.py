#!/usr/bin/env python3
"""What the installed catalogue touches, from an strace log of one run driven by real input:
no file of the repository or of the build tree (its content is compiled in), no socket but the
display's, no file written, no process started.

Allowed, and listed in the report, because the toolkit does it and it reads or writes nothing:
- Qt resolving its own executable (readlink and stat of the binary and the directories above it)
  and looking beside it for qt.conf, qt6.conf and plugin directories, none of which is there;
- Qt making sure of its runtime directory (XDG_RUNTIME_DIR, given here fresh, so it exists);
- fontconfig writing its cache under XDG_CACHE_HOME/fontconfig for a font directory with no
  up-to-date system cache (Debian's font packages build that cache, so normally nothing is written);
- the dynamic loader searching the installed program's own directories for its shared libraries
  (the RUNPATH $ORIGIN:$ORIGIN/../lib that qt_standard_project_setup() gives installed programs),
  all in vain: the install prefix lies in the build tree here, as it would not elsewhere;
- glibc asking nscd for the user's entry through its local socket;
- opening /dev/null, a device;
- writing to the standard output and error that the test gives the program.
"""

import argparse
import collections
import os
import re
import shutil

import xsession
from xsession import (Image, Session, all_of, box, changed, check, picture_file, shows, shows_part, unchanged,
                      within_border)

OPENS = {"open", "openat", "openat2", "creat", "open_by_handle_at"}
WRITES = {"creat", "mkdir", "mkdirat", "rmdir", "unlink", "unlinkat", "rename", "renameat", "renameat2", "link",
          "linkat", "symlink", "symlinkat", "chmod", "fchmodat", "chown", "lchown", "fchownat", "utime", "utimes",
          "utimensat", "futimesat", "truncate", "mknod", "mknodat", "setxattr", "lsetxattr", "removexattr",
          "lremovexattr"}
FD_WRITES = {"write", "writev", "pwrite64", "pwritev", "pwritev2", "ftruncate", "fallocate", "fchmod", "fchown",
             "fsetxattr", "fremovexattr", "copy_file_range", "sendfile", "splice"}
# Calls whose first argument is a directory descriptor that a relative path is taken from.
AT_CALLS = {"openat", "openat2", "newfstatat", "fstatat64", "statx", "faccessat", "faccessat2", "readlinkat",
            "execveat", "mkdirat", "unlinkat", "fchmodat", "fchownat", "utimensat", "futimesat", "mknodat",
            "name_to_handle_at", "renameat", "renameat2", "linkat"}
PATH_CALLS = AT_CALLS | OPENS | WRITES | {
    "stat", "lstat", "access", "readlink", "execve", "chdir", "chroot", "statfs", "getxattr", "lgetxattr",
    "listxattr", "llistxattr", "inotify_add_watch", "uselib", "acct", "swapon", "mount", "umount2", "pivot_root"}
LOOKS = {"stat", "lstat", "newfstatat", "fstatat64", "statx", "access", "faccessat", "faccessat2", "readlink",
         "readlinkat", "statfs"}
WRITE_FLAGS = re.compile(r"\bO_(WRONLY|RDWR|CREAT|TRUNC|APPEND|TMPFILE)\b")
QUOTED = re.compile(r'"((?:[^"\\]|\\.)*)"')
FD = re.compile(r"^(-?\d+)<(.*)>$")
CALL = re.compile(r"^(\d+)\s+(\w+)\((.*)\)\s+=\s+(.*)$")


def unquote(text):
    out, i = bytearray(), 0
    raw = text.encode("utf-8", "surrogateescape")
    while i < len(raw):
        c = raw[i]
        if c != 0x5C:
            out.append(c)
            i += 1
            continue
        n = raw[i + 1:i + 2]
        if n == b"x":
            out.append(int(raw[i + 2:i + 4], 16))
            i += 4
        elif n.isdigit():
            j = i + 1
            while j < len(raw) and j < i + 4 and chr(raw[j]).isdigit():
                j += 1
            out.append(int(raw[i + 1:j], 8))
            i = j
        else:
            out += {b"n": b"\n", b"t": b"\t", b"r": b"\r", b"v": b"\v", b"f": b"\f"}.get(n, n)
            i += 2
    return out.decode("utf-8", "replace")


def calls(log):
    """(pid, name, args, result) of every finished call, with split calls joined."""
    pending = {}
    with open(log, errors="surrogateescape") as f:
        for line in f:
            line = line.rstrip("\n")
            m = re.match(r"^(\d+)\s+(.*)$", line)
            if not m:
                continue
            pid, rest = m.groups()
            if rest.endswith("<unfinished ...>"):
                pending[pid] = rest[:-len("<unfinished ...>")].rstrip()
                continue
            r = re.match(r"^<\.\.\. \w+ resumed>\s?(.*)$", rest)
            if r:
                rest = pending.pop(pid, "") + r.group(1)
            c = CALL.match(f"{pid} {rest}")
            if c:
                yield c.groups()


def split_args(args):
    """Top-level arguments, respecting quotes, brackets and braces."""
    parts, depth, cur, quoted, esc = [], 0, "", False, False
    for ch in args:
        if quoted:
            cur += ch
            if esc:
                esc = False
            elif ch == "\\":
                esc = True
            elif ch == '"':
                quoted = False
            continue
        if ch == '"':
            quoted = True
        elif ch in "[{(<":
            depth += 1
        elif ch in "]})>":
            depth -= 1
        elif ch == "," and depth == 0:
            parts.append(cur.strip())
            cur = ""
            continue
        cur += ch
    if cur.strip():
        parts.append(cur.strip())
    return parts


def fd_path(arg):
    m = FD.match(arg)
    return m.group(2) if m else None


def resolve(base, path):
    if path.startswith("/"):
        return os.path.normpath(path)
    if base is None:
        return None
    return os.path.normpath(os.path.join(base, path)) if path else base


def paths_of(name, args, cwd):
    """The paths a call names, made absolute."""
    a = split_args(args)
    quoted = [(i, unquote(QUOTED.fullmatch(x).group(1))) for i, x in enumerate(a) if QUOTED.fullmatch(x)]
    if not quoted:
        return []
    if name in ("symlink", "symlinkat"):
        quoted = quoted[1:]  # the link's target is only text
    out = []
    for i, p in quoted:
        base = cwd
        if name in AT_CALLS and i > 0 and a[i - 1] != "AT_FDCWD":
            base = fd_path(a[i - 1])
        out.append(resolve(base, p))
    return [p for p in out if p]


def inside(path, roots):
    return any(path == r or path.startswith(r + "/") for r in roots)


class Report:
    def __init__(self):
        self.violations = []
        self.allowed = collections.OrderedDict()
        self.reads = collections.Counter()
        self.missing = collections.Counter()
        self.sockets = []
        self.threads = 0
        self.writes = []

    def allow(self, reason, item):
        self.allowed.setdefault(reason, set()).add(item)

    def violate(self, what):
        self.violations.append(what)


def examine(log, program, roots, display, sandbox, program_log):
    rep = Report()
    program = os.path.normpath(program)
    bindir = os.path.dirname(program)
    ancestors = set()
    d = program
    while d != "/":
        ancestors.add(d)
        d = os.path.dirname(d)
    cache = os.path.join(sandbox["XDG_CACHE_HOME"], "fontconfig")
    runtime = os.path.normpath(sandbox["XDG_RUNTIME_DIR"])
    display_sockets = {f"@/tmp/.X11-unix/X{display}", f"/tmp/.X11-unix/X{display}"}
    nscd = {"/var/run/nscd/socket", "/run/nscd/socket"}
    cwd = sandbox["cwd"]
    execs = 0
    connected_display = False

    for pid, name, args, result in calls(log):
        failed = result.startswith("-1 ")
        error = result.split()[1] if failed else None
        where = f"{name}({args[:160]}) = {result[:60]}"

        if name in ("execve", "execveat"):
            execs += 1
            if execs > 1:
                rep.violate(f"starts a program: {where}")
        if name in ("clone", "clone3", "fork", "vfork"):
            if "CLONE_THREAD" in args:
                if not failed:
                    rep.threads += 1
            else:
                rep.violate(f"starts a process: {where}")
        if name == "chdir" and not failed:
            cwd = resolve(cwd, paths_of(name, args, cwd)[0])

        if name == "socket":
            family = split_args(args)[0]
            rep.sockets.append(f"socket({family}) = {result}")
            if family not in ("AF_UNIX", "AF_LOCAL"):
                rep.violate(f"creates a {family} socket: {where}")
        if name == "socketpair" and not split_args(args)[0] in ("AF_UNIX", "AF_LOCAL"):
            rep.violate(f"creates a socket pair: {where}")
        if name in ("connect", "sendto", "sendmsg") and "sa_family=" in args:
            family = re.search(r"sa_family=(\w+)", args).group(1)
            m = re.search(r'sun_path=(@?)"((?:[^"\\]|\\.)*)"', args)
            target = (m.group(1) + unquote(m.group(2))) if m else family
            if name == "connect":
                rep.sockets.append(f"connect({target}) = {result}")
            if target in display_sockets:
                connected_display |= not failed
            elif target in nscd:
                rep.allow("glibc asks nscd for the user's entry", f"{target}: {result}")
            else:
                rep.violate(f"talks to {target}: {where}")
        if name in ("bind", "listen", "accept", "accept4"):
            rep.violate(f"serves a socket: {where}")

        if name in FD_WRITES:
            target = fd_path(split_args(args)[0]) if args else None
            if target and target.startswith("/") and not target.startswith(("/dev/", "/memfd:")):
                if os.path.normpath(target) == program_log:
                    rep.allow("writes its standard output and error, which the test gives it", target)
                else:
                    rep.violate(f"writes to a file: {where}")

        if name not in PATH_CALLS:
            continue
        paths = paths_of(name, args, cwd)
        is_open = name in OPENS
        writes = name in WRITES or (is_open and bool(WRITE_FLAGS.search(QUOTED.sub("", args))))

        for path in paths:
            if writes:
                if path == "/dev/null":
                    rep.allow("opens /dev/null for writing, a device", path)
                elif path == runtime and name in ("mkdir", "mkdirat") and error == "EEXIST":
                    rep.allow("Qt makes sure of its runtime directory, which exists", path)
                elif inside(path, [cache]):
                    rep.allow("fontconfig caches fonts under XDG_CACHE_HOME", f"{name} {path} = {result}")
                    if not failed:
                        rep.writes.append(path)
                else:
                    rep.violate(f"writes {path}: {where}")

            if inside(path, roots):
                if name in ("execve", "execveat") and path == program and execs == 1:
                    continue
                if name in LOOKS and path in ancestors:
                    rep.allow("Qt resolves its own executable and the directories above it", f"{name} {path}")
                    continue
                if (os.path.dirname(path) == bindir and error == "ENOENT" and
                        (os.path.basename(path) in ("qt.conf", "qt6.conf") or "O_DIRECTORY" in args)):
                    rep.allow("Qt looks beside the executable for qt.conf and plugin directories; none is there",
                              os.path.basename(path))
                    continue
                rep.violate(f"touches the source or build tree: {where}")
            elif is_open and not writes:
                if failed:
                    rep.missing[path] += 1
                else:
                    rep.reads[shallow(os.path.dirname(path))] += 1

    check(execs >= 1, "the log holds no start of the program: was it traced?")
    if not connected_display:
        rep.violate("no connection to the display was seen: the log cannot be the program's")
    return rep


def shallow(directory):
    return "/".join(directory.split("/")[:5])


def describe(rep, roots):
    lines = ["What the program touched:"]
    lines.append(f"  threads started: {rep.threads} (a process or program started would be a violation)")
    lines.append("  sockets: " + "; ".join(rep.sockets))
    lines.append("  files read, by directory:")
    lines += [f"    {n:4d}  {d}" for d, n in sorted(rep.reads.items())]
    looked = collections.Counter(shallow(os.path.dirname(p)) for p in rep.missing)
    lines.append(f"  looked for and not found, by directory: {sum(looked.values())}")
    lines += [f"    {n:4d}  {d}" for d, n in sorted(looked.items())]
    lines.append("  files written: " + (", ".join(rep.writes) if rep.writes else "none"))
    lines.append("  allowed, with why:")
    for reason, items in rep.allowed.items():
        lines.append(f"    {reason}:")
        lines += [f"          {i}" for i in sorted(items)]
    lines.append(f"  source and build trees: {', '.join(roots)}")
    if rep.violations:
        lines.append(f"  VIOLATIONS: {len(rep.violations)}")
        lines += [f"    {v}" for v in rep.violations]
    return "\n".join(lines)


def run(args):
    roots = sorted({os.path.normpath(os.path.abspath(r)) for r in (args.source_dir, args.build_dir)} |
                   {os.path.realpath(r) for r in (args.source_dir, args.build_dir)})
    program = os.path.abspath(args.program)
    with Session("touches", args.artifacts) as s:
        # Only what the toolkit needs; sanitizer settings pass through, less the leak check,
        # which cannot run under a tracer.
        base = {"PATH": "/usr/bin:/bin"}
        for var in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if var in os.environ:
                base[var] = os.environ[var]
        base["ASAN_OPTIONS"] = ":".join(filter(None, [base.get("ASAN_OPTIONS"), "detect_leaks=0"]))
        env = s.env(base)
        log = os.path.join(s.workdir, "strace.log")
        s.start(["strace", "-f", "-y", "-e", "trace=%file,%network,%desc,%process", "-o", log, program], env)
        s.find_window()

        background = Image.decode(os.path.join(args.pictures, picture_file("Form1")), s.workdir)
        picture = Image.decode(os.path.join(args.pictures, picture_file("Image6")), s.workdir)
        label3, image6, text1 = box("Label3"), box("Image6"), box("Text1")
        start = s.wait_for("start screen", all_of(shows_part(background, label3), shows_part(background, image6)))

        # A description, a picture, the glossary, a few keys, then clear and exit.
        s.click("Option3")
        s.click("Option12")
        s.click("Command1")
        s.wait_for("Label3 shown", changed(start, label3))
        s.click("Option6")
        s.click("Option11")
        s.click("Command1")
        s.wait_for("Image6 shown", shows(picture, within_border("Image6")))
        s.click("Cmdтермины")
        s.wait_for("Text1 shown", changed(start, text1))
        s.key("Tab", "Tab", "shift+Tab")
        s.click("Command2")
        s.wait_for("boxes hidden", unchanged(start, label3, image6))
        s.click("Command3")
        code = s.wait_exit()
        check(code == 0, f"exit code {code} after выход")

        sandbox = dict(env, cwd=os.path.join(s.workdir, "cwd"))
        rep = examine(log, program, roots, s.display.lstrip(":"), sandbox, os.path.normpath(s.app_log))
        text = describe(rep, roots)
        print(text)
        kept = os.path.join(args.artifacts, "touches-log")
        os.makedirs(kept, exist_ok=True)
        shutil.copy(log, kept)
        with open(os.path.join(kept, "report.txt"), "w") as f:
            f.write(text + "\n")
        check(not rep.violations, f"{len(rep.violations)} touches not allowed (see above)")


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True, help="the installed zelovir")
    parser.add_argument("--pictures", required=True, help="the pictures the program was built with")
    parser.add_argument("--artifacts", required=True, help="where the log and a failing run's shots are kept")
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--build-dir", required=True)
    args = parser.parse_args()
    xsession.main(lambda: run(args))
