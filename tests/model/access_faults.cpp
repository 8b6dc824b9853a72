// Every property access the four handlers can make, failed in turn: the command stops at that
// access with what came before kept, reports the untrapped error once with what failed, ends
// the program with a non-zero code and leaves no control reference held.
#include <QAbstractButton>
#include <QTest>

#include "forms/properties.h"
#include "forms/references.h"
#include "tests/support/catalogue_fixture.h"

using forms::ControlClass;
using forms::Member;
using testing::CatalogueFixture;

namespace {

// A status no runtime path makes itself, so a report carrying it came from the injected failure.
constexpr forms::Status kInjected = static_cast<forms::Status>(0x800A005Bu);

QString box(int step) { return QString(step % 2 == 0 ? "Label%1" : "Image%1").arg(step / 2 + 1); }

QStringList allBoxes()
{
    QStringList all;
    for (int step = 0; step < 20; ++step)
        all << box(step);
    return all;
}

QString topicOption(int n) { return QStringLiteral("Option%1").arg(n); }
QString viewOption(bool description) { return description ? QStringLiteral("Option12") : QStringLiteral("Option11"); }

std::string str(const QString& s) { return s.toStdString(); }

void click(CatalogueFixture& f, const QString& name) { QTest::mouseClick(f.widget(str(name)), Qt::LeftButton); }

// Boxes shown before the faulted command that stay out of its way: never the box it writes.
QStringList shownAside(const QString& written)
{
    const QStringList aside{"Label3", "Image7"};
    return aside.contains(written) ? QStringList{"Label4", "Image8"} : aside;
}

}  // namespace

class AccessFaults : public QObject {
    Q_OBJECT

private slots:
    void everyAccessFailed_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("shownBefore");   // shown by the show command before the fault
        QTest::addColumn<bool>("glossaryBefore");
        QTest::addColumn<int>("topic");                 // the selection when the button is clicked
        QTest::addColumn<bool>("description");
        QTest::addColumn<int>("failAt");                // the access the hook fails; 0: none
        QTest::addColumn<QString>("destroyed");         // a control whose window object is gone instead
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("interface");
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("accesses");              // made, the failing one last
        QTest::addColumn<QStringList>("shownAfter");
        QTest::addColumn<bool>("glossaryAfter");

        const int optionClass = int(ControlClass::OptionButton);
        const int value = int(Member::Value), visible = int(Member::Visible);

        // The show command reads before it writes; with topic 10 in the picture view its one write
        // comes after all forty reads, so each read fails with nothing of this click shown.
        for (int k = 1; k <= 40; ++k) {
            const int step = (k - 1) / 2;
            const int n = step / 2 + 1;
            const bool topicRead = k % 2 == 1;
            const QString control = topicRead ? topicOption(n) : viewOption(step % 2 == 0);
            QTest::addRow("show, read %d (step %d): %s.Value", k, step + 1, qPrintable(control))
                << "Command1" << shownAside("Image10") << false << 10 << false << k << QString() << int(kInjected)
                << control << optionClass << value << k << shownAside("Image10") << false;
        }
        // Each of the twenty writes, reached by the one selection that makes it: the box stays hidden.
        for (int step = 0; step < 20; ++step) {
            const int n = step / 2 + 1;
            const bool description = step % 2 == 0;
            const int k = 2 * (step + 1) + 1;
            QTest::addRow("show, %s %s: write %d, %s.Visible", qPrintable(topicOption(n)),
                          qPrintable(viewOption(description)), k, qPrintable(box(step)))
                << "Command1" << shownAside(box(step)) << false << n << description << k << QString() << int(kInjected)
                << box(step) << int(description ? ControlClass::Label : ControlClass::Image) << visible << k
                << shownAside(box(step)) << false;
        }
        // A read failing after this click's write keeps the box it wrote.
        QTest::newRow("show, Label1 written, read 4 (step 2): Option1.Value")
            << "Command1" << QStringList() << false << 1 << true << 4 << QString() << int(kInjected) << "Option1"
            << optionClass << value << 4 << QStringList{"Label1"} << false;
        QTest::newRow("show, Image5 written, read 41 (step 20, the last): Option11.Value")
            << "Command1" << QStringList() << false << 5 << false << 41 << QString() << int(kInjected) << "Option11"
            << optionClass << value << 41 << QStringList{"Image5"} << false;

