// The runtime's services to the handlers: references, property status, faults, and the
// handling of an untrapped run-time error.
#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "forms/content.h"
#include "forms/errors.h"
#include "forms/process_start.h"
#include "forms/properties.h"
#include "forms/references.h"
#include "tests/support/catalogue_fixture.h"

using namespace forms;

// Exercises the runtime from two sides: by calling its reference, property and picture functions
// directly, and by clicking a button so that a handler runs into an error. The tests that need a
// window build their own CatalogueFixture, which also records the exit codes. The count of live
// references and the access hook are shared by the whole process, so a test must leave both as it
// found them; scoped objects see to that.
class RuntimeTest : public QObject {
    Q_OBJECT

private slots:
    void referencesAreCountedAndReleased()
    {
        testing::CatalogueFixture f;
        // Taken once the window exists, so that the later counts are measured against whatever
        // building it left.
        const int base = liveReferences();
        {
            ControlRef a;
            ControlRef b;
            FreeObjRef(a);  // an empty temporary is skipped
            QCOMPARE(liveReferences(), base);
            // SetObjRef fills the reference and returns the control it now holds, so the control
            // can be used in the same expression.
            Control& c = SetObjRef(a, f.window->control("Option1"));
            QCOMPARE(c.name(), std::string_view("Option1"));
            SetObjRef(b, f.window->control("Option12"));
            QCOMPARE(liveReferences(), base + 2);
            FreeObjRefList(a, b);
            QVERIFY(a.empty() && b.empty());
            QCOMPARE(liveReferences(), base);
            // Left filled on purpose: the closing brace destroys it, and the count after the block
            // shows that the destructor gives the reference back.
            SetObjRef(a, f.window->control("Label1"));
        }
        QCOMPARE(liveReferences(), base);
    }

