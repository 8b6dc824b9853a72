// The window description and its checks, and the caption layout, without showing a window.
#include <QApplication>
#include <QFontMetricsF>
#include <QTest>
#include <vector>

#include "catalogue/catalogue_window.h"
#include "forms/text_layout.h"
#include "forms/toolkit.h"
#include "forms/validate.h"

using namespace forms;

// Checks the control records, the conversion of fonts and the breaking of text by calling the
// functions directly, with no control built. A slot ending in _data fills a table of cases, and Qt
// Test then runs the slot of the same name once for each row, which fetches its columns by name.
// The fault cases all start from the small valid description that sound() returns. Declaring the
// metatype lets a whole vector of records travel as one column.
Q_DECLARE_METATYPE(std::vector<ControlRecord>)

class DescriptionTest : public QObject {
    Q_OBJECT

    static std::vector<ControlRecord> sound()
    {
        // Valid as it stands: the form comes first, a container comes before what it holds, names
        // and tab indexes do not repeat, and places are multiples of 15, the units of one pixel.
        // The fault cases rely on these positions: r[2] is O1 and r[3] is O2.
        return {
            {.name = "F", .cls = ControlClass::Form, .place = {0, 0, 150, 150}},
            {.name = "Fr", .cls = ControlClass::Frame, .container = "F", .place = {15, 15, 90, 90}, .tabIndex = 0},
            {.name = "O1", .cls = ControlClass::OptionButton, .container = "Fr", .place = {15, 15, 30, 30}, .tabIndex = 1},
            {.name = "O2", .cls = ControlClass::OptionButton, .container = "Fr", .place = {45, 15, 30, 30}, .tabIndex = 2},
        };
    }

private slots:
    void catalogueDescriptionIsSound()
    {
        const auto problems = validate(catalogue::Form1);
        // front() on an empty vector is undefined, hence the guard in the message.
        QVERIFY2(problems.empty(), problems.empty() ? "" : problems.front().c_str());
    }

    void catalogueDescriptionShape()
    {
        // Stored order, depth first: the form, Frame2 and its eight, Frame1 and its ten, the twenty boxes.
        const char* expected[] = {"Form1", "Frame2", "Text1", "Cmdтермины", "Command3", "Command2", "Command1",
                                  "Option12", "Option11", "Label11", "Frame1", "Option10", "Option9", "Option8",
                                  "Option7", "Option6", "Option5", "Option4", "Option3", "Option2", "Option1",
                                  "Label10", "Label9", "Label8", "Label7", "Label6", "Label5", "Label4", "Label3",
                                  "Label2", "Image10", "Image9", "Image8", "Image7", "Image6", "Image5", "Image4",
                                  "Image3", "Image2", "Image1", "Label1"};
        // Compared before the loop, which indexes both lists by the same i; a failed QCOMPARE
        // leaves the slot.
        QCOMPARE(catalogue::Form1.size(), std::size(expected));
        for (std::size_t i = 0; i < std::size(expected); ++i)
            QCOMPARE(QString::fromUtf8(catalogue::Form1[i].name.data(), catalogue::Form1[i].name.size()),
                     QString::fromUtf8(expected[i]));
        std::vector<int> tabs;
        for (const auto& r : catalogue::Form1)
            if (r.tabIndex)
                tabs.push_back(*r.tabIndex);
        // Once sorted, the indexes must read 0, 1, 2 up to 29, so a gap, a duplicate or a start
        // other than 0 shows at the first place that differs.
        std::sort(tabs.begin(), tabs.end());
        QCOMPARE(int(tabs.size()), 30);
        for (int i = 0; i < 30; ++i)
            QCOMPARE(tabs[i], i);
    }

    void faultsAreFound_data()
    {
        QTest::addColumn<std::vector<ControlRecord>>("records");
        QTest::addColumn<QString>("problem");
        // A fresh copy is taken before each change, so that one row's fault does not carry over
        // into the next.
        auto r = sound();
        // One unit past 15 is no longer a whole pixel.
        r[2].place.left = 16;
        QTest::newRow("place off the pixel grid") << r << "place is not a whole number of pixels";
        r = sound();
        r[3].name = "O1";
        QTest::newRow("duplicate name") << r << "duplicate name";
        r = sound();
        r[3].tabIndex = 1;
        QTest::newRow("duplicate TabIndex") << r << "duplicate TabIndex 1";
        r = sound();
        r[2].container = "Nowhere";
        QTest::newRow("unknown container") << r << "does not come before it";
        r = sound();
        // O1 does come before O2, so the order is right and what is wrong is the kind of
        // container.
        r[3].container = "O1";
        QTest::newRow("option as container") << r << "cannot hold controls";
        r = sound();
        // After the swap the frame also stands before its own container, so this row may raise
        // more than one problem.
        std::swap(r[0], r[1]);
        QTest::newRow("form not first") << r << "the first record must be the form";
        r = sound();
        r.push_back({.name = "I", .cls = ControlClass::Image, .container = "F", .place = {0, 0, 15, 15}});
        QTest::newRow("picture box without picture") << r << "needs its picture";
    }

