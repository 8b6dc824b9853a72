// In-process figures of the catalogue window against the floors the toolkit and the JPEG decoder
// set, and against a stock label, all in one process and one run. The three ratio lines come
// last, for scripts to read.
//
//   zelovir-bench [--short] [--reps N]
//   zelovir-bench --profile startup|commands N    only that work, N rounds, for a profiler
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <unistd.h>

#include "catalogue/catalogue_window.h"
#include "forms/builder.h"
#include "forms/content.h"
#include "forms/runtime.h"
#include "forms/toolkit.h"
#include "forms/window.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "zelovir-bench: %s\n", why.c_str());
    std::exit(1);
}

// Resident size, and its private anonymous part (heap and the like; the rest is pages of
// libraries, fonts and the program's own embedded data).
struct Memory {
    long resident = 0;
    long anonymous = 0;
};

Memory memoryNow()
{
    Memory m;
    bool haveResident = false, haveAnonymous = false;
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        fail("cannot read /proc/self/status");
    char line[256];
    long kib = 0;
    while (std::fgets(line, sizeof line, f)) {
        if (std::sscanf(line, "VmRSS: %ld kB", &kib) == 1) {
            m.resident = kib * 1024;
            haveResident = true;
        } else if (std::sscanf(line, "RssAnon: %ld kB", &kib) == 1) {
            m.anonymous = kib * 1024;
            haveAnonymous = true;
        }
    }
    std::fclose(f);
    if (!haveResident || !haveAnonymous)
        fail("no VmRSS or RssAnon in /proc/self/status");
    return m;
}

double mib(long bytes) { return double(bytes) / (1024.0 * 1024.0); }

// Counts the paint events the toolkit delivers, so that a repaint that painted nothing is caught
// rather than timed.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
PaintCounter* paintCounter = nullptr;

// --- The decode floor: the embedded JPEGs straight through libjpeg-turbo -------------------

struct EmbeddedPicture {
    QString name;  // resource path, as the description names it
    QByteArray bytes;
    int width = 0;
    int height = 0;
};

[[noreturn]] void jpegFailed(j_common_ptr cinfo)
{
    char message[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, message);
    fail(std::string("libjpeg: ") + message);
}

// Into 32-bit pixels, the form in which the window holds its pictures.
std::unique_ptr<unsigned char[]> decodeRaw(EmbeddedPicture& picture)
{
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jerr.error_exit = jpegFailed;
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(picture.bytes.constData()),
                 static_cast<unsigned long>(picture.bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&cinfo);
    const size_t stride = size_t(cinfo.output_width) * 4;
    std::unique_ptr<unsigned char[]> pixels(new unsigned char[stride * cinfo.output_height]);
    while (cinfo.output_scanline < cinfo.output_height) {
        unsigned char* row = pixels.get() + stride * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    picture.width = int(cinfo.output_width);
    picture.height = int(cinfo.output_height);
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return pixels;
}

// The pictures the window's description names, read from the program's embedded resources.
std::vector<EmbeddedPicture> embeddedPictures()
{
    std::vector<EmbeddedPicture> pictures;
    for (const forms::ControlRecord& r : catalogue::Form1) {
        if (!r.picture)
            continue;
        const QString path = QString::fromUtf8(r.picture->data(), qsizetype(r.picture->size()));
        QFile file(QStringLiteral(":/") + path);
        if (!file.open(QIODevice::ReadOnly))
            fail("cannot open the embedded picture " + path.toStdString());
        pictures.push_back({path, file.readAll()});
    }
    if (pictures.size() != 11)
        fail("expected eleven pictures in the window's description, found " + std::to_string(pictures.size()));
    return pictures;
}

// --- The window and its floors -----------------------------------------------------------

constexpr QSize kClientSize(1272, 773);

// A window with its first frame, held as a shown window holds its backing store: the memory
// figures count the frame on both sides.
template <class W> struct Painted {
    std::unique_ptr<W> window;
    QPixmap frame;
};

Painted<QWidget> emptyWindowPainted()
{
    auto w = std::make_unique<QWidget>();
    w->resize(kClientSize);
    QPixmap frame = w->grab();
    if (frame.isNull())
        fail("the empty window did not paint");
    return {std::move(w), std::move(frame)};
}

// What the event loop does after a handler: deliver the posted updates, which repaint the
// dirty region through the window's backing store. Showing a box posts the update request
// from within a posted event, so one pass is not enough; the passes after it cost nothing.
void deliverRepaint()
{
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
}

// A fresh window as the user first meets it: shown, painted, and done with the work it leaves
// for the event loop's idle time after its first frame.
std::unique_ptr<forms::Window> shownWindow()
{
    auto w = forms::buildWindow(catalogue::CatalogueProject);
    QWidget* form = w->formWidget();
    form->show();
    form->repaint();
    QApplication::processEvents(QEventLoop::AllEvents, 1000);
    if (!form->isVisible())
        fail("the catalogue window could not be shown");
    return w;
}

// The plain way to show a description: a stock word-wrapping label with the description box's
// text, font, colours, box and border, hidden on the form until it is shown.
QLabel* stockLabel(forms::Window& w, const forms::ControlRecord& r)
{
    QWidget* box = w.widget(r.name);
    auto* label = new QLabel(w.formWidget());
    QString text = forms::resolveText(*r.caption);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(box->font());
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    label->setMargin(0);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, forms::toQColor(r.backColor.value_or(forms::kButtonFace)));
    palette.setColor(QPalette::WindowText, forms::toQColor(r.foreColor.value_or(forms::kButtonText)));
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    label->setGeometry(box->geometry());
    label->hide();
    return label;
}

