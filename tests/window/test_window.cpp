// The built catalogue window on the offscreen platform, driven by real mouse and key events.
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>

#include "forms/content.h"
#include "forms/references.h"
#include "forms/toolkit.h"
#include "forms/widgets/frame_widget.h"
#include "forms/widgets/image_widget.h"
#include "forms/widgets/label_widget.h"
#include "forms/widgets/option_button.h"
#include "forms/widgets/text_box.h"
#include "tests/support/catalogue_fixture.h"

using namespace forms;
using testing::CatalogueFixture;

namespace {

QString str(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

const ControlRecord& recordOf(std::string_view name)
{
    for (const auto& r : catalogue::Form1)
        if (r.name == name)
            return r;
    qFatal("no record %s", std::string(name).c_str());
}

QStringList boxNames()
{
    QStringList names;
    for (const auto& t : catalogue::CoinTopicTable)
        names << str(t.descriptionBox) << str(t.pictureBox);
    return names << "Text1";
}

// The boxes on view, in the order of boxNames().
QStringList shownBoxes(const CatalogueFixture& f)
{
    QStringList shown;
    for (const QString& name : boxNames())
        if (f.widget(name.toStdString())->isVisible())
            shown << name;
    return shown;
}

QRect pixelPlace(const ControlRecord& r)
{
    return QRect(r.place.left / 15, r.place.top / 15, r.place.width / 15, r.place.height / 15);
}

// Where a control lies in the form's client area.
QRect onForm(const CatalogueFixture& f, std::string_view name)
{
    QWidget* w = f.widget(name);
    return QRect(w->mapTo(f.form(), QPoint(0, 0)), w->size());
}

QColor stored(Colour c) { return QColor(red(c), green(c), blue(c)); }

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CatalogueFixture> f;

    void click(std::string_view name) { QTest::mouseClick(f->widget(name), Qt::LeftButton); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), k, m);
    }
    QString focusName() const
    {
        for (const auto& c : f->window->controls())
            if (c->widget() == QApplication::focusWidget())
                return str(c->name());
        return "(none)";
    }
    QImage screen() const { return f->form()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

private slots:
    void init() { f = std::make_unique<CatalogueFixture>(); }
    void cleanup() { f.reset(); }

    void everyControlWhereStored_data()
    {
        QTest::addColumn<QString>("name");
        for (const auto& r : catalogue::Form1)
            if (r.cls != ControlClass::Form)
                QTest::newRow(std::string(r.name).c_str()) << str(r.name);
    }

    void everyControlWhereStored()
    {
        QFETCH(QString, name);
        const ControlRecord& r = recordOf(name.toStdString());
        QWidget* w = f->widget(name.toStdString());
        QCOMPARE(w->geometry(), pixelPlace(r));
        QCOMPARE(w->isVisibleTo(f->form()), !(r.visible && *r.visible == False));
        if (r.font) {
            QCOMPARE(w->font().pixelSize(), pixelSize(r.font->points));
            QCOMPARE(w->font().bold(), r.font->weight == 700);
            QCOMPARE(QFontInfo(w->font()).family(), resolvedFace(r.font->face));
        }
        if (r.caption && !r.caption->embedded) {
            QString shown;
            if (auto* o = qobject_cast<QAbstractButton*>(w))
                shown = o->text();
            else if (auto* fr = dynamic_cast<FrameWidget*>(w))
                shown = fr->caption();
            QCOMPARE(shown, str(r.caption->value));
        }
    }

    void windowAtStart()
    {
        QCOMPARE(f->form()->size(), QSize(1272, 773));
        QCOMPARE(f->form()->windowTitle(), QString("Зеловир "));
        const QList<QSize> iconSizes = f->form()->windowIcon().availableSizes();
        QVERIFY(iconSizes.contains(QSize(16, 16)) && iconSizes.contains(QSize(32, 32)));
        QVERIFY(shownBoxes(*f).isEmpty());
        QVERIFY(f->widget("Label11")->isVisible());
        for (int n = 1; n <= 12; ++n)
            QVERIFY(!f->as<OptionButton>("Option" + std::to_string(n))->isChecked());
        QCOMPARE(focusName(), QString("Option1"));
        // Frame2 reaches below the client area; its buttons do not.
        QCOMPARE(onForm(*f, "Frame2").bottom() + 1, 773 + 4);
        QVERIFY(onForm(*f, "Command1").bottom() < 773);
        // Nothing moves when the window is resized.
        const QRect before = onForm(*f, "Label7");
        f->form()->resize(1500, 900);
        QCOMPARE(onForm(*f, "Label7"), before);
    }

    void optionGroupsAreExclusiveAndIndependent()
    {
        click("Option3");
        click("Option7");
        click("Option11");
        click("Option12");
        for (int n = 1; n <= 12; ++n)
            QCOMPARE(f->as<OptionButton>("Option" + std::to_string(n))->isChecked(), n == 7 || n == 12);
        click("Option7");
        QVERIFY(f->as<OptionButton>("Option7")->isChecked());
        QVERIFY(shownBoxes(*f).isEmpty());
    }

    void optionTakesTheClickAnywhereInItsBox()
    {
        QWidget* o = f->widget("Option2");
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(o->width() - 3, o->height() - 3));
        QVERIFY(f->as<OptionButton>("Option2")->isChecked());
    }

    void tabWalksTheStoredOrder()
    {
        const QStringList order{"Option2", "Option3", "Option4", "Option5", "Option6", "Option7", "Option8",
                                "Option9", "Option10", "Option11", "Option12", "Command1", "Command2",
                                "Command3", "Cmdтермины", "Option1"};
        for (const QString& expected : order) {
            key(Qt::Key_Tab);
            QCOMPARE(focusName(), expected);
        }
        key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QString("Cmdтермины"));
        // Once shown, the glossary comes after "термины".
        key(Qt::Key_Space);
        QVERIFY(f->widget("Text1")->isVisible());
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QString("Text1"));
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QString("Option1"));
        QVERIFY(!f->as<OptionButton>("Option1")->isChecked());
    }

    void arrowsMoveWithinTheGroupAndSet()
    {
        key(Qt::Key_Down);
        QCOMPARE(focusName(), QString("Option2"));
        QVERIFY(f->as<OptionButton>("Option2")->isChecked());
        key(Qt::Key_Up);
        key(Qt::Key_Up);
        QCOMPARE(focusName(), QString("Option10"));
        QVERIFY(f->as<OptionButton>("Option10")->isChecked());
        QVERIFY(!f->as<OptionButton>("Option2")->isChecked());
    }

    void enterAndEscapeOnAnOptionPressNothing()
    {
        click("Option1");
        click("Option12");
        click("Option1");
        key(Qt::Key_Return);
        key(Qt::Key_Enter);
        key(Qt::Key_Escape);
        QVERIFY(shownBoxes(*f).isEmpty());
        QVERIFY(f->endCodes.empty());
        // Enter on a command button presses that button.
        f->widget("Command1")->setFocus();
        key(Qt::Key_Return);
        QCOMPARE(shownBoxes(*f), QStringList{"Label1"});
    }

    void showShowsExactlyTheChosenBox_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("box");
        for (int n = 1; n <= 10; ++n) {
            QTest::addRow("topic %d description", n) << n << "Option12" << QString("Label%1").arg(n);
            QTest::addRow("topic %d picture", n) << n << "Option11" << QString("Image%1").arg(n);
        }
    }

    void showShowsExactlyTheChosenBox()
    {
        QFETCH(int, topic);
        QFETCH(QString, view);
        QFETCH(QString, box);
        click("Command1");
        QVERIFY(shownBoxes(*f).isEmpty());
        click("Option" + std::to_string(topic));
        click("Command1");
        QVERIFY2(shownBoxes(*f).isEmpty(), "a topic without a view shows nothing");
        click(view.toStdString());
        click("Command1");
        QCOMPARE(shownBoxes(*f), QStringList{box});
        click("Command1");
        QCOMPARE(shownBoxes(*f), QStringList{box});
        QCOMPARE(liveReferences(), 0);
    }

    void showNeverHidesAndClearHidesAll()
    {
        click("Option3");
        click("Option12");
        click("Command1");
        click("Option7");
        click("Command1");
        click("Option11");
        click("Command1");
        QCOMPARE(shownBoxes(*f), (QStringList{"Label3", "Label7", "Image7"}));
        click("Cmdтермины");
        click("Command2");
        QCOMPARE(shownBoxes(*f), QStringList{"Text1"});
        click("Command2");
        QCOMPARE(shownBoxes(*f), QStringList{"Text1"});
        // The selection survives the clear: the same box comes back.
        QVERIFY(f->as<OptionButton>("Option7")->isChecked());
        click("Command1");
        QCOMPARE(shownBoxes(*f), (QStringList{"Image7", "Text1"}));
        click("Cmdтермины");
        QCOMPARE(shownBoxes(*f), (QStringList{"Image7", "Text1"}));
        QVERIFY(f->reports.empty());
    }

    void glossaryIsTheStoredTextAndReadOnly()
    {
        click("Cmdтермины");
        auto* text = f->as<TextBox>("Text1");
        QCOMPARE(text->storedText(), resolveText(*recordOf("Text1").text));
        text->setFocus();
        const QString before = text->toPlainText();
        QTest::keyClicks(text, "abc");
        QTest::keyClick(text, Qt::Key_Backspace);
        QTest::keyClick(text, Qt::Key_Delete);
        QCOMPARE(text->toPlainText(), before);
        QCOMPARE(text->horizontalScrollBar()->isVisible(), false);
        QCOMPARE(text->verticalScrollBar()->isVisible(), true);
    }

    void exitAndCloseEndTheProgram()
    {
        click("Option1");
        click("Option11");
        click("Command1");
        click("Cmdтермины");
        click("Command3");
        QCOMPARE(f->endCodes, std::vector<int>{0});
        QVERIFY(f->form()->close());
    }

    void storedColoursReachTheScreen_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("inside");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("Frame1") << "Frame1" << QPoint(4, 60) << stored(0x00FFFFC0);
        QTest::newRow("Frame2") << "Frame2" << QPoint(4, 100) << stored(0x00808000);
        QTest::newRow("Option1") << "Option1" << QPoint(2, 2) << stored(0x00FFFFC0);
        QTest::newRow("Option11") << "Option11" << QPoint(2, 2) << stored(0x00808000);
        QTest::newRow("Label11") << "Label11" << QPoint(464, 44) << stored(0x00C00000);
        for (int n = 1; n <= 10; ++n) {
            const ControlRecord& r = recordOf("Label" + std::to_string(n));
            QTest::addRow("Label%d", n) << str(r.name) << QPoint(r.place.width / 15 - 3, r.place.height / 15 - 3)
                                        << stored(*r.backColor);
        }
    }

    void storedColoursReachTheScreen()
    {
        QFETCH(QString, control);
        QFETCH(QPoint, inside);
        QFETCH(QColor, colour);
        f->widget(control.toStdString())->show();
        f->widget(control.toStdString())->raise();
        const QPoint at = onForm(*f, control.toStdString()).topLeft() + inside;
        QCOMPARE(QColor(screen().pixel(at)), colour);
    }

    void picturesDrawnPixelForPixel_data()
    {
        QTest::addColumn<int>("topic");
        for (int n = 1; n <= 10; ++n)
            QTest::addRow("Image%d", n) << n;
    }

    void picturesDrawnPixelForPixel()
    {
        QFETCH(int, topic);
        const std::string name = "Image" + std::to_string(topic);
        const QImage picture = decodePicture(*recordOf(name).picture);
        click("Option" + std::to_string(topic));
        click("Option11");
        click("Command1");
        auto* box = f->as<ImageWidget>(name);
        QCOMPARE(picture.size() + QSize(topic == 10 ? 4 : 0, topic == 10 ? 4 : 0), box->size());
        QImage shot = screen();
        QRect area(onForm(*f, name).topLeft() + box->pictureOrigin(), picture.size());
        if (topic == 9)
            area.setBottom(onForm(*f, "Frame2").top() - 1);  // the frame lies over its foot
        QCOMPARE(shot.copy(area), picture.copy(QRect(QPoint(0, 0), area.size())));
        click("Command2");
        QCOMPARE(screen().copy(area), f->form()->grab(area).toImage().convertToFormat(QImage::Format_RGB32));
    }

    void backgroundUnderEverything()
    {
        const QImage background = decodePicture(*catalogue::Form1[0].picture);
        QCOMPARE(background.size(), QSize(1336, 775));
        const QImage shot = screen();
        // Between the frames and the boxes only the background shows; right of it, the default colour.
        QCOMPARE(shot.copy(0, 162, 1272, 20), background.copy(0, 162, 1272, 20));
        f->form()->resize(1400, 800);
        const QImage wide = screen();
        QCOMPARE(QColor(wide.pixel(1350, 300)), stored(kButtonFace));
        QCOMPARE(wide.copy(1272, 300, 64, 10), background.copy(1272, 300, 64, 10));
    }

    void stackingFirstInStoredOrderOnTop_data()
    {
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("onTop");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("Image5 over Image3") << QStringList{"Image3", "Image5"} << "Image5" << QPoint(300, 300);
        QTest::newRow("Image10 over Image1") << QStringList{"Image1", "Image10"} << "Image10" << QPoint(300, 300);
        QTest::newRow("Label10 over Label1") << QStringList{"Label1", "Label10"} << "Label10" << QPoint(900, 400);
        QTest::newRow("Label10 over Label7") << QStringList{"Label7", "Label10"} << "Label10" << QPoint(900, 400);
        QTest::newRow("Label2 over Label1") << QStringList{"Label1", "Label2"} << "Label2" << QPoint(900, 400);
        QTest::newRow("Frame2 over Image9") << QStringList{"Image9"} << "Frame2" << QPoint(200, 586);
        QTest::newRow("Text1 over Label11") << QStringList{"Text1"} << "Text1" << QPoint(32 + 300, 584 + 48);
    }

    void stackingFirstInStoredOrderOnTop()
    {
        QFETCH(QStringList, shown);
        QFETCH(QString, onTop);
        QFETCH(QPoint, at);
        for (const QString& name : shown)
            f->widget(name.toStdString())->show();
        const QImage shot = screen();
        QWidget* top = f->widget(onTop.toStdString());
        const QImage alone = top->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(onForm(*f, onTop.toStdString()).contains(at));
        QCOMPARE(QColor(shot.pixel(at)), QColor(alone.pixel(top->mapFrom(f->form(), at))));
    }

    void captionsShownWhole_data()
    {
        QTest::addColumn<QString>("control");
        for (const auto& r : catalogue::Form1)
            if (r.cls == ControlClass::Label || r.cls == ControlClass::OptionButton)
                QTest::newRow(std::string(r.name).c_str()) << str(r.name);
    }

    void captionsShownWhole()
    {
        QFETCH(QString, control);
        QWidget* w = f->widget(control.toStdString());
        CaptionBlock block;
        QRect room;
        QString caption;
        if (auto* label = dynamic_cast<LabelWidget*>(w)) {
            block = label->captionBlock();
            room = label->captionRoom();
            caption = label->caption();
        } else {
            auto* option = static_cast<OptionButton*>(w);
            block = option->captionBlock();
            room = option->captionRoom();
            caption = option->text();
        }
        const QFontMetricsF fm(w->font());
        for (const QString& line : block.lines)
            QVERIFY2(fm.horizontalAdvance(line.trimmed()) <= room.width(), qPrintable(line));
        QVERIFY2(block.height() <= room.height(),
                 qPrintable(QString("%1 lines of %2 px in %3 px").arg(block.lines.size()).arg(block.lineStep).arg(room.height())));
        // Nothing of the caption is lost but the blanks at breaks and the line breaks.
        QString kept = block.lines.join(QString());
        kept.remove(u' ');
        QString all = caption;
        all.remove(u' ').remove(u'\r').remove(u'\n');
        QCOMPARE(kept, all);
    }

    void buttonAndFrameCaptionsFit_data()
    {
        QTest::addColumn<QString>("control");
        for (const auto& r : catalogue::Form1)
            if (r.cls == ControlClass::CommandButton || r.cls == ControlClass::Frame)
                QTest::newRow(std::string(r.name).c_str()) << str(r.name);
    }

    void buttonAndFrameCaptionsFit()
    {
        QFETCH(QString, control);
        QWidget* w = f->widget(control.toStdString());
        const ControlRecord& r = recordOf(control.toStdString());
        const QFontMetrics fm(w->font());
        // A button keeps a few pixels of its face on either side of the caption.
        QVERIFY(fm.horizontalAdvance(str(r.caption->value)) <= w->width() - 12);
        QVERIFY(fm.height() <= w->height() - 4);
    }

    void descriptionsFillTheirBoxes_data()
    {
        QTest::addColumn<int>("topic");
        for (int n = 1; n <= 10; ++n)
            QTest::addRow("Label%d", n) << n;
    }

    void descriptionsFillTheirBoxes()
    {
        QFETCH(int, topic);
        auto* label = f->as<LabelWidget>("Label" + std::to_string(topic));
        const CaptionBlock block = label->captionBlock();
        const int spare = label->captionRoom().height() - block.height();
        QVERIFY2(spare >= 0 && spare <= 2 * block.lineStep,
                 qPrintable(QString("%1 lines, %2 px spare, line %3 px").arg(block.lines.size()).arg(spare).arg(block.lineStep)));
    }

    // The descriptions are laid out in the event loop's idle time after the first frame. One
    // shown before that, with no event handled since the window was shown, is drawn at once and
    // exactly as it is drawn once the idle work is done.
    void descriptionShownBeforeItsIdleLayout_data() { descriptionsFillTheirBoxes_data(); }

    void descriptionShownBeforeItsIdleLayout()
    {
        QFETCH(int, topic);
        const std::string topicOption = "Option" + std::to_string(topic), label = "Label" + std::to_string(topic);
        const auto showDescription = [&](Window& w) {
            static_cast<OptionButton*>(w.widget(topicOption))->setChecked(true);
            static_cast<OptionButton*>(w.widget("Option12"))->setChecked(true);
            runHandler(&catalogue::Command1_Click, w);
            return w.widget(label)->grab().toImage();
        };
        std::unique_ptr<Window> early = buildWindow(catalogue::CatalogueProject);
        early->formWidget()->show();
        early->formWidget()->grab();
        const QImage before = showDescription(*early);
        early.reset();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1000);
        const QImage after = showDescription(*f->window);
        QCOMPARE(before, after);
        // Not a bare box of back colour and border: its text is drawn.
        QSet<QRgb> colours;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                colours.insert(after.pixel(x, y));
        QVERIFY(colours.size() > 2);
    }
};

QTEST_MAIN(WindowTest)
#include "test_window.moc"