    void faultsAreFound()
    {
        QFETCH(std::vector<ControlRecord>, records);
        QFETCH(QString, problem);
        // Run again in each row: if the starting set had a problem of its own, the rows would
        // prove nothing.
        QVERIFY(validate(sound()).empty());
        const auto problems = validate(records);
        QVERIFY(!problems.empty());
        // The expected words may be in any of the problems, not just the first, because one change
        // can break several rules.
        bool found = false;
        for (const auto& p : problems)
            found = found || QString::fromStdString(p).contains(problem);
        QVERIFY2(found, problems.front().c_str());
    }

    void fontsByPixelSize_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("pixels");
        // Pixels are points times 96 / 72: 12 gives 16, and 14.25 gives 19.
        QTest::newRow("12") << 12.0 << 16;
        QTest::newRow("13.5") << 13.5 << 18;
        QTest::newRow("14.25") << 14.25 << 19;
        QTest::newRow("15.75") << 15.75 << 21;
        QTest::newRow("18") << 18.0 << 24;
    }

    void fontsByPixelSize()
    {
        QFETCH(double, points);
        QFETCH(int, pixels);
        QCOMPARE(toQFont({"Times New Roman", points, 400, 204}).pixelSize(), pixels);
    }

    void facesResolveToInstalledFaces()
    {
        // QFontInfo names the face the system settled on, while the QFont would repeat the name
        // asked for. The result therefore depends on the fonts installed on the machine.
        QCOMPARE(QFontInfo(toQFont({"Times New Roman", 14.25, 400, 204})).family(), QString("Liberation Serif"));
        QCOMPARE(QFontInfo(toQFont({"MS Sans Serif", 18, 400, 204})).family(), QString("Liberation Sans"));
    }

    // Widths in a fixed-pitch measure would hide kerning; a real face at a real size is used.
    void layout_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("widthInChars");
        QTest::addColumn<QStringList>("lines");
        const QString nbsp(QChar(0x00A0));
        // Seven characters hold "aaa bbb" exactly; the next word would need eleven.
        QTest::newRow("breaks at blanks") << "aaa bbb ccc" << 7 << QStringList{"aaa bbb", "ccc"};
        QTest::newRow("never at a hyphen") << "aa-bb-cc-dd ee" << 12 << QStringList{"aa-bb-cc-dd", "ee"};
        QTest::newRow("never at a dash") << QString("aa\u2014bb\u2013cc dd") << 9 << QStringList{QString("aa\u2014bb\u2013cc"), "dd"};
        // Broken at the no-break spaces, the first line would take "ab из" and the second the rest.
        QTest::newRow("never at a no-break space")
            << QString("ab из%1стали%1с").arg(nbsp) << 10 << QStringList{"ab", QString("из%1стали%1с").arg(nbsp)};
        QTest::newRow("blank runs kept inside a line") << "a     b" << 20 << QStringList{"a     b"};
        // The five blanks would overrun the six characters; they go to neither line.
        QTest::newRow("blanks at a break dropped") << "aaaa     bbbb" << 6 << QStringList{"aaaa", "bbbb"};
        QTest::newRow("leading blank kept") << " ab cd" << 20 << QStringList{" ab cd"};
        QTest::newRow("CR LF breaks") << "ab\r\ncd" << 20 << QStringList{"ab", "cd"};
        QTest::newRow("lone LF breaks") << "ab\ncd" << 20 << QStringList{"ab", "cd"};
        QTest::newRow("break at the end adds no line") << "ab\r\n" << 20 << QStringList{"ab"};
        QTest::newRow("empty line between breaks") << "ab\r\n\r\ncd" << 20 << QStringList{"ab", "", "cd"};
        // With no blank to break at, eight letters in a width of three give 3, 3 and 2.
        QTest::newRow("over-long word is cut") << "abcdefgh" << 3 << QStringList{"abc", "def", "gh"};
    }

    void layout()
    {
        QFETCH(QString, text);
        QFETCH(int, widthInChars);
        QFETCH(QStringList, lines);
        // A monospaced face keeps the widths of the cases obvious.
        QFont mono("DejaVu Sans Mono");
        mono.setPixelSize(20);
        const QFontMetricsF fm(mono);
        // The half pixel lets a line of exactly this many characters fit in spite of rounding, yet
        // is far too little for one more.
        const qreal width = fm.horizontalAdvance(QString(widthInChars, u'x')) + 0.5;
        QCOMPARE(layOutText(text, fm, width), lines);
    }
};

// The test needs a QApplication for its fonts, and this macro makes one. The moc file is included
// below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(DescriptionTest)
#include "test_description.moc"
