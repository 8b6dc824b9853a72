/*
 * Predicts, for one user action at a time, what the catalogue window does. apply first updates
 * focus, topic and view, then commandOf turns the action into a command, and run plays that
 * command out as a sequence of property accesses recorded in an Outcome. The boxes and the
 * glossary change inside run one access at a time, so a failure midway leaves the earlier changes
 * in place. Destroyed controls collect in gone, which bars them from focus and clicks and makes a
 * later access to them fail. Once ended is set, apply returns an empty Outcome and changes
 * nothing.
 */
#include "window_model.h"

#include <algorithm>
#include <stdexcept>

namespace model {
namespace {

// Zero means "not a numbered option": a wrong prefix, a bare "Option" or a non-digit in the tail
// all give it. "Option12" gives 1, then 1 * 10 + 2 = 12.
int optionNumber(const std::string& name)
{
    if (name.rfind("Option", 0) != 0 || name.size() == 6)
        return 0;
    int n = 0;
    for (size_t i = 6; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9')
            return 0;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

// Gives the class reported with a failed access to a member other than Value. Names outside Text1
// and the Image prefix fall through to Label, so a new kind of control needs its own case here.
forms::ControlClass boxClass(const std::string& name)
{
    if (name == "Text1")
        return forms::ControlClass::TextBox;
    return name.rfind("Image", 0) == 0 ? forms::ControlClass::Image : forms::ControlClass::Label;
}

}  // namespace

// Even steps are labels and odd ones images, two steps to a topic: step 0 is Label1, step 1 is
// Image1 and step 19 is Image10.
std::string boxName(int step)
{
    return (step % 2 == 0 ? "Label" : "Image") + std::to_string(step / 2 + 1);
}

// The upper bound keeps Option11 and Option12 out, because those two choose the view and form a
// group of their own.
bool isTopicOption(const std::string& name)
{
    const int n = optionNumber(name);
    return n >= 1 && n <= 10;
}
bool isViewOption(const std::string& name) { return name == "Option11" || name == "Option12"; }
bool isOption(const std::string& name) { return isTopicOption(name) || isViewOption(name); }
bool isCommandButton(const std::string& name)
{
    return name == "Command1" || name == "Command2" || name == "Command3" || name == "Cmdтермины";
}

// The member initialisers have run before this body, so glossary is false and gone is empty when
// takesFocus is asked. Text1 is therefore passed over even if it stands first, and a list that is
// empty or holds nothing else throws.
WindowModel::WindowModel(std::vector<std::string> tabOrder) : tabOrder_(std::move(tabOrder))
{
    auto first = std::find_if(tabOrder_.begin(), tabOrder_.end(), [this](const std::string& c) { return takesFocus(c); });
    if (first == tabOrder_.end())
        throw std::logic_error("nothing in the tab order takes the focus");
    focus = *first;
}

// Text1 joins the tab order only while the glossary is shown. Other names are accepted without
// checking that they are in tabOrder_, so callers pass names taken from it.
bool WindowModel::takesFocus(const std::string& control) const
{
    if (gone.count(control))
        return false;
    return control != "Text1" || glossary;
}

// Destruction is tested first because the shown and glossary flags are not reset when a control is
// destroyed. Names that are neither Text1 nor a box count as visible.
bool WindowModel::clickable(const std::string& control) const
{
    if (gone.count(control))
        return false;
    if (control == "Text1")
        return glossary;
    for (int s = 0; s < kBoxes; ++s)
        if (control == boxName(s))
            return shown[s];
    return true;
}

// Walks the tab order in a ring, skipping controls that cannot take the focus. The last try, k ==
// n, comes back to the starting control, so a lone focusable control keeps the focus.
std::string WindowModel::stepped(const std::string& from, int direction) const
{
    const int n = int(tabOrder_.size());
    const int at = int(std::find(tabOrder_.begin(), tabOrder_.end(), from) - tabOrder_.begin());
    for (int k = 1; k <= n; ++k) {
        // The remainder of a negative number is negative in C++, hence the second addition: going
        // back from index 0 of 5 gives (-1 % 5 + 5) % 5 = 4.
        const std::string& c = tabOrder_[((at + direction * k) % n + n) % n];
        if (takesFocus(c))
            return c;
    }
    return from;
}

// The caller must pass an option. Topic options and view options form separate rings, each in tab
// order, so the arrows cannot leave the group they started in.
std::string WindowModel::steppedInGroup(const std::string& from, int direction) const
{
    std::vector<std::string> group;
    for (const std::string& c : tabOrder_)
        if (isOption(c) && isTopicOption(c) == isTopicOption(from))
            group.push_back(c);
    const int n = int(group.size());
    const int at = int(std::find(group.begin(), group.end(), from) - group.begin());
    // Stops before k == n, which would be the starting option itself; when no other member can
    // take the focus, the final return keeps it there.
    for (int k = 1; k < n; ++k) {
        const std::string& c = group[((at + direction * k) % n + n) % n];
        if (takesFocus(c))
            return c;
    }
    return from;
}

// Expects a name that isOption accepts: anything that is neither a topic option nor Option12
// selects the picture view.
void WindowModel::setOption(const std::string& option)
{
    if (isTopicOption(option))
        topic = optionNumber(option);
    else
        view = option == "Option12" ? View::Description : View::Picture;
}

// Reads the focus for a key press and the target for a left click. Right clicks and other keys
// leave button empty and give None, as does a press while an option has the focus. Neither ended
// nor gone is looked at here.
Command WindowModel::commandOf(const Action& a) const
{
    std::string button;
    if (a.kind == Action::Click)
        button = a.target;
    else if (a.kind == Action::Press && (a.key == Key::Space || a.key == Key::Return || a.key == Key::Enter))
        button = focus;
    if (button == "Command1")
        return Command::Show;
    if (button == "Command2")
        return Command::Clear;
    if (button == "Cmdтермины")
        return Command::Glossary;
    if (button == "Command3")
        return Command::Exit;
    return Command::None;
}

int WindowModel::accessesOf(Command command) const
{
    switch (command) {
    // Show reads two options in each of its 20 steps, which makes 40. One step at most matches
    // both topic and view and adds a Visible access: topic 3 with Description matches step 4
    // alone, giving 41.
    case Command::Show: return 40 + (topic != 0 && view != View::None ? 1 : 0);
    case Command::Clear: return kBoxes;
    case Command::Glossary: return 1;
    case Command::None:
    case Command::Exit: return 0;
    }
    return 0;
}

// Keys can be pressed at any time, while a control can be destroyed only once.
bool WindowModel::possible(const Action& a) const
{
    switch (a.kind) {
    case Action::Click:
    case Action::RightClick: return clickable(a.target);
    case Action::Press: return true;
    case Action::Destroy: return !gone.count(a.target);
    }
    return false;
}

Outcome WindowModel::apply(const Action& a)
{
    Outcome out;
    if (ended)
        return out;
    switch (a.kind) {
    // Returns before any command is worked out and leaves the focus where it was, even on the
    // destroyed control; a later Tab steps on from that place.
    case Action::Destroy:
        gone.insert(a.target);
        return out;
    case Action::Click:
        // The option is set before run, so the state is up to date when a command reads it.
        // Clicking a box or a frame moves no focus.
        if (isOption(a.target)) {
            setOption(a.target);
            focus = a.target;
        } else if (isCommandButton(a.target) || a.target == "Text1") {
            focus = a.target;
        }
        break;
    case Action::RightClick:
        // The press gives the focus, as any mouse button does; only the left one clicks.
        if (isOption(a.target) || isCommandButton(a.target) || a.target == "Text1")
            focus = a.target;
        break;
    case Action::Press:
        switch (a.key) {
        case Key::Tab: focus = stepped(focus, +1); break;
        case Key::Backtab: focus = stepped(focus, -1); break;
        case Key::Space:
            if (isOption(focus))
                setOption(focus);
            break;
        case Key::Left:
        case Key::Up:
        case Key::Right:
        // Right and Down go forward, Left and Up back. In an option group the arrow also selects
        // the option it reaches, while with the focus in Text1 nothing changes here.
        case Key::Down: {
            const int direction = a.key == Key::Right || a.key == Key::Down ? +1 : -1;
            if (isOption(focus)) {
                focus = steppedInGroup(focus, direction);
                setOption(focus);
            } else if (isCommandButton(focus)) {
                // A push button hands the arrows to the tab order.
                focus = stepped(focus, direction);
            }
            break;
        }
        default: break;
        }
        break;
    }
    // The focus may just have moved, but Tab and the arrows are not among the keys commandOf acts
    // on, so arriving at a button does not press it.
    run(commandOf(a), a, out);
    return out;
}

void WindowModel::run(Command command, const Action& cause, Outcome& out)
{
    out.command = command;
    // Returns true when the command may go on. The access is recorded before its status is known,
    // which is why a failing one ends the list and why failAt counts from one. A status set
    // through failAt takes precedence over a destroyed control.
    auto access = [&](const std::string& control, forms::Member member) {
        out.accesses.push_back({control, member});
        forms::Status status = forms::kSucceeded;
        if (int(out.accesses.size()) == cause.failAt)
            status = cause.failStatus;
        else if (gone.count(control))
            status = forms::kControlGone;
        if (!forms::failed(status))
            return true;
        // Value is read from options only, so it implies their class; the other accesses go to
        // boxes or Text1, which boxClass tells apart by name.
        const auto interface = member == forms::Member::Value ? forms::ControlClass::OptionButton : boxClass(control);
        out.error = Error{status, control, interface, member};
        out.end = Outcome::End::NonZero;
        ended = true;
        return false;
    };

    switch (command) {
    case Command::None: break;
    case Command::Show:
        // Both options are read at every step, even when the first already rules the step out,
        // since the recorded order is part of the prediction. A matching step shows its box and
        // hides none, so boxes from earlier commands stay until Clear.
        for (int step = 0; step < kBoxes; ++step) {
            const int n = step / 2 + 1;
            const bool description = step % 2 == 0;
            if (!access("Option" + std::to_string(n), forms::Member::Value))
                return;
            if (!access(description ? "Option12" : "Option11", forms::Member::Value))
                return;
            if (topic == n && view == (description ? View::Description : View::Picture)) {
                if (!access(boxName(step), forms::Member::Visible))
                    return;
                shown[step] = true;
            }
        }
        break;
    case Command::Clear:
        for (int step = 0; step < kBoxes; ++step) {
            if (!access(boxName(step), forms::Member::Visible))
                return;
            // Set only after the access succeeded: if the sixth access fails, steps 0 to 4 are
            // hidden and the rest keep their state.
            shown[step] = false;
        }
        break;
    case Command::Glossary:
        if (access("Text1", forms::Member::Visible))
            glossary = true;
        break;
    // Touches no property, so neither failAt nor a destroyed control can turn this end into an
    // error.
    case Command::Exit:
        out.end = Outcome::End::Zero;
        ended = true;
        break;
    }
}

}  // namespace model
