// The built catalogue window on the offscreen platform, driven by real mouse and key events.
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>

#include "forms/references.h"
#include "forms/widgets/frame_widget.h"
#include "forms/widgets/image_widget.h"
#include "forms/widgets/label_widget.h"
#include "forms/widgets/option_button.h"
#include "forms/widgets/text_box.h"
#include "tests/support/catalogue_fixture.h"
#include "tests/support/window_table.h"

using namespace forms;
using testing::CatalogueFixture;
using testing::expected;
using testing::windowTable;

namespace {

// Drives the finished window as a user would and compares what it shows with the tests' own table
// and with the committed pictures. The helpers turn widgets into names, places on the form and
// counts of pixels; the test slots click or press keys and then ask these helpers what is on view.
// Qt Test calls init() and cleanup() around every row, so each case starts with a newly built
// window. Screenshots are grabbed from the form, and a box that starts hidden must be shown before
// it can appear in one.
QString str(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The order is Label1, Image1, Label2, Image2 and so on, with Text1 last. Lists compared with
// shownBoxes() must follow it, whatever the order of the clicks.
QStringList boxNames()
{
    QStringList names;
    for (int n = 1; n <= 10; ++n)
        names << QString("Label%1").arg(n) << QString("Image%1").arg(n);
    return names << "Text1";
}

// The installed faces that stand in for the stored ones, all with Cyrillic letters.
QString standIn(const QString& face)
{
    if (face == "MS Sans Serif")
        return "Liberation Sans";
    if (face == "Times New Roman")
        return "Liberation Serif";
    qFatal("no stand-in for %s", qPrintable(face));
}

// The largest difference in any channel; decoders may round a few levels apart.
int worstDifference(const QImage& a, const QImage& b)
{
    // One more than the largest possible difference of a channel, so pictures of different sizes
    // fail at any tolerance.
    if (a.size() != b.size())
        return 256;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}
// In levels out of 255, for each channel. It is applied to decoded pictures; borders and plain
// colours are compared exactly.
constexpr int kDecodeTolerance = 8;

// The boxes on view, in the order of boxNames().
QStringList shownBoxes(const CatalogueFixture& f)
{
    // isVisible() is also false when a parent or the form itself is hidden, so the form must be on
    // show for this list to mean anything.
    QStringList shown;
    for (const QString& name : boxNames())
        if (f.widget(name.toStdString())->isVisible())
            shown << name;
    return shown;
}

// Where a control lies in the form's client area.
QRect onForm(const CatalogueFixture& f, std::string_view name)
{
    // mapTo() goes up through the parents, so a button inside a frame gets its place on the form
    // and not in the frame. The form must be an ancestor of the widget.
    QWidget* w = f.widget(name);
    return QRect(w->mapTo(f.form(), QPoint(0, 0)), w->size());
}

// The smallest rectangle of area holding every pixel that is not the back colour.
QRect inkIn(const QImage& shot, const QRect& area, QColor back)
{
    // Starts as a null rectangle, which uniting ignores: the first pixel found becomes the whole
    // rectangle and later ones stretch it. If the area holds nothing but the back colour, the
    // result stays null.
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (QColor(shot.pixel(x, y)) != back)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Counts exact matches only. Smoothed edges of letters are blends of two colours, so they do not
// count.
int pixelsOf(const QImage& shot, const QRect& area, QColor colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += QColor(shot.pixel(x, y)) == colour;
    return n;
}

}  // namespace

// Holds the fixture of the current row and short forms for clicking, pressing keys and taking a
// screenshot. The slots share nothing else, and a slot that needs a box shown or an option chosen
// has to bring that about itself.
class WindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CatalogueFixture> f;

    // Sent to the middle of the widget, since no position is given.
    void click(std::string_view name) { QTest::mouseClick(f->widget(name), Qt::LeftButton); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        // Goes to whichever widget has the focus, as from a keyboard, so the result of a key
        // depends on the clicks and keys before it. Something must have the focus.
        QTest::keyClick(QApplication::focusWidget(), k, m);
    }
    QString focusName() const
    {
        for (const auto& c : f->window->controls())
            if (c->widget() == QApplication::focusWidget())
                return str(c->name());
        // Also returned when the focus is on a widget that belongs to no control, so a comparison
        // fails with a readable name.
        return "(none)";
    }
    // Draws the form with its children and without the title bar, so pixel (0, 0) is the top left
    // of the client area. RGB32 matches the format of committedPicture().
    QImage screen() const { return f->form()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

private slots:
    void init() { f = std::make_unique<CatalogueFixture>(); }
    // Destroys the old window before the next init() builds another. Assigning in init() alone
    // would construct the new fixture while the old one still existed.
    void cleanup() { f.reset(); }

    void everyControlAsTheTableSays_data()
    {
        QTest::addColumn<QString>("name");
        // The form has no parent to be placed in; windowAtStart() checks it instead.
        for (const auto& e : windowTable())
            if (e.cls != "Form")
                QTest::newRow(qPrintable(e.name)) << e.name;
    }

    void everyControlAsTheTableSays()
    {
        QFETCH(QString, name);
        const testing::Expected& e = expected(name);
        QWidget* w = f->widget(name.toStdString());
        QCOMPARE(onForm(*f, name.toStdString()), e.box);
        QCOMPARE(w->parentWidget(), e.container == "Form1" ? f->form() : f->widget(e.container.toStdString()));
        // Asks whether the control would be seen if the form were, so the state of the form itself
        // does not enter into it.
        QCOMPARE(w->isVisibleTo(f->form()), e.shown);
        // A row without a face, such as one for a control that draws no text, skips the font
        // checks.
        if (!e.face.isEmpty()) {
            QCOMPARE(w->font().pixelSize(), e.pixelSize);
            QCOMPARE(w->font().weight(), e.weight == 700 ? QFont::Bold : QFont::Normal);
            QCOMPARE(QFontInfo(w->font()).family(), standIn(e.face));
        }
        QString shown;
        // Covers the command buttons and the options alike, as both derive from QAbstractButton.
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            shown = b->text();
        else if (auto* frame = dynamic_cast<FrameWidget*>(w))
            shown = frame->caption();
        else if (auto* label = dynamic_cast<LabelWidget*>(w))
            shown = label->caption();
        else if (auto* text = dynamic_cast<TextBox*>(w))
            shown = text->storedText();
        else if (auto* image = dynamic_cast<ImageWidget*>(w)) {
            // A picture box has no caption to compare. Its picture must fill the space inside the
            // border exactly, starting at the border's inner corner.
            QCOMPARE(image->picture().size(), e.inside().size());
            QCOMPARE(image->pictureOrigin(), e.inside().topLeft());
            return;
        }
        QCOMPARE(shown, e.caption);
    }

    void windowAtStart()
    {
        QCOMPARE(f->form()->size(), expected("Form1").box.size());
        QCOMPARE(f->form()->windowTitle(), expected("Form1").caption);
        const QList<QSize> iconSizes = f->form()->windowIcon().availableSizes();
        QVERIFY(iconSizes.contains(QSize(16, 16)) && iconSizes.contains(QSize(32, 32)));
        QVERIFY(shownBoxes(*f).isEmpty());
        QVERIFY(f->widget("Label11")->isVisible());
        // Option1 gets the focus at the start, checked below, yet having the focus must not select
        // it.
        for (int n = 1; n <= 12; ++n)
            QVERIFY(!f->as<OptionButton>("Option" + std::to_string(n))->isChecked());
        QCOMPARE(focusName(), QString("Option1"));
        // Frame2 reaches below the client area; its buttons do not.
        QCOMPARE(onForm(*f, "Frame2").bottom() + 1, 773 + 4);
        QVERIFY(onForm(*f, "Command1").bottom() < 773);
        // Nothing moves when the window is resized.
        const QRect before = onForm(*f, "Label7");
        // Larger in both directions, so a layout that stretched or centred its contents would move
        // Label7.
        f->form()->resize(1500, 900);
        QCOMPARE(onForm(*f, "Label7"), before);
    }

    void optionGroupsAreExclusiveAndIndependent()
    {
        // Options 1 to 10 form one group, 11 and 12 the other. Option7 must put out Option3, and
        // Option12 must put out Option11, without either pair touching the other.
        click("Option3");
        click("Option7");
        click("Option11");
        click("Option12");
        for (int n = 1; n <= 12; ++n)
            QCOMPARE(f->as<OptionButton>("Option" + std::to_string(n))->isChecked(), n == 7 || n == 12);
        // A click on the option already chosen leaves it chosen.
        click("Option7");
        QVERIFY(f->as<OptionButton>("Option7")->isChecked());
        // Choosing shows nothing by itself; that takes a press of Command1.
        QVERIFY(shownBoxes(*f).isEmpty());
    }

    void optionTakesTheClickAnywhereInItsBox()
    {
        QWidget* o = f->widget("Option2");
        // Three pixels in from the bottom right corner, far from the middle where click() presses.
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(o->width() - 3, o->height() - 3));
        QVERIFY(f->as<OptionButton>("Option2")->isChecked());
    }

    void tabWalksTheStoredOrder()
    {
        // The focus starts on Option1, so the walk begins with Option2 and ends when it wraps
        // round. Text1 is missing because it is still hidden, and hidden widgets are passed over.
        const QStringList order{"Option2", "Option3", "Option4", "Option5", "Option6", "Option7", "Option8",
                                "Option9", "Option10", "Option11", "Option12", "Command1", "Command2",
                                "Command3", "Cmdтермины", "Option1"};
        // Inside the loop this name hides the function expected().
        for (const QString& expected : order) {
            key(Qt::Key_Tab);
            QCOMPARE(focusName(), expected);
        }
        // Backwards from Option1 wraps to the last stop, which leaves the focus on the button that
        // Space presses next.
        key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QString("Cmdтермины"));
        // Once shown, the glossary comes after "термины".
        key(Qt::Key_Space);
        QVERIFY(f->widget("Text1")->isVisible());
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QString("Text1"));
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QString("Option1"));
        // Tab has passed over the options twice without choosing one.
        QVERIFY(!f->as<OptionButton>("Option1")->isChecked());
    }

    void arrowsMoveWithinTheGroupAndSet()
    {
        // Option1 has the focus but is not chosen; one step moves the focus and chooses at once,
        // unlike Tab.
        key(Qt::Key_Down);
        QCOMPARE(focusName(), QString("Option2"));
        QVERIFY(f->as<OptionButton>("Option2")->isChecked());
        // The first step returns to Option1 and the second wraps to Option10, the end of the same
        // group, instead of leaving it for Option11 or Option12.
        key(Qt::Key_Up);
        key(Qt::Key_Up);
        QCOMPARE(focusName(), QString("Option10"));
        QVERIFY(f->as<OptionButton>("Option10")->isChecked());
        QVERIFY(!f->as<OptionButton>("Option2")->isChecked());
    }

    void enterAndEscapeOnAnOptionPressNothing()
    {
        // With a topic and a view chosen, a stray press of Command1 would show Label1, so an empty
        // list really proves that nothing was pressed. The third click puts the focus back on a
        // topic.
        click("Option1");
        click("Option12");
        click("Option1");
        key(Qt::Key_Return);
        key(Qt::Key_Enter);
        key(Qt::Key_Escape);
        QVERIFY(shownBoxes(*f).isEmpty());
        // Escape would leave a code here if it pressed the button that ends the program.
        QVERIFY(f->endCodes.empty());
        // Enter on a command button presses that button.
        f->widget("Command1")->setFocus();
        key(Qt::Key_Return);
        // This also confirms that the choices made above were enough to show a box, so the empty
        // list before it was no accident.
        QCOMPARE(shownBoxes(*f), QStringList{"Label1"});
    }

    void showShowsExactlyTheChosenBox_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("box");
        // Twenty rows: topic 3, for example, gives Label3 with Option12 and Image3 with Option11.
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
        // With neither a topic nor a view chosen, the button does nothing.
        click("Command1");
        QVERIFY(shownBoxes(*f).isEmpty());
        click("Option" + std::to_string(topic));
        click("Command1");
        QVERIFY2(shownBoxes(*f).isEmpty(), "a topic without a view shows nothing");
        click(view.toStdString());
        click("Command1");
        QCOMPARE(shownBoxes(*f), QStringList{box});
        // Pressing again neither hides the box nor adds another.
        click("Command1");
        QCOMPARE(shownBoxes(*f), QStringList{box});
        // The handlers have run four times by now and must have given back each reference they
        // took.
        QCOMPARE(liveReferences(), 0);
    }

    void showNeverHidesAndClearHidesAll()
    {
        // Three presses follow: topic 3 with its description, topic 7 with its description, and
        // topic 7 with its picture. Label3, Label7 and Image7 must then stand together, because
        // showing one box leaves the others alone.
        click("Option3");
        click("Option12");
        click("Command1");
        click("Option7");
        click("Command1");
        click("Option11");
        click("Command1");
        QCOMPARE(shownBoxes(*f), (QStringList{"Label3", "Label7", "Image7"}));
        click("Cmdтермины");
        // Clears the descriptions and pictures but leaves the glossary open; the second press,
        // with nothing left to clear, must change nothing.
        click("Command2");
        QCOMPARE(shownBoxes(*f), QStringList{"Text1"});
        click("Command2");
        QCOMPARE(shownBoxes(*f), QStringList{"Text1"});
        // The selection survives the clear: the same box comes back.
        QVERIFY(f->as<OptionButton>("Option7")->isChecked());
        click("Command1");
        QCOMPARE(shownBoxes(*f), (QStringList{"Image7", "Text1"}));
        // The glossary is already open, and its button does not close it again.
        click("Cmdтермины");
        QCOMPARE(shownBoxes(*f), (QStringList{"Image7", "Text1"}));
        // A faulty property access in any of these handlers would have been recorded here.
        QVERIFY(f->reports.empty());
    }

    void glossaryIsTheStoredTextAndReadOnly()
    {
        click("Cmdтермины");
        auto* text = f->as<TextBox>("Text1");
        QCOMPARE(text->storedText(), expected("Text1").caption);
        // Gives the box the focus it would have for real typing, so that the keys are refused
        // because the text is read-only and not for lack of focus.
        text->setFocus();
        // Compared as the widget holds it, which is what typing would change.
        const QString before = text->toPlainText();
        QTest::keyClicks(text, "abc");
        QTest::keyClick(text, Qt::Key_Backspace);
        QTest::keyClick(text, Qt::Key_Delete);
        QCOMPARE(text->toPlainText(), before);
        // The text has to wrap at the box's width, yet be longer than the box is high.
        QCOMPARE(text->horizontalScrollBar()->isVisible(), false);
        QCOMPARE(text->verticalScrollBar()->isVisible(), true);
    }

    void exitAndCloseEndTheProgram()
    {
        // Boxes and the glossary are open when the program is asked to end, so ending must also
        // work from a used window.
        click("Option1");
        click("Option11");
        click("Command1");
        click("Cmdтермины");
        click("Command3");
        // The fixture records the code instead of ending the test process. Code 0 sets this apart
        // from the exit after an untrapped error.
        QCOMPARE(f->endCodes, std::vector<int>{0});
        QVERIFY(f->form()->close());
    }

    // Each back colour at a point no caption reaches, and each text colour in the strokes of its
    // caption (labels that store none draw black).
    void coloursReachTheScreen_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("inside");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<QColor>("fore");
        for (const auto& e : windowTable()) {
            // A row that stores no back colour has nothing to compare, so it gives no case.
            if (!e.back)
                continue;
            // Near the top left corner by default. Captions of frames start at the top, so there
            // the point is halfway down the left side; in labels it is the bottom right corner; in
            // the text box it stays clear of the scroll bar on the right.
            QPoint at(2, 2);
            if (e.cls == "Frame")
                at = QPoint(4, e.box.height() / 2);
            else if (e.cls == "Label")
                at = QPoint(e.box.width() - 3, e.box.height() - 3);
            else if (e.cls == "TextBox")
                at = QPoint(e.box.width() - 40, e.box.height() / 2);
            // Left invalid when the row stores no text colour and is not a label; the test then
            // skips the count of strokes.
            QColor fore;
            if (e.fore)
                fore = *e.fore;
            else if (e.cls == "Label")
                fore = Qt::black;
            QTest::newRow(qPrintable(e.name)) << e.name << at << *e.back << fore;
        }
    }

    void coloursReachTheScreen()
    {
        QFETCH(QString, control);
        QFETCH(QPoint, inside);
        QFETCH(QColor, back);
        QFETCH(QColor, fore);
        const std::string name = control.toStdString();
        // Descriptions, pictures and the glossary start hidden and overlap one another, so the
        // control is shown and lifted above its siblings before the screenshot.
        f->widget(name)->show();
        f->widget(name)->raise();
        const QImage shot = screen();
        const QRect box = onForm(*f, name);
        if (qobject_cast<QPushButton*>(f->widget(name)))
            // The face is shaded from the stored colour, which no pixel keeps exactly.
            QCOMPARE(f->widget(name)->palette().color(QPalette::Button), back);
        else
            QCOMPARE(QColor(shot.pixel(box.topLeft() + inside)), back);
        if (fore.isValid()) {
            // inside() is in the control's own coordinates and has to be moved to its place on the
            // form. The border is left out, so that a border of the same colour cannot add to the
            // count.
            const QRect inner = expected(control).inside().translated(box.topLeft());
            const int strokes = pixelsOf(shot, inner, fore);
            // Counts the solid cores of the letters. A caption drawn in a different colour would
            // leave next to no exact matches.
            QVERIFY2(strokes >= 500, qPrintable(QString("%1 pixels of the text colour").arg(strokes)));
        }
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
        const QImage picture = testing::committedPicture(expected(str(name)).picture);
        click("Option" + std::to_string(topic));
        click("Option11");
        click("Command1");
        auto* box = f->as<ImageWidget>(name);
        // Image10 alone has a border, two pixels on each side, so its box is 4 larger than its
        // picture both ways.
        QCOMPARE(picture.size() + QSize(topic == 10 ? 4 : 0, topic == 10 ? 4 : 0), box->size());
        QImage shot = screen();
        // Where the picture itself lies on the form, without the border.
        QRect area(onForm(*f, name).topLeft() + box->pictureOrigin(), picture.size());
        // setBottom() takes the last row included, hence the minus one. The picture is cropped to
        // the same height below, because worstDifference() refuses unequal sizes.
        if (topic == 9)
            area.setBottom(onForm(*f, "Frame2").top() - 1);  // the frame lies over its foot
        QVERIFY(worstDifference(shot.copy(area), picture.copy(QRect(QPoint(0, 0), area.size()))) <= kDecodeTolerance);
        // Cleared, the background shows there again.
        click("Command2");
        // The background starts at the form's top left corner, so the same rectangle can be cut
        // from both images without a shift.
        const QImage background = testing::committedPicture(expected("Form1").picture);
        QVERIFY(worstDifference(screen().copy(area), background.copy(area)) <= kDecodeTolerance);
    }

    // A sunken edge two pixels wide on every side: shadow above and left, light below and right,
    // each ring's top-right and bottom-left corners lit.
    void image10BorderIsSunkenOnEverySide_data()
    {
        QTest::addColumn<QPoint>("at");  // in the box
        QTest::addColumn<QColor>("colour");
        const QColor outerShadow(160, 160, 160), outerLight(255, 255, 255), innerShadow(105, 105, 105),
            innerLight(227, 227, 227);
        const int r = 536, b = 353;  // the last column and row of the 537 x 354 box
        // For each ring, the middle of every side and then the four corners, since the corners
        // show which side is drawn over which. The inner ring lies one pixel further in: its
        // bottom right corner is at (535, 352).
        QTest::newRow("outer top") << QPoint(268, 0) << outerShadow;
        QTest::newRow("outer left") << QPoint(0, 176) << outerShadow;
        QTest::newRow("outer bottom") << QPoint(268, b) << outerLight;
        QTest::newRow("outer right") << QPoint(r, 176) << outerLight;
        QTest::newRow("outer top-left") << QPoint(0, 0) << outerShadow;
        QTest::newRow("outer top-right") << QPoint(r, 0) << outerLight;
        QTest::newRow("outer bottom-left") << QPoint(0, b) << outerLight;
        QTest::newRow("outer bottom-right") << QPoint(r, b) << outerLight;
        QTest::newRow("inner top") << QPoint(268, 1) << innerShadow;
        QTest::newRow("inner left") << QPoint(1, 176) << innerShadow;
        QTest::newRow("inner bottom") << QPoint(268, b - 1) << innerLight;
        QTest::newRow("inner right") << QPoint(r - 1, 176) << innerLight;
        QTest::newRow("inner top-left") << QPoint(1, 1) << innerShadow;
        QTest::newRow("inner top-right") << QPoint(r - 1, 1) << innerLight;
        QTest::newRow("inner bottom-left") << QPoint(1, b - 1) << innerLight;
        QTest::newRow("inner bottom-right") << QPoint(r - 1, b - 1) << innerLight;
    }

    void image10BorderIsSunkenOnEverySide()
    {
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);
        click("Option10");
        click("Option11");
        click("Command1");
        const QRect box = expected("Image10").box;
        // The colours are looked up by the table's box, so the widget must first be shown to lie
        // exactly there.
        QCOMPARE(onForm(*f, "Image10"), box);
        const QImage shot = screen();
        QCOMPARE(QColor(shot.pixel(box.topLeft() + at)), colour);
        // Inside the border the picture begins, whole: its corners lie on the border's inner edge.
        const QImage picture = testing::committedPicture(expected("Image10").picture);
        // Two pixels of border on each side account for the 4.
        QCOMPARE(picture.size(), box.size() - QSize(4, 4));
        QVERIFY(worstDifference(shot.copy(QRect(box.topLeft() + QPoint(2, 2), picture.size())), picture) <= kDecodeTolerance);
    }

    void backgroundUnderEverything()
    {
        const QImage background = testing::committedPicture(expected("Form1").picture);
        // Larger than the client area at the start, which is 1272 wide and 773 high, so its right
        // and bottom edges are cut off until the window grows.
        QCOMPARE(background.size(), QSize(1336, 775));
        const QImage shot = screen();
        // Between the frames and the boxes only the background shows; right of it, the default colour.
        QVERIFY(worstDifference(shot.copy(0, 162, 1272, 20), background.copy(0, 162, 1272, 20)) <= kDecodeTolerance);
        // Wider than the picture by 64 pixels: columns 1272 to 1335 now show the rest of it, and
        // from 1336 on nothing covers the form's own colour. A background that was stretched or
        // repeated would fail one of the two checks below.
        f->form()->resize(1400, 800);
        const QImage wide = screen();
        QCOMPARE(QColor(wide.pixel(1350, 300)), QColor(240, 240, 240));
        QVERIFY(worstDifference(wide.copy(1272, 300, 64, 10), background.copy(1272, 300, 64, 10)) <= kDecodeTolerance);
    }

    void stackingFirstInStoredOrderOnTop_data()
    {
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("onTop");
        // A point on the form where the boxes of the row overlap.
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
        // show() does not change the order among siblings, so what is on top follows from how the
        // window was built. Calling raise() here would defeat the test.
        for (const QString& name : shown)
            f->widget(name.toStdString())->show();
        const QImage shot = screen();
        QWidget* top = f->widget(onTop.toStdString());
        // The control drawn by itself, with nothing above it. The screenshot must show the same
        // colour at the same point, which is converted to the control's own coordinates.
        const QImage alone = top->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Checked first, as the lookup below would otherwise fall outside the image.
        QVERIFY(onForm(*f, onTop.toStdString()).contains(at));
        QCOMPARE(QColor(shot.pixel(at)), QColor(alone.pixel(top->mapFrom(f->form(), at))));
    }

    void captionsShownWhole_data()
    {
        QTest::addColumn<QString>("control");
        for (const auto& e : windowTable())
            if (e.cls == "Label" || e.cls == "OptionButton")
                QTest::newRow(qPrintable(e.name)) << e.name;
    }

    void captionsShownWhole()
    {
        QFETCH(QString, control);
        QWidget* w = f->widget(control.toStdString());
        CaptionBlock block;
        QRect room;
        if (auto* label = dynamic_cast<LabelWidget*>(w)) {
            block = label->captionBlock();
            room = label->captionRoom();
        } else {
            // Safe to assume without a check, because the rows hold nothing but labels and
            // options.
            auto* option = static_cast<OptionButton*>(w);
            block = option->captionBlock();
            room = option->captionRoom();
        }
        const QFontMetricsF fm(w->font());
        // Blanks at the end of a line may reach past the edge, as they show nothing; the words may
        // not.
        for (const QString& line : block.lines)
            QVERIFY2(fm.horizontalAdvance(line.trimmed()) <= room.width(), qPrintable(line));
        QVERIFY2(block.height() <= room.height(),
                 qPrintable(QString("%1 lines of %2 px in %3 px").arg(block.lines.size()).arg(block.lineStep).arg(room.height())));
        // Nothing of the caption is lost but the blanks at breaks and the line breaks.
        QString kept = block.lines.join(QString());
        // Blanks are taken out of both texts, because those at a break are dropped. A no-break
        // space is a different character and is not removed, so losing one would show.
        kept.remove(u' ');
        QString all = expected(control).caption;
        all.remove(u' ').remove(u'\r').remove(u'\n');
        QCOMPARE(kept, all);
    }

    void buttonAndFrameCaptionsFit_data()
    {
        QTest::addColumn<QString>("control");
        for (const auto& e : windowTable())
            if (e.cls == "CommandButton" || e.cls == "Frame")
                QTest::newRow(qPrintable(e.name)) << e.name;
    }

    void buttonAndFrameCaptionsFit()
    {
        QFETCH(QString, control);
        QWidget* w = f->widget(control.toStdString());
        const QFontMetrics fm(w->font());
        // A button keeps a few pixels of its face on either side of the caption.
        QVERIFY(fm.horizontalAdvance(expected(control).caption) <= w->width() - 12);
        // Leaves two pixels above and two below the line of text.
        QVERIFY(fm.height() <= w->height() - 4);
    }

    // Set in Liberation Serif at the box's pixel size, inside a one-pixel border, broken at blanks
    // and line breaks only, never at a no-break space. A change of face, size, inset or breaking
    // rule moves some line: the third of Label10 fills its 415 pixels to within half a pixel.
    void descriptionLinesAsTheBoxBreaksThem_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QStringList>("lines");
        // The last line keeps its leading blank. A blank at a wrapped line would have been
        // dropped, so this one follows a line break in the stored text.
        QTest::newRow("Label6") << 6 << QStringList{
            "Аверс: в нижней части диска - номинал \"25",
            "РУБЛЕЙ\", в центре - рельефное изображение",
            "Государственного герба Российской Федерации.",
            "Реверс: памятная монета из недрагоценного",
            "металла номиналом 25 рублей серии «XXII",
            "Олимпийские зимние игры и XI",
            "Паралимпийские зимние игры 2014 года в г.",
            "Сочи» – «Эмблема XXII Олимпийских зимних",
            "игр 2014 года в г. Сочи», выпущенная Банком",
            "России 21 февраля 2012 года. Технические",
            "характеристики: диаметр – 27,0 мм, монета",
            "изготовлена из медно-никелевого сплава, по",
            "окружности на аверсе - выступающий кант, гурт",
            "монеты рифлёный.",
            " Тираж: 1.000.000 шт",
        };
        // Hyphens give no place to break: "генерал-майор," moves down whole after "Кутайсов -",
        // although its first half is shorter than the word that moved.
        QTest::newRow("Label7") << 7 << QStringList{
            "Банк России выпустил целую серию памятных монет из",
            "недрагоценных металлов, посвящённую славной победе в",
            "Отечественной войне 1812 года.",
            "2 рубля: М.И. Кутузов - генерал-фельдмаршал, М.Б.",
            "Барклай-де-Толли - генерал-фельдмаршал, П.Х.",
            "Витгенштейн - генерал-фельдмаршал, П.И. Багратион -",
            "генерал от инфантерии, Д.С. Дохтуров - генерал от",
            "инфантерии, А.И. Остерман-Толстой - генерал от",
            "инфантерии, М.А. Милорадович - генерал от инфантерии,",
            "А.П. Ермолов - генерал от инфантерии, Л.Л. Беннигсен -",
            "генерал от кавалерии, А.П. Тормасов - генерал от",
            "кавалерии, Н.Н. Раевский - генерал от кавалерии, Д.В.",
            "Давыдов - генерал-лейтенант, А.И. Кутайсов -",
            "генерал-майор, Н.А. Дурова - штабс-ротмистр, Кожина",
            "Василиса - организатор партизанского движения,",
            "император Александр I, эмблема двухсотлетия победы в",
            "войне. 5 РУБЛЕЙ :",
            "Сражение под Смоленском, Бородинское сражение,",
            "Тарутинское сражение, сражение при Малоярославце,",
            "сражение под Вязьмой, сражение под Красным, сражение",
            "на Березине, сражение под Кульмом, сражение под",
            "Лейпцигом, взятие Парижа, двухсотлетие победы (арка).",
        };
        // The no-break spaces are written out as codes, since they look like blanks. "из", "стали"
        // and "с" are tied by them and stay on one line.
        QTest::newRow("Label10") << 10 << QStringList{
            "В 2011 году\u00A0Центральный банк РФ\u00A0начал",
            "чеканку серии монет, посвящённой Городам",
            "воинской славы. Серия относится к памятным",
            "монетам из недрагоценного металла. Все",
            "монеты этой серии номиналом 10 рублей",
            "изготовлены из\u00A0стали\u00A0с латунным",
            "гальваническим покрытием и по технологии,",
            "материалу, размерам и массе полностью",
            "аналогичны обычным монетам номиналом 10",
            "рублей, появившимся в обращении в 2009",
            "году.",
            "В настоящее время выпущено 30 монет.",
        };
    }

    void descriptionLinesAsTheBoxBreaksThem()
    {
        QFETCH(int, topic);
        QFETCH(QStringList, lines);
        const QString name = QString("Label%1").arg(topic);
        auto* label = f->as<LabelWidget>(name.toStdString());
        // A copy, so that trimming it leaves the label's own lines as they are.
        QStringList laidOut = label->captionBlock().lines;
        for (QString& line : laidOut)
            while (line.endsWith(u' '))
                line.chop(1);  // a blank before a line break shows nothing
        QCOMPARE(laidOut, lines);

        // Drawn: each line's ink where the face puts it, from the box's top-left inside the border.
        const testing::Expected& e = expected(name);
        label->show();
        const QImage shot = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect room = e.inside();
        const QFontMetricsF fm(label->font());
        // The height from the integer metrics, so that each line starts on a whole pixel; widths
        // come from the fractional metrics above.
        const int step = QFontMetrics(label->font()).height();
        // Stops at the first line that would not lie wholly in the room, because its ink would be
        // cut off. The bottom is the last row inside, so one is added to compare edges.
        for (int i = 0; i < lines.size() && room.top() + (i + 1) * step <= room.bottom() + 1; ++i) {
            const QRect band(room.left(), room.top() + i * step, room.width(), step);
            // Everything that differs from the back colour counts, including the faint edges of
            // smoothed letters. The row must store a back colour.
            const QRect ink = inkIn(shot, band, *e.back);
            // The box of the ink starts at the first letter, so leading blanks are removed here
            // and their width is added back through `lead`. For most lines that width is zero.
            const QString words = QString(lines[i]).remove(QRegularExpression("^ +"));
            const qreal lead = fm.horizontalAdvance(lines[i].left(lines[i].size() - words.size()));
            // The metrics measure from the baseline, so the rectangle is moved down by the ascent
            // from the top of the line.
            const QRectF face = fm.tightBoundingRect(words).translated(room.left() + lead, band.top() + fm.ascent());
            const QString where = QString("line %1: ink at %2,%3 to %4, the face's at %5,%6 to %7")
                                      .arg(i + 1).arg(ink.left()).arg(ink.top()).arg(ink.right() + 1)
                                      .arg(face.left()).arg(face.top()).arg(face.right());
            // Left and top must match to the pixel, which fixes the inset and the baseline. The
            // right edge gets 1.5 pixels, as small roundings add up along the line.
            QVERIFY2(ink.left() == qRound(face.left()) && ink.top() == qRound(face.top()) &&
                         std::abs(ink.right() + 1 - face.right()) <= 1.5,
                     qPrintable(where));
        }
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
        // No line may be cut off, and at most two lines' height may stay empty. With a line step
        // of 20 and a room of 300, a caption of 13 to 15 lines passes. A wrong size or width would
        // change the number of lines and soon leave this range.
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
        // Sets the options and calls the handler directly. Mouse events could let the event loop
        // run, and with it the idle layout whose absence is being tested.
        const auto showDescription = [&](Window& w) {
            static_cast<OptionButton*>(w.widget(topicOption))->setChecked(true);
            static_cast<OptionButton*>(w.widget("Option12"))->setChecked(true);
            runHandler(&catalogue::Command1_Click, w);
            return w.widget(label)->grab().toImage();
        };
        // A second window next to the fixture's own, so that it is new at this moment and no event
        // has been handled for it.
        std::unique_ptr<Window> early = buildWindow(catalogue::CatalogueProject);
        early->formWidget()->show();
        // Forces the first drawing without returning to the event loop.
        early->formWidget()->grab();
        const QImage before = showDescription(*early);
        // Destroyed first, so that the events handled next serve the fixture's window alone.
        early.reset();
        // Handles what is waiting, for a second at most, which gives the idle layout its turn.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1000);
        const QImage after = showDescription(*f->window);
        QCOMPARE(before, after);
        // Not a bare box of back colour and border: its text is drawn.
        QSet<QRgb> colours;
        // Back colour and border make two colours at most; smoothed letters bring more. Without
        // this, two equally empty boxes would compare as equal and the test would pass.
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                colours.insert(after.pixel(x, y));
        QVERIFY(colours.size() > 2);
    }
};

QTEST_MAIN(WindowTest)
#include "test_window.moc"
