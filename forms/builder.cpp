/*
 * Turns a project's description into a live window in one run of build(): the description is
 * checked, its pictures start decoding, records become widgets, and then the links between
 * controls are made. The steps share the window under construction, a map from names to widgets
 * and the pending pictures, so later steps rely on earlier ones. The finished controls go on
 * referring to the project's records after the builder is gone, so the project has to outlive the
 * window.
 */
#include "builder.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <map>
#include <optional>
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

int px(Twips t) { return t / kTwipsPerPixel; }
// Position and size are converted separately, each losing its own fraction of a pixel.
QRect pixels(const Place& p) { return QRect(px(p.left), px(p.top), px(p.width), px(p.height)); }

QColor colourOr(const std::optional<Colour>& stored, Colour classDefault)
{
    return toQColor(stored.value_or(classDefault));
}

QString captionOf(const ControlRecord& r) { return r.caption ? resolveText(*r.caption) : QString(); }

// Labels, frames and images stay out of the tab order even if their record stores a tab index.
bool takesFocus(ControlClass cls)
{
    return cls == ControlClass::OptionButton || cls == ControlClass::CommandButton || cls == ControlClass::TextBox;
}

}  // namespace

// Good for one build() only, which gives the window away at its end.
class WindowBuilder {
public:
    explicit WindowBuilder(const Project& project) : project_(project), window_(std::make_unique<Window>()) {}

    std::unique_ptr<Window> build()
    {
        const std::vector<std::string> problems = validate(project_.description);
        if (!problems.empty()) {
            std::string all = "the window description is unsound:";
            for (const auto& p : problems)
                all += "\n  " + p;
            throw std::logic_error(all);
        }
        // The pictures decode on worker threads while this thread makes the controls and lays
        // out the captions shown at start; the background, the largest, is waited for last.
        std::vector<std::string_view> pictures;
        for (const ControlRecord& r : project_.description)
            if (r.picture)
                pictures.push_back(*r.picture);
        // Has to exist before the records are walked: an image control takes its picture as it is
        // created.
        pictures_.emplace(pictures);
        prepareToolkit();
        // A container has to be stored before its contents, because its widget is looked up as
        // their parent.
        for (const ControlRecord& r : project_.description)
            create(r);
        stack();
        orderTabs();
        groupOptions();
        routeEvents();
        if (!project_.icon.empty())
            window_->formWidget()->setWindowIcon(embeddedIcon(project_.icon));
        layOutCaptions();
        // The form is taken to be the first record.
        const ControlRecord& form = project_.description.front();
        if (form.picture)
            formWidget()->setPicture(pictures_->take(*form.picture));
        return std::move(window_);
    }

private:
    QWidget* create(const ControlRecord& r)
    {
        QWidget* widget = r.cls == ControlClass::Form ? createForm(r) : createControl(r, widgetOf(r.container));
        widget->setFont(toQFont(r.font.value_or(kDefaultFont)));
        // Only a stored False hides a control; an absent setting leaves it to appear with its
        // parent.
        if (r.visible && *r.visible == False)
            widget->setVisible(false);
        // The control keeps a reference to the record, so r must be the description's own element,
        // not a copy.
        window_->controls_.push_back(std::make_unique<Control>(r, widget));
        byName_[r.name] = widget;
        return widget;
    }