    void accessStatus_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("read");
        QTest::addColumn<bool>("destroy");
        // The column `read` chooses between reading Value and writing Visible; `destroy` removes
        // the widget before the access. Statuses travel as int, a type that Qt Test can already
        // store and print.
        QTest::addColumn<int>("status");
        QTest::newRow("Value of an option") << "Option3" << true << false << int(kSucceeded);
        QTest::newRow("Visible of a label") << "Label3" << false << false << int(kSucceeded);
        QTest::newRow("Visible of a picture") << "Image3" << false << false << int(kSucceeded);
        QTest::newRow("Visible of the text box") << "Text1" << false << false << int(kSucceeded);
        QTest::newRow("Value of a label") << "Label3" << true << false << int(kNoSuchMember);
        QTest::newRow("Visible of a button") << "Command1" << false << false << int(kNoSuchMember);
        QTest::newRow("Value of a destroyed option") << "Option3" << true << true << int(kControlGone);
        QTest::newRow("Visible of a destroyed label") << "Label3" << false << true << int(kControlGone);
    }

    void accessStatus()
    {
        QFETCH(QString, control);
        QFETCH(bool, read);
        QFETCH(bool, destroy);
        QFETCH(int, status);
        testing::CatalogueFixture f;
        const std::string name = control.toStdString();
        if (destroy)
            f.window->destroyWidget(name);
        // The control can still be looked up and referenced after its widget is destroyed; it is
        // the access itself that reports kControlGone.
        ControlRef ref;
        Control& c = SetObjRef(ref, f.window->control(name));
        // Starts as something other than False, so that a read which reports success without
        // storing a value fails the comparison below.
        TruthValue value = 7;
        const Status s = read ? readValue(c, value) : writeVisible(c, True);
        QCOMPARE(int(s), status);
        if (read && !failed(s))
            QCOMPARE(value, False);
        if (!read && !failed(s))
            QVERIFY(c.widget()->isVisible());
    }

    void hookFailsTheChosenAccessOnly()
    {
        testing::CatalogueFixture f;
        // Declared before the hook, whose lambda refers to it, and so destroyed after it.
        std::vector<std::string> seen;
        ScopedAccessHook hook([&](const Access& a) {
            seen.push_back(std::string(a.control.name()) + "." + std::string(memberName(a.member)));
            // Accesses are numbered from 1: Option1 goes through, Label2 gets the made-up failure,
            // and Label3 goes through again.
            return a.number == 2 ? Status(0x80001234) : kSucceeded;
        });
        ControlRef r1, r2, r3;
        TruthValue v;
        QCOMPARE(readValue(SetObjRef(r1, f.window->control("Option1")), v), kSucceeded);
        QCOMPARE(writeVisible(SetObjRef(r2, f.window->control("Label2")), True), Status(0x80001234));
        QVERIFY2(!f.widget("Label2")->isVisible(), "a failed access leaves the control untouched");
        QCOMPARE(writeVisible(SetObjRef(r3, f.window->control("Label3")), True), kSucceeded);
        // The failed access is in the list too, because the hook sees it before deciding.
        QCOMPARE(seen, (std::vector<std::string>{"Option1.Value", "Label2.Visible", "Label3.Visible"}));
    }

    void errorCarriesWhatFailed()
    {
        testing::CatalogueFixture f;
        ControlRef ref;
        Control& c = SetObjRef(ref, f.window->control("Image4"));
        try {
            // The status is passed in by hand; no access has really failed. The catch block checks
            // that the error keeps each of the four arguments.
            CheckObjStatus(kControlGone, c, ControlClass::Image, Member::Visible);
            QFAIL("no error raised");
        } catch (const PropertyAccessError& e) {
            QCOMPARE(e.status(), kControlGone);
            QCOMPARE(e.control(), std::string("Image4"));
            QCOMPARE(e.interface(), ControlClass::Image);
            QCOMPARE(e.member(), Member::Visible);
            QVERIFY(QString(e.what()).contains("Image4.Visible"));
        }
    }

    void picturesDecodeToTheirStoredSize()
    {
        const QImage picture = decodePicture("pictures/topic05.jpg");
        QCOMPARE(picture.size(), QSize(500, 250));
        QCOMPARE(picture.format(), QImage::Format_RGB32);
        // A file cut short still gives its whole size: the rest is filled, as decoders do.
        QCOMPARE(decodePicture("fixtures/cut-short.jpg").size(), QSize(366, 207));
        // A damaged file and an absent one raise the same exception type.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, decodePicture("fixtures/not-a-picture.jpg"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, decodePicture("fixtures/missing.jpg"));
    }

    // The icon's images as the toolkit's own reader gives them: the mask's pixels clear, the
    // rest in their palette colours; of the two 32 x 32 images, the one with 16 colours.
    void iconHoldsTheFilesImages()
    {
        const QIcon icon = embeddedIcon("icon/zelovir.ico");
        QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(32, 32), QSize(16, 16)}));
        QImageReader reader(QStringLiteral(":/icon/zelovir.ico"), "ico");
        QImage images[3];
        for (int i = 0; i < 3; ++i) {
            QVERIFY(reader.jumpToImage(i) && reader.read(&images[i]));
            // Brought to one format first, because pixels are to be compared and not the palettes
            // of the stored images.
            images[i].convertTo(QImage::Format_ARGB32);
        }
        const auto ours = [&](int side) {
            return icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32);
        };
        QCOMPARE(ours(32), images[1]);
        QCOMPARE(ours(16), images[2]);
        // Images 0 and 1 are the two of 32 x 32, so the icon must have taken the second and not
        // the first.
        QVERIFY(ours(32) != images[0]);
        QCOMPARE(QColor::fromRgba(ours(32).pixel(0, 0)).alpha(), 0);
    }

    // Without a replaced report the runtime shows a message box titled with the window's
    // caption, then ends the program with a failing exit code.
    void untrappedErrorIsReportedAndEndsTheProgram()
    {
        testing::CatalogueFixture f;
        forms::setErrorReport({});
        QString title, text;
        // Must be queued before the click: the message box blocks inside its own event loop, and
        // this timer fires there, reads the box and closes it. Queued afterwards, it would never
        // run, as the click would not return.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                title = box->windowTitle();
                text = box->text();
                box->accept();
            }
        });
        // Fails the first access the handler makes, the one that would show Text1.
        ScopedAccessHook hook(failAccess(1, kControlGone));
        QTest::mouseClick(f.widget("Cmdтермины"), Qt::LeftButton);
        QCOMPARE(title, QString("Зеловир "));
        QVERIFY2(text.contains("Text1") && text.contains("Visible") && text.contains("A0040001"), qPrintable(text));
        QCOMPARE(f.endCodes, std::vector<int>{kExitUntrappedError});
        QVERIFY(!f.widget("Text1")->isVisible());
        // The references the handler held are given back even though an error cut it short.
        QCOMPARE(liveReferences(), 0);
    }

    // The toolkit's own menu in the glossary speaks Russian, from the translation built in.
    void glossaryMenuIsInRussian()
    {
        // Comes before the menu is made, since the menu's texts are translated at that moment.
        forms::loadToolkitTexts();
        testing::CatalogueFixture f;
        QTest::mouseClick(f.widget("Cmdтермины"), Qt::LeftButton);
        // The caller owns the menu that Qt returns here.
        std::unique_ptr<QMenu> menu(f.as<QPlainTextEdit>("Text1")->createStandardContextMenu());
        QStringList texts;
        // Takes out the mnemonic's ampersand and whatever follows a tab, where the shortcut is:
        // "&Copy\tCtrl+C" would become "Copy".
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().remove('&').section('\t', 0, 0);
        QCOMPARE(texts, (QStringList{"Копировать", "Выделить всё"}));
    }
};

QTEST_MAIN(RuntimeTest)
#include "test_runtime.moc"
