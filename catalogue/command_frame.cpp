/*
 * Reads option values and writes visibility for controls found by name. Each access yields a
 * status that is tested at once, and a failed one goes to CheckObjStatus with the control, its
 * class and the member.
 */
#include "command_frame.h"

#include "forms/errors.h"
#include "forms/properties.h"

namespace catalogue {

using namespace forms;

OptionValues readOptionValues(Window& form, std::string_view first, std::string_view second)
{
    ControlRef firstRef;
    ControlRef secondRef;
    OptionValues values{False, False};

    Control& a = SetObjRef(firstRef, form.control(first));
    if (Status s = readValue(a, values.first); failed(s))
        CheckObjStatus(s, a, ControlClass::OptionButton, Member::Value);

    Control& b = SetObjRef(secondRef, form.control(second));
    if (Status s = readValue(b, values.second); failed(s))
        CheckObjStatus(s, b, ControlClass::OptionButton, Member::Value);

    FreeObjRefList(firstRef, secondRef);
    return values;
}

void setVisible(Window& form, std::string_view box, TruthValue visible)
{
    ControlRef ref;
    Control& control = SetObjRef(ref, form.control(box));
    // The class is asked of the control because callers pass Labels, Images and the TextBox Text1
    // alike.
    if (Status s = writeVisible(control, visible); failed(s))
        CheckObjStatus(s, control, control.cls(), Member::Visible);
    FreeObjRef(ref);
}

}  // namespace catalogue
