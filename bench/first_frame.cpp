// Whole process, start to first frame: starts a program on the X display, waits until a window
// of that process is mapped and shows a known colour at a known point, then closes it as the
// window system's close command does. The catalogue against a minimal Qt window of its size.
//
//   zelovir-first-frame [--short] [--reps N] [--program PATH]
//
// --program names the catalogue binary to start (the installed one, say); the default is the
// one built beside this program.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kPatience = 20s;

[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "zelovir-first-frame: %s\n", why.c_str());
    std::exit(1);
}

// A point of the client area that the first frame paints in one flat colour (0xRRGGBB).
struct Probe {
    int x;
    int y;
    unsigned long rgb;
};

struct Program {
    std::string what;
    std::string path;
    Probe probe;
    std::vector<double> ms;
};

// Windows come and go while we look; an error about one that went is no failure.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

Display* display = nullptr;
Atom netWmPid, wmProtocols, wmDeleteWindow;

std::optional<unsigned long> propertyCardinal(Window w, Atom property)
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, w, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) !=
            Success ||
        !data)
        return std::nullopt;
    std::optional<unsigned long> value;
    if (type == XA_CARDINAL && format == 32 && count == 1)
        value = *reinterpret_cast<unsigned long*>(data);
    XFree(data);
    return value;
}

// The viewable window of the process, wherever a window manager may have put it.
Window findWindow(Window under, pid_t pid)
{
    Window root, parent, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(display, under, &root, &parent, &children, &n))
        return 0;
    Window found = 0;
    for (unsigned int i = n; i-- > 0 && !found;) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(display, children[i], &a) || a.map_state != IsViewable)
            continue;
        if (propertyCardinal(children[i], netWmPid) == static_cast<unsigned long>(pid))
            found = children[i];
        else
            found = findWindow(children[i], pid);
    }
    if (children)
        XFree(children);
    return found;
}

bool showsProbe(Window w, const Probe& probe)
{
    XImage* image = XGetImage(display, w, probe.x, probe.y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return false;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    const auto channel = [&](unsigned long mask) {
        if (!mask)
            return 0ul;
        const int shift = __builtin_ctzl(mask);
        const unsigned long max = mask >> shift;
        return ((pixel & mask) >> shift) * 255 / max;
    };
    const unsigned long rgb =
        (channel(image->red_mask) << 16) | (channel(image->green_mask) << 8) | channel(image->blue_mask);
    XDestroyImage(image);
    return rgb == probe.rgb;
}

pid_t start(const std::string& path)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = 0;
    const int error = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error)
        fail("cannot start " + path + ": " + std::strerror(error));
    return pid;
}

bool exited(pid_t pid, int& status) { return waitpid(pid, &status, WNOHANG) == pid; }

void closeWindow(Window w)
{
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = wmProtocols;
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(wmDeleteWindow);
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, w, False, NoEventMask, &e);
    XFlush(display);
}

// Closes the window and waits for the process to end; a process that will not is killed, and
// that is a failure, since closing the only window ends both programs.
void end(pid_t pid, Window w, const std::string& what)
{
    closeWindow(w);
    int status = 0;
    for (auto deadline = Clock::now() + kPatience; Clock::now() < deadline;) {
        if (exited(pid, status))
            return;
        std::this_thread::sleep_for(1ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    fail(what + " did not end when its window was closed");
}

double firstFrame(const Program& p)
{
    const auto t0 = Clock::now();
    const pid_t pid = start(p.path);
    const Window root = DefaultRootWindow(display);
    Window w = 0;
    for (auto deadline = t0 + kPatience;;) {
        int status = 0;
        if (exited(pid, status))
            fail(p.what + " ended before its first frame (status " + std::to_string(status) + ")");
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            fail(p.what + ": no frame with the expected colour at the probe point");
        }
        if (!w)
            w = findWindow(root, pid);
        if (w && showsProbe(w, p.probe))
            break;
        std::this_thread::sleep_for(500us);
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    end(pid, w, p.what);
    return ms;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    int reps = 11;
    std::string catalogue = ZELOVIR_PROGRAM;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--short"))
            reps = 2;
        else if (!std::strcmp(argv[i], "--reps") && i + 1 < argc)
            reps = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--program") && i + 1 < argc)
            catalogue = argv[++i];
        else
            fail(std::string("unknown argument ") + argv[i] + " (use --short, --reps N or --program PATH)");
    }

    display = XOpenDisplay(nullptr);
    if (!display) {
        std::printf("zelovir-first-frame: no X display (DISPLAY is not set or cannot be opened); skipped\n");
        return 0;
    }
    XSetErrorHandler(ignoreXError);
    netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    wmProtocols = XInternAtom(display, "WM_PROTOCOLS", False);
    wmDeleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    // Both programs on the display's own platform, whatever the caller's environment chose.
    setenv("QT_QPA_PLATFORM", "xcb", 1);

    // The catalogue's probe lies in Frame2 between the view options and the buttons, on its
    // back colour; the minimal window is that colour all over.
    std::vector<Program> programs = {
        {"minimal Qt window", MINIMAL_PROGRAM, {332, 724, 0x008080}, {}},
        {"zelovir", catalogue, {332, 724, 0x008080}, {}},
    };
    std::printf("zelovir-first-frame: %d repetitions each, display %s\n", reps, DisplayString(display));
    // Taking turns, so that a busy machine slows both alike.
    for (int i = 0; i < reps; ++i)
        for (Program& p : programs)
            p.ms.push_back(firstFrame(p));
    for (const Program& p : programs)
        std::printf("  %-40s median %8.1f ms   first %8.1f ms\n", (p.what + ", start to first frame").c_str(),
                    median(p.ms), p.ms.front());
    std::printf("first_frame_ratio %.3f\n", median(programs[1].ms) / median(programs[0].ms));
    XCloseDisplay(display);
    return 0;
}
