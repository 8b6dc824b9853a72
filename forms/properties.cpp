/*
 * Carries out property reads and writes in a fixed order: ask the hook, check the control's class,
 * check that the widget still exists, then touch it. The first failure is returned at once, so a
 * failed read leaves the caller's value unchanged.
 */
#include "properties.h"

#include <QWidget>
#include <optional>

#include "widgets/option_button.h"

namespace forms {
namespace {

struct HookState {
    AccessHook hook;
    int count = 0;
};
std::optional<HookState> installed;

Status askHook(const Control& control, Member member)
{
    if (!installed) [[likely]]
        return kSucceeded;
    // The count rises before the hook is asked, so the first access is number 1 and failed
    // accesses count too.
    return installed->hook(Access{++installed->count, control, member});
}

bool isBox(ControlClass cls)
{
    return cls == ControlClass::Label || cls == ControlClass::Image || cls == ControlClass::TextBox;
}

}  // namespace

Status readValue(Control& option, TruthValue& value)
{
    if (Status s = askHook(option, Member::Value); failed(s))
        return s;
    if (option.cls() != ControlClass::OptionButton)
        return kNoSuchMember;
    auto* button = static_cast<OptionButton*>(option.widget());
    if (!button)
        return kControlGone;
    value = button->isChecked() ? True : False;
    return kSucceeded;
}

Status writeVisible(Control& box, TruthValue visible)
{
    if (Status s = askHook(box, Member::Visible); failed(s))
        return s;
    if (!isBox(box.cls()))
        return kNoSuchMember;
    QWidget* widget = box.widget();
    if (!widget)
        return kControlGone;
    widget->setVisible(visible != False);
    return kSucceeded;
}

// One hook is held at a time: a new one replaces the last and restarts the count, and the
// destructor restores nothing.
ScopedAccessHook::ScopedAccessHook(AccessHook hook) { installed = HookState{std::move(hook), 0}; }

ScopedAccessHook::~ScopedAccessHook() { installed.reset(); }

AccessHook failAccess(int number, Status status)
{
    return [number, status](const Access& a) { return a.number == number ? status : kSucceeded; };
}

}  // namespace forms