        // The clear command failing at step k has hidden the boxes of steps 1 .. k-1 only.
        for (int k = 1; k <= 20; ++k) {
            QTest::addRow("clear, write %d: %s.Visible", k, qPrintable(box(k - 1)))
                << "Command2" << allBoxes() << true << 3 << true << k << QString() << int(kInjected) << box(k - 1)
                << int(k % 2 == 1 ? ControlClass::Label : ControlClass::Image) << visible << k << allBoxes().mid(k - 1)
                << true;
        }
        QTest::newRow("glossary, write 1: Text1.Visible")
            << "Cmdтермины" << QStringList{"Label2"} << false << 2 << true << 1 << QString() << int(kInjected) << "Text1"
            << int(ControlClass::TextBox) << visible << 1 << QStringList{"Label2"} << false;

        // A control whose window object has gone fails its access with the runtime's own status.
        const int gone = int(forms::kControlGone);
        QTest::newRow("clear, Image7 destroyed: write 14")
            << "Command2" << allBoxes() << false << 7 << false << 0 << "Image7" << gone << "Image7"
            << int(ControlClass::Image) << visible << 14 << allBoxes().mid(14) << false;
        QTest::newRow("show, Label6 destroyed: write 23")
            << "Command1" << QStringList{"Image2"} << false << 6 << true << 0 << "Label6" << gone << "Label6"
            << int(ControlClass::Label) << visible << 23 << QStringList{"Image2"} << false;
        QTest::newRow("show, Option12 destroyed: read 2")
            << "Command1" << QStringList{"Image2"} << false << 4 << false << 0 << "Option12" << gone << "Option12"
            << optionClass << value << 2 << QStringList{"Image2"} << false;
        QTest::newRow("glossary, Text1 destroyed: write 1")
            << "Cmdтермины" << QStringList() << false << 1 << false << 0 << "Text1" << gone << "Text1"
            << int(ControlClass::TextBox) << visible << 1 << QStringList() << false;
    }

    void everyAccessFailed()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, shownBefore);
        QFETCH(bool, glossaryBefore);
        QFETCH(int, topic);
        QFETCH(bool, description);
        QFETCH(int, failAt);
        QFETCH(QString, destroyed);
        QFETCH(int, status);
        QFETCH(QString, control);
        QFETCH(int, interface);
        QFETCH(int, member);
        QFETCH(int, accesses);
        QFETCH(QStringList, shownAfter);
        QFETCH(bool, glossaryAfter);

        CatalogueFixture f;
        for (const QString& b : shownBefore) {
            click(f, topicOption(b.mid(5).toInt()));
            click(f, viewOption(b.startsWith("Label")));
            click(f, "Command1");
            QVERIFY2(f.widget(str(b))->isVisible(), qPrintable(b + " was not shown to begin with"));
        }
        if (glossaryBefore)
            click(f, "Cmdтермины");
        click(f, topicOption(topic));
        click(f, viewOption(description));
        if (!destroyed.isEmpty())
            f.window->destroyWidget(str(destroyed));
        QVERIFY(f.reports.empty() && f.endCodes.empty());
        const int references = forms::liveReferences();

        int made = 0;
        {
            const forms::AccessHook fail = forms::failAccess(failAt, static_cast<forms::Status>(status));
            forms::ScopedAccessHook hook([&](const forms::Access& a) {
                made = a.number;
                return fail(a);
            });
            click(f, button);
        }

        QCOMPARE(made, accesses);
        QCOMPARE(forms::liveReferences(), references);
        QCOMPARE(f.reports.size(), size_t(1));
        const testing::ReportedError& r = f.reports.front();
        QVERIFY(r.status && r.interface && r.member);
        QCOMPARE(*r.status, static_cast<forms::Status>(status));
        QCOMPARE(QString::fromStdString(r.control), control);
        QCOMPARE(int(*r.interface), interface);
        QCOMPARE(int(*r.member), member);
        QVERIFY2(QString::fromStdString(r.what).contains(control), r.what.c_str());
        QVERIFY2(QString::fromStdString(r.what).contains(QString::fromUtf8(forms::memberName(Member(member)).data())),
                 r.what.c_str());
        QCOMPARE(f.endCodes.size(), size_t(1));
        QVERIFY(f.endCodes.front() != 0);

        for (const QString& b : allBoxes()) {
            if (b == destroyed)
                continue;
            QCOMPARE(f.widget(str(b))->isVisible(), shownAfter.contains(b));
        }
        if (destroyed != "Text1")
            QCOMPARE(f.widget("Text1")->isVisible(), glossaryAfter);
        for (int n = 1; n <= 12; ++n) {
            const QString option = topicOption(n);
            if (option == destroyed)
                continue;
            const bool set = n == topic || option == viewOption(description);
            QCOMPARE(static_cast<QAbstractButton*>(f.widget(str(option)))->isChecked(), set);
        }
    }
};

QTEST_MAIN(AccessFaults)
#include "access_faults.moc"