const forms::ControlRecord& recordOf(std::string_view name)
{
    for (const forms::ControlRecord& r : catalogue::Form1)
        if (r.name == name)
            return r;
    fail("no control " + std::string(name) + " in the window's description");
}

void setOption(forms::Window& w, std::string_view name)
{
    auto* option = qobject_cast<QAbstractButton*>(w.widget(name));
    if (!option)
        fail("no option button " + std::string(name));
    option->setChecked(true);
}

// Timings of one measure, first (cold) repetition included.
struct Series {
    std::string what;
    std::vector<double> ms;
    double median() const { return ::median(ms); }
};

void print(const Series& s)
{
    std::printf("  %-50s median %8.3f ms   first %8.3f ms\n", s.what.c_str(), s.median(), s.ms.front());
}

template <class F> double timed(F&& f)
{
    const auto start = Clock::now();
    f();
    return msSince(start);
}

// One command on a fresh window: the state set up untimed, then the handler and its repaint.
double commandOnce(const std::function<void(forms::Window&)>& setUp, const std::function<void(forms::Window&)>& act)
{
    auto w = shownWindow();
    setUp(*w);
    deliverRepaint();
    paintCounter->paints = 0;
    const double ms = timed([&] {
        act(*w);
        deliverRepaint();
    });
    if (paintCounter->paints == 0)
        fail("a command's repaint painted nothing");
    return ms;
}

double commandOnce(const std::function<void(forms::Window&)>& setUp, forms::Handler handler)
{
    return commandOnce(setUp, [handler](forms::Window& w) { forms::runHandler(handler, w); });
}

// The stock label's first show on the same kind of fresh window, timed the same way.
double stockLabelOnce(const catalogue::CoinTopic& topic)
{
    QLabel* label = nullptr;
    return commandOnce([&](forms::Window& w) { label = stockLabel(w, recordOf(topic.descriptionBox)); },
                       [&](forms::Window&) { label->show(); });
}

// Commands, each run on a fresh shown window. The show command runs for every topic in both
// views; the slowest topic of a view stands for it.
struct Case {
    std::string what;
    std::function<void(forms::Window&)> setUp;
    forms::Handler handler;
    Series series{};
};

std::vector<Case> commandCases()
{
    std::vector<Case> cases;
    for (catalogue::ViewMode view : {catalogue::ViewMode::PictureView, catalogue::ViewMode::DescriptionView}) {
        for (const catalogue::CoinTopic& topic : catalogue::CoinTopicTable) {
            cases.push_back({view == catalogue::ViewMode::PictureView ? "show a picture" : "show a description",
                             [&topic, view](forms::Window& w) {
                                 setOption(w, topic.option);
                                 setOption(w, catalogue::viewOption(view));
                             },
                             &catalogue::Command1_Click});
            cases.back().series.what = cases.back().what + " (slowest: topic " + std::to_string(topic.number) + ")";
        }
    }
    cases.push_back({"clear, all twenty boxes shown",
                     [](forms::Window& w) {
                         for (const catalogue::CoinTopic& topic : catalogue::CoinTopicTable) {
                             w.widget(topic.descriptionBox)->show();
                             w.widget(topic.pictureBox)->show();
                         }
                     },
                     &catalogue::Command2_Click});
    cases.push_back({"glossary shown", [](forms::Window&) {}, &catalogue::Cmdтермины_Click});
    for (Case& c : cases)
        if (c.series.what.empty())
            c.series.what = c.what;
    return cases;
}

