/*
 * Turns a project's stored records into live Qt widgets and wires them together. Once validation
 * finds no problems, each record becomes a widget, is wrapped in a Control held by the window, and
 * is entered in a map under its name. The later passes find widgets through that map, so they can
 * run only after the creation loop has finished. A check that fails throws, and the half-built
 * window is destroyed along with the builder.
 */
#include "builder.h"

#include <QWidget>
#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

#include "content.h"
#include "runtime.h"
#include "toolkit.h"
#include "validate.h"
#include "widgets/command_button.h"
#include "widgets/form_widget.h"
#include "widgets/frame_widget.h"
#include "widgets/image_widget.h"
#include "widgets/label_widget.h"
#include "widgets/option_button.h"
#include "widgets/text_box.h"

namespace forms {
namespace {

// Integer division drops the fraction of a pixel: 1440 twips give 96 pixels, 100 twips give 6.
int px(Twips t) { return t / kTwipsPerPixel; }
QRect pixels(const Place& p) { return QRect(px(p.left), px(p.top), px(p.width), px(p.height)); }

QColor colourOr(const std::optional<Colour>& stored, Colour classDefault)
{
    return toQColor(stored.value_or(classDefault));
}

QString captionOf(const ControlRecord& r) { return r.caption ? resolveText(*r.caption) : QString(); }

bool takesFocus(ControlClass cls)
{
    return cls == ControlClass::OptionButton || cls == ControlClass::CommandButton || cls == ControlClass::TextBox;
}

}  // namespace

// Good for one build, since build() moves the window out and leaves window_ empty. Each Control
// keeps a reference to its record, so the description's storage must outlive the window, not just
// the builder.
class WindowBuilder {
public:
    explicit WindowBuilder(const Project& project) : project_(project), window_(std::make_unique<Window>()) {}

    std::unique_ptr<Window> build()
    {
        // Problems are gathered into one message, one to a line, before any record becomes a
        // widget.
        const std::vector<std::string> problems = validate(project_.description);
        if (!problems.empty()) {
            std::string all = "the window description is unsound:";
            for (const auto& p : problems)
                all += "\n  " + p;
            throw std::logic_error(all);
        }
        prepareToolkit();
        for (const ControlRecord& r : project_.description)
            create(r);
        stack();
        orderTabs();
        groupOptions();
        routeEvents();
        if (!project_.icon.empty())
            window_->formWidget()->setWindowIcon(embeddedIcon(project_.icon));
        return std::move(window_);
    }

private:
    QWidget* create(const ControlRecord& r)
    {
        // The container is looked up by name among the widgets already built, so it must come
        // before its contents in stored order; otherwise at() throws std::out_of_range.
        QWidget* widget = r.cls == ControlClass::Form ? createForm(r) : createControl(r, widgetOf(r.container));
        widget->setFont(toQFont(r.font.value_or(kDefaultFont)));
        // Only a stored False hides the widget, and a widget hidden explicitly stays hidden when
        // its parent is shown. An absent setting leaves Qt's own visibility alone.
        if (r.visible && *r.visible == False)
            widget->setVisible(false);
        window_->controls_.push_back(std::make_unique<Control>(r, widget));
        byName_[r.name] = widget;
        return widget;
    }

    QWidget* createForm(const ControlRecord& r)
    {
        QImage picture = r.picture ? decodePicture(*r.picture) : QImage();
        auto form = std::make_unique<FormWidget>(captionOf(r), pixels(r.place).size(), std::move(picture),
                                                 colourOr(r.backColor, kButtonFace));
        // Taken before the move below, which empties form.
        QWidget* widget = form.get();
        window_->form_ = std::move(form);
        return widget;
    }

