/*
 * Turns a failed property access into an exception whose message names the control, the member,
 * the interface and the status. CheckObjStatus throws whatever status it is given, so callers must
 * test for failure first.
 */
#include "errors.h"

#include <cstdio>

namespace forms {
namespace {

std::string describe(Status status, std::string_view control, ControlClass interface, Member member)
{
    // Eight hex digits, the prefix and the terminator take 11 of the 16 bytes; a status of 5
    // prints as 0x00000005.
    char code[16];
    std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(status));
    return "PropertyAccessError: " + std::string(control) + "." + std::string(memberName(member)) + " (interface " +
           std::string(className(interface)) + ") failed with status " + code;
}

}  // namespace

std::string_view memberName(Member m)
{
    switch (m) {
    case Member::Value: return "Value";
    case Member::Visible: return "Visible";
    }
    return "?";
}

PropertyAccessError::PropertyAccessError(Status status, std::string_view control, ControlClass interface, Member member)
    : RuntimeError(describe(status, control, interface, member)),
      status_(status), control_(control), interface_(interface), member_(member)
{
}

void CheckObjStatus(Status status, const Control& control, ControlClass interface, Member member)
{
    throw PropertyAccessError(status, control.name(), interface, member);
}

}  // namespace forms