struct Options {
    int reps = 15;
    std::string profile;  // startup or commands: only that work, for a profiler
    int profileRounds = 0;
};

Options optionsFrom(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--short"))
            o.reps = 2;
        else if (!std::strcmp(argv[i], "--reps") && i + 1 < argc)
            o.reps = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--profile") && i + 2 < argc &&
                 (!std::strcmp(argv[i + 1], "startup") || !std::strcmp(argv[i + 1], "commands"))) {
            o.profile = argv[++i];
            o.profileRounds = std::max(1, std::atoi(argv[++i]));
        } else
            fail(std::string("unknown argument ") + argv[i] +
                 " (use --short, --reps N or --profile startup|commands N)");
    }
    return o;
}

}  // namespace

int main(int argc, char** argv)
{
    const Options options = optionsFrom(argc, argv);
    const int reps = options.reps;
    // The same platform and scale as the tests, so that figures compare across machines.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    qputenv("QT_QPA_PLATFORMTHEME", "");
    QApplication app(argc, argv);
    PaintCounter counter;
    paintCounter = &counter;
    app.installEventFilter(&counter);

    forms::setEndRoutine([](int code) { fail("the window asked to end with code " + std::to_string(code)); });
    forms::setErrorReport([](const forms::RuntimeError& e, forms::Window&) {
        fail(std::string("untrapped run-time error: ") + e.what());
    });

    Series empty{"empty window built and painted", {}};
    Series built{"window built and painted", {}};
    Series building{"  of which built, pictures decoded", {}};
    Series painting{"  of which first paint", {}};
    const auto buildAndPaint = [&] {
        Painted<forms::Window> p;
        const double build = timed([&] { p.window = forms::buildWindow(catalogue::CatalogueProject); });
        const double paint = timed([&] { p.frame = p.window->formWidget()->grab(); });
        if (p.frame.isNull())
            fail("the catalogue window did not paint");
        building.ms.push_back(build);
        painting.ms.push_back(paint);
        built.ms.push_back(build + paint);
        return p;
    };

    if (options.profile == "startup") {
        for (int i = 0; i < options.profileRounds; ++i)
            buildAndPaint();
        return 0;
    }
    if (options.profile == "commands") {
        std::vector<Case> cases = commandCases();
        for (int i = 0; i < options.profileRounds; ++i) {
            for (const Case& c : cases)
                commandOnce(c.setUp, c.handler);
            for (const catalogue::CoinTopic& topic : catalogue::CoinTopicTable)
                stockLabelOnce(topic);
        }
        return 0;
    }

    std::printf("zelovir-bench: %d repetitions each, offscreen, client area %dx%d\n", reps, kClientSize.width(),
                kClientSize.height());

    const auto emptyOnce = [&] {
        Painted<QWidget> p;
        empty.ms.push_back(timed([&] { p = emptyWindowPainted(); }));
        return p;
    };
    std::vector<EmbeddedPicture> pictures;
    std::size_t largest = 0;  // the picture with the most pixels
    Series decode{"raw decode of the eleven JPEGs one after another", {}};
    Series decodeLargest{"raw decode of the largest picture alone", {}};
    Series runtimeDecode{"  the same eleven by the runtime's picture decoder", {}};
    // Both hold the eleven until all are decoded, as the window holds them.
    const auto decodeOnce = [&] {
        std::vector<std::unique_ptr<unsigned char[]>> raw;
        decode.ms.push_back(timed([&] {
            for (auto& p : pictures)
                raw.push_back(decodeRaw(p));
        }));
        raw.clear();
        decodeLargest.ms.push_back(timed([&] { raw.push_back(decodeRaw(pictures[largest])); }));
        raw.clear();
        std::vector<QImage> decoded;
        runtimeDecode.ms.push_back(timed([&] {
            for (auto& p : pictures)
                decoded.push_back(forms::decodePicture(p.name.toStdString()));
        }));
    };

    // Memory first, before anything else has been allocated and kept: the empty window's
    // resident size, then the catalogue window's in its place. These are also the cold runs.
    Memory emptyMemory, windowMemory;
    {
        auto p = emptyOnce();
        emptyMemory = memoryNow();
    }
    {
        auto p = buildAndPaint();
        windowMemory = memoryNow();
    }
    pictures = embeddedPictures();
    decodeOnce();
    for (std::size_t i = 0; i < pictures.size(); ++i)
        if (long(pictures[i].width) * pictures[i].height > long(pictures[largest].width) * pictures[largest].height)
            largest = i;
    // The measures take turns, so that a busy machine slows numerator and denominator alike.
    for (int i = 1; i < reps; ++i) {
        emptyOnce();
        buildAndPaint();
        decodeOnce();
    }
    long pictureBytes = 0;
    for (const auto& p : pictures)
        pictureBytes += long(p.width) * p.height * 4;

    std::printf("startup (the pictures decode side by side: the floor is the largest alone)\n");
    for (const Series* s : {&empty, &decodeLargest, &decode, &runtimeDecode, &built, &building, &painting})
        print(*s);

    std::vector<Case> cases = commandCases();
    Series fullRepaint{"full repaint, nothing changed", {}};
    // The show command's cases are the pictures of the ten topics, then their descriptions.
    const std::size_t topics = catalogue::CoinTopicTable.size();
    std::vector<Series> stock;
    std::vector<std::vector<double>> pairRatios(topics);
    for (const catalogue::CoinTopic& topic : catalogue::CoinTopicTable)
        stock.push_back({"stock word-wrapping label, topic " + std::to_string(topic.number), {}});
    for (int i = 0; i < reps; ++i) {
        {
            auto w = shownWindow();
            paintCounter->paints = 0;
            fullRepaint.ms.push_back(timed([&] { w->formWidget()->repaint(); }));
            if (paintCounter->paints == 0)
                fail("the full repaint painted nothing");
        }
        // Each description right after its stock label, so that a busy moment slows both alike.
        for (std::size_t t = 0; t < topics; ++t) {
            stock[t].ms.push_back(stockLabelOnce(catalogue::CoinTopicTable[t]));
            Case& c = cases[topics + t];
            c.series.ms.push_back(commandOnce(c.setUp, c.handler));
            pairRatios[t].push_back(c.series.ms.back() / stock[t].ms.back());
        }
        for (std::size_t k = 0; k < cases.size(); ++k)
            if (k < topics || k >= 2 * topics)
                cases[k].series.ms.push_back(commandOnce(cases[k].setUp, cases[k].handler));
    }

    // Each topic's description against the stock label with its text, as the median of the
    // ratios of the pairs measured side by side; the slowest topic's ratio counts.
    std::printf("descriptions, first show on a fresh window (handler and repaint) against a stock label\n");
    double descriptionRatio = 0;
    for (std::size_t t = 0; t < topics; ++t) {
        const Case& c = cases[topics + t];
        const double ratio = median(pairRatios[t]);
        descriptionRatio = std::max(descriptionRatio, ratio);
        std::printf("  topic %2d  description %7.3f ms   stock label %7.3f ms   ratio %.3f\n",
                    catalogue::CoinTopicTable[t].number, c.series.median(), stock[t].median(), ratio);
    }

    std::vector<const Case*> commands;  // the slowest case of each command
    for (const Case& c : cases) {
        auto same = std::find_if(commands.begin(), commands.end(), [&](const Case* k) { return k->what == c.what; });
        if (same == commands.end())
            commands.push_back(&c);
        else if (c.series.median() > (*same)->series.median())
            *same = &c;
    }
    std::printf("commands (each with the repaint that follows; for information, against the full repaint)\n");
    print(fullRepaint);
    for (const Case* c : commands)
        std::printf("  %-50s median %8.3f ms   %5.2f x full repaint\n", c->series.what.c_str(), c->series.median(),
                    c->series.median() / fullRepaint.median());

    std::printf("memory\n");
    const auto line = [](const char* what, long bytes) { std::printf("  %-50s %8.2f MiB\n", what, mib(bytes)); };
    line("resident, empty window painted", emptyMemory.resident);
    line("  of which private (anonymous)", emptyMemory.anonymous);
    line("resident, catalogue window painted", windowMemory.resident);
    line("  of which private (anonymous)", windowMemory.anonymous);
    line("decoded pictures (32-bit pixels)", pictureBytes);
    std::printf("  %-50s %8.3f\n", "private part of memory_ratio",
                double(windowMemory.anonymous - emptyMemory.anonymous) / double(pictureBytes));

    std::printf("startup_ratio %.3f\n", built.median() / (empty.median() + decodeLargest.median()));
    std::printf("description_ratio %.3f\n", descriptionRatio);
    std::printf("memory_ratio %.3f\n", double(windowMemory.resident - emptyMemory.resident) / double(pictureBytes));
    return 0;
}
