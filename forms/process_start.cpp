#include "process_start.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

#include "toolkit.h"

extern char** environ;

namespace forms {
namespace {

const char* const kNoDisplayHint = "start it in a desktop session, or without one as: xvfb-run zelovir";

[[noreturn]] void fail(const std::string& line)
{
    std::fprintf(stderr, "zelovir: %s\n", line.c_str());
    std::fflush(stderr);
    // From inside the toolkit nothing more may run: its own teardown would abort.
    _exit(1);
}

// A name from the environment as it can be shown in one line: quoted, with anything unprintable
// escaped and a long one cut short.
std::string shown(const std::string& name)
{
    constexpr std::size_t kLongest = 60;
    std::string out = "\"";
    for (std::size_t i = 0; i < name.size() && i < kLongest; ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            out += char(c);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    out += "\"";
    if (name.size() > kLongest)
        out += " (cut short, " + std::to_string(name.size()) + " bytes)";
    return out;
}

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

void openStandardDescriptors()
{
    // Closed, their numbers would go to the display connection, and any warning would be written
    // into it.
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int opened = open("/dev/null", O_RDWR);
        if (opened >= 0 && opened != fd) {
            dup2(opened, fd);
            close(opened);
        }
    }
}

bool waylandInstalled()
{
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty();
}

Display chooseDisplay()
{
    const std::string x = variable("DISPLAY");
    const std::string wayland = variable("WAYLAND_DISPLAY");
    std::string asked = variable("QT_QPA_PLATFORM");
    asked = asked.substr(0, asked.find_first_of(":;"));
    const bool askedWayland = asked.rfind("wayland", 0) == 0;
    if (!asked.empty() && asked != "xcb" && !askedWayland)
        fail("the window is shown only on an X or Wayland display, not on the platform " + shown(asked) +
             " (QT_QPA_PLATFORM)");
    if (!askedWayland && !x.empty())
        return {"xcb", x, "DISPLAY"};
    if (askedWayland || (asked.empty() && !wayland.empty())) {
        if (wayland.empty())
            fail(std::string("no display to open the window on (WAYLAND_DISPLAY is not set); ") + kNoDisplayHint);
        if (waylandInstalled())
            return {"wayland", wayland, "WAYLAND_DISPLAY"};
        fail(std::string("no display to open the window on (") + (x.empty() ? "DISPLAY is not set, and " : "") +
             "the toolkit's Wayland platform for WAYLAND_DISPLAY " + shown(wayland) + " is not installed); " +
             kNoDisplayHint);
    }
    fail(std::string("no display to open the window on (DISPLAY is not set); ") + kNoDisplayHint);
}

bool usableRuntimeDirectory(const std::string& path)
{
    struct stat st {};
    return !path.empty() && lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
           (st.st_mode & 07777) == 0700;
}

void pinEnvironment(const Display& display)
{
    // Scale factors, dpi, style, theme and plugin paths are the toolkit's settings that the
    // environment could change; the window fixes its own.
    std::vector<std::string> toolkitSettings;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "QT_", 3) == 0)
            toolkitSettings.emplace_back(*e, std::strcspn(*e, "="));
    for (const std::string& name : toolkitSettings)
        unsetenv(name.c_str());
    setenv("QT_QPA_PLATFORM", display.platform.c_str(), 1);
    // Pixels stay pixels whatever density the screen or its resources state, and the style's
    // measures stay those of 96 dots per inch.
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    // The title goes into properties in the locale's encoding: only UTF-8 holds it whole.
    setenv("LC_ALL", "C.UTF-8", 1);
    // With no session bus the accessibility bridge would have libdbus start one.
    const std::string bus = variable("DBUS_SESSION_BUS_ADDRESS");
    if (bus.empty() || bus.rfind("autolaunch:", 0) == 0)
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    // The toolkit creates a runtime directory where there is none; where nothing can be created
    // it does without one.
    if (!usableRuntimeDirectory(variable("XDG_RUNTIME_DIR"))) {
        unsetenv("XDG_RUNTIME_DIR");
        setenv("TMPDIR", "/dev/null", 1);
    }
}

const Display* starting = nullptr;
QtMessageHandler passOn = nullptr;

void whileStarting(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg)
        fail("cannot open the " + std::string(starting->platform == "xcb" ? "X" : "Wayland") + " display " +
             shown(starting->name) + " (" + starting->variable + "); " + kNoDisplayHint);
    // What the platform says on the way to that line, and the runtime directory it does without.
    if ((context.category && std::strncmp(context.category, "qt.qpa.", 7) == 0) ||
        message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    passOn(type, context, message);
}

class DestroyWatch : public QAbstractNativeEventFilter {
public:
    explicit DestroyWatch(xcb_window_t window) : window_(window) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY &&
            reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == window_) {
            // Gone as if closed: the only window, so the program ends as a close ends it.
            QCoreApplication::exit(0);
        }
        return false;
    }

private:
    xcb_window_t window_;
};

void copyProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t from, xcb_atom_t to)
{
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, from, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (reply && reply->type != XCB_NONE && reply->format != 0)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, to, reply->type, reply->format,
                            uint32_t(xcb_get_property_value_length(reply) / (reply->format / 8)),
                            xcb_get_property_value(reply));
    std::free(reply);
}

}  // namespace

Display prepareProcess()
{
    openStandardDescriptors();
    Display display = chooseDisplay();
    pinEnvironment(display);
    return display;
}

ToolkitStart::ToolkitStart(const Display& display)
{
    starting = &display;
    passOn = qInstallMessageHandler(whileStarting);
}

ToolkitStart::~ToolkitStart()
{
    if (starting) {
        qInstallMessageHandler(passOn);
        starting = nullptr;
    }
}

void ToolkitStart::finish()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        fail("the display " + shown(starting->name) + " has no screen to show the window on");
    // Below true colour the stored colours cannot all be shown, and the toolkit draws black.
    if (screen->depth() < 24)
        fail("the display " + shown(starting->name) + " has " + std::to_string(screen->depth()) +
             "-bit colour, which is not supported: the window needs 24-bit colour");
    qInstallMessageHandler(passOn);
    starting = nullptr;
    loadToolkitTexts();
}

void loadToolkitTexts()
{
    static QTranslator texts;
    if (texts.isEmpty() && texts.load(QStringLiteral(":/forms/translations/qtbase_ru.qm")))
        QCoreApplication::installTranslator(&texts);
}

void reportMissingFaces()
{
    QStringList missing;
    for (const char* face : kStandInFaces)
        if (!QFontDatabase::hasFamily(QString::fromLatin1(face)))
            missing << QString::fromLatin1(face);
    if (missing.isEmpty())
        return;
    std::fprintf(stderr, "zelovir: the font%s %s %s not installed (Debian package %s); texts may break onto other "
                         "lines than the window was laid out for\n",
                 missing.size() > 1 ? "s" : "", qPrintable(missing.join(QStringLiteral(" and "))),
                 missing.size() > 1 ? "are" : "is", kStandInFacesPackage);
}

void guardWindow(QWidget& form)
{
    form.setWindowIconText(form.windowTitle());
    const auto window = xcb_window_t(form.winId());
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    // The toolkit gives the old icon name nothing; it reads as the title does.
    copyProperty(x11->connection(), window, XCB_ATOM_WM_NAME, XCB_ATOM_WM_ICON_NAME);
    static DestroyWatch watch(window);
    qApp->installNativeEventFilter(&watch);
}

}  // namespace forms