    QWidget* createControl(const ControlRecord& r, QWidget* parent)
    {
        QWidget* w = nullptr;
        const bool border = r.borderStyle.value_or(0) == 1;
        switch (r.cls) {
        case ControlClass::Frame:
            w = new FrameWidget(parent, captionOf(r), colourOr(r.backColor, kButtonFace), colourOr(r.foreColor, kButtonText));
            break;
        case ControlClass::OptionButton:
            w = new OptionButton(parent, captionOf(r), colourOr(r.backColor, kButtonFace), colourOr(r.foreColor, kButtonText));
            break;
        case ControlClass::CommandButton: {
            auto* button = new CommandButton(parent, captionOf(r));
            // Without a stored colour the button keeps the palette it was built with, where
            // frames, option buttons, labels and text boxes fall back to a fixed default.
            if (r.backColor) {
                QPalette pal = button->palette();
                pal.setColor(QPalette::Button, toQColor(*r.backColor));
                button->setPalette(pal);
            }
            w = button;
            break;
        }
        case ControlClass::Label:
            w = new LabelWidget(parent, captionOf(r), colourOr(r.backColor, kButtonFace), colourOr(r.foreColor, kButtonText), border);
            break;
        case ControlClass::Image: {
            QImage picture = decodePicture(*r.picture);
            // A border takes room on both sides, so it counts twice in each direction. The match
            // is exact in whole pixels: an unbordered picture 100 pixels wide accepts a stored
            // width from 1500 to 1514 twips.
            const int frame = border ? 2 * ImageWidget::kBorder : 0;
            if (picture.size() + QSize(frame, frame) != pixels(r.place).size())
                throw std::logic_error(std::string(r.name) + ": the box is not its picture's size");
            w = new ImageWidget(parent, std::move(picture), border);
            break;
        }
        case ControlClass::TextBox:
            // Any non-zero locked value counts as locked, and scroll bar settings 2 and 3 give the
            // same flag.
            w = new TextBox(parent, r.text ? resolveText(*r.text) : QString(), colourOr(r.backColor, kWindowBackground),
                            colourOr(r.foreColor, kWindowText), r.locked.value_or(False) != False,
                            r.scrollBars.value_or(0) == 2 || r.scrollBars.value_or(0) == 3);
            break;
        case ControlClass::Form:
            break;
        }
        w->setGeometry(pixels(r.place));
        return w;
    }

    QWidget* widgetOf(std::string_view name) const { return byName_.at(name); }

    // Within each container the control that comes first in stored order lies on top.
    void stack()
    {
        // Raising in reverse order leaves the first record raised last: for A, B, C the calls go
        // C, B, A and A ends on top. raise() moves a widget among its siblings only, so one pass
        // over all records serves every container.
        for (auto it = project_.description.rbegin(); it != project_.description.rend(); ++it)
            if (it->cls != ControlClass::Form)
                widgetOf(it->name)->raise();
    }

    // An empty container name selects from the whole window; otherwise only direct children of
    // that container count. A control without a tab index is left out, which is why the comparison
    // can dereference tabIndex unchecked. Equal indexes come out in no fixed order, as std::sort
    // is not stable.
    std::vector<const ControlRecord*> inTabOrder(std::string_view container = {}) const
    {
        std::vector<const ControlRecord*> order;
        for (const ControlRecord& r : project_.description)
            if (r.tabIndex && takesFocus(r.cls) && (container.empty() || r.container == container))
                order.push_back(&r);
        std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return *a->tabIndex < *b->tabIndex; });
        return order;
    }

    void orderTabs()
    {
        std::vector<QWidget*> order;
        for (const ControlRecord* r : inTabOrder())
            order.push_back(widgetOf(r->name));
        auto* form = static_cast<FormWidget*>(window_->formWidget());
        form->setTabOrder(std::move(order));
    }

    // Option buttons form one group per direct container, so those in a frame are independent of
    // those on the form around it. Each button receives the whole list, itself included, in tab
    // order.
    void groupOptions()
    {
        for (const ControlRecord& container : project_.description) {
            if (container.cls != ControlClass::Form && container.cls != ControlClass::Frame)
                continue;
            std::vector<OptionButton*> group;
            for (const ControlRecord* r : inTabOrder(container.name))
                if (r->cls == ControlClass::OptionButton)
                    group.push_back(static_cast<OptionButton*>(widgetOf(r->name)));
            for (OptionButton* option : group)
                option->setGroup(group);
        }
    }

    void routeEvents()
    {
        Window* window = window_.get();
        for (const EventBinding& binding : project_.events) {
            Control* control = window->find(binding.control);
            // A binding to an unknown name or another class stops the build. The check also makes
            // the cast below valid, as createControl builds a CommandButton for this class.
            if (!control || control->cls() != ControlClass::CommandButton)
                throw std::logic_error("no command button " + std::string(binding.control) + " for a Click handler");
            auto* button = static_cast<CommandButton*>(control->widget());
            Handler handler = binding.handler;
            // With the button as context object, the connection ends when the button is destroyed.
            // The captured window pointer stays valid after build() returns, because moving the
            // unique_ptr changes the owner and not the address.
            QObject::connect(button, &QPushButton::clicked, button, [window, handler] { runHandler(handler, *window); });
        }
    }

    const Project& project_;
    std::unique_ptr<Window> window_;
    std::map<std::string_view, QWidget*> byName_;
};

std::unique_ptr<Window> buildWindow(const Project& project) { return WindowBuilder(project).build(); }

}  // namespace forms