    QWidget* createForm(const ControlRecord& r)
    {
        // Only the size of the form's place is used here, not its left and top.
        auto form = std::make_unique<FormWidget>(captionOf(r), pixels(r.place).size(), colourOr(r.backColor, kButtonFace));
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
            // Without a stored colour the button keeps the palette it was made with.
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
            QImage picture = pictures_->take(*r.picture);
            // The border adds to both sides: with a kBorder of 1, a 100 by 50 picture needs a box
            // of 102 by 52. Any other size is refused.
            const int frame = border ? 2 * ImageWidget::kBorder : 0;
            if (picture.size() + QSize(frame, frame) != pixels(r.place).size())
                throw std::logic_error(std::string(r.name) + ": the box is not its picture's size");
            w = new ImageWidget(parent, std::move(picture), border);
            break;
        }
        case ControlClass::TextBox:
            w = new TextBox(parent, r.text ? resolveText(*r.text) : QString(), colourOr(r.backColor, kWindowBackground),
                            colourOr(r.foreColor, kWindowText), r.locked.value_or(False) != False,
                            r.scrollBars.value_or(0) == 2 || r.scrollBars.value_or(0) == 3);
            break;
        // create() sends the form to createForm, so w is set when the geometry is applied below.
        case ControlClass::Form:
            break;
        }
        // Relative to the parent widget, so a control in a frame is placed from the frame's
        // corner.
        w->setGeometry(pixels(r.place));
        return w;
    }

    // Throws std::out_of_range for a name whose widget has not been created yet.
    QWidget* widgetOf(std::string_view name) const { return byName_.at(name); }
    FormWidget* formWidget() const { return static_cast<FormWidget*>(window_->formWidget()); }

    // The captions shown at start are laid out now, while the pictures decode; those of the
    // hidden labels one by one after the first frame, each before it is first shown.
    void layOutCaptions()
    {
        std::vector<QPointer<LabelWidget>> hidden;
        for (const ControlRecord& r : project_.description) {
            // isHidden() is the widget's own state: a label in a form not yet shown does not count
            // as hidden, whereas isVisible() would be false for all of them.
            QWidget* w = widgetOf(r.name);
            if (r.cls == ControlClass::OptionButton)
                static_cast<OptionButton*>(w)->captionBlock();
            else if (r.cls == ControlClass::Label && !w->isHidden())
                static_cast<LabelWidget*>(w)->captionBlock();
            else if (r.cls == ControlClass::Label)
                hidden.push_back(static_cast<LabelWidget*>(w));
        }
        // The list is captured by value, since the builder is gone by the time the first frame is
        // drawn.
        formWidget()->afterFirstFrame([hidden] { layOutInTurn(hidden, 0); });
    }

    // One label at a time, so that a click waits for one layout at most.
    static void layOutInTurn(const std::vector<QPointer<LabelWidget>>& labels, std::size_t next)
    {
        // Three labels take the calls 0, 1 and 2, and the call with 3 ends the chain; an empty
        // list ends at once.
        if (next == labels.size())
            return;
        // The pointer turns null if the label was destroyed while its turn was pending.
        if (labels[next])
            labels[next]->captionBlock();
        QTimer::singleShot(0, [labels, next] { layOutInTurn(labels, next + 1); });
    }

    // Within each container the control that comes first in stored order lies on top.
    void stack()
    {
        // Raised from last to first: of A, B and C in one frame, C is raised first and A last, so
        // A ends on top. raise() affects siblings only, so one pass serves all containers.
        for (auto it = project_.description.rbegin(); it != project_.description.rend(); ++it)
            if (it->cls != ControlClass::Form)
                widgetOf(it->name)->raise();
    }

    // An empty container name means the whole window. Records without a tab index are left out, so
    // the sort can read the index unchecked.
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
        formWidget()->setTabOrder(std::move(order));
    }

    // Options directly on the form make one group and those in each frame another. Every member
    // receives the whole list, itself included, in tab order.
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
            if (!control || control->cls() != ControlClass::CommandButton)
                throw std::logic_error("no command button " + std::string(binding.control) + " for a Click handler");
            auto* button = static_cast<CommandButton*>(control->widget());
            Handler handler = binding.handler;
            // The raw window pointer stays good when build() hands over ownership, as the object
            // itself does not move. Naming the button as context drops the connection when the
            // button is destroyed.
            QObject::connect(button, &QPushButton::clicked, button, [window, handler] { runHandler(handler, *window); });
        }
    }

    const Project& project_;
    std::unique_ptr<Window> window_;
    // The keys are views of the names in the project's records, not copies.
    std::map<std::string_view, QWidget*> byName_;
    // Empty until the description has passed validation, so no decoding starts for a refused one.
    std::optional<PictureDecodes> pictures_;
};

std::unique_ptr<Window> buildWindow(const Project& project) { return WindowBuilder(project).build(); }

}  // namespace forms
