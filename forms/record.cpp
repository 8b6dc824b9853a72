/*
 * Gives each control class its name as text, as used in error messages; a value outside the
 * enumeration yields "?" instead of failing.
 */
#include "record.h"

namespace forms {

std::string_view className(ControlClass cls)
{
    switch (cls) {
    case ControlClass::Form: return "Form";
    case ControlClass::Frame: return "Frame";
    case ControlClass::OptionButton: return "OptionButton";
    case ControlClass::CommandButton: return "CommandButton";
    case ControlClass::Label: return "Label";
    case ControlClass::Image: return "Image";
    case ControlClass::TextBox: return "TextBox";
    }
    return "?";
}

}  // namespace forms
