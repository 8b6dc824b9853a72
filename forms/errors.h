// Run-time errors of the runtime. The program traps none; the runtime handles them.
#pragma once

#include <stdexcept>
#include <string>

#include "control.h"
#include "status.h"

namespace forms {

class RuntimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A property read or write that reported failure.
class PropertyAccessError : public RuntimeError {
public:
    PropertyAccessError(Status status, std::string_view control, ControlClass interface, Member member);

    Status status() const { return status_; }
    const std::string& control() const { return control_; }
    // The interface of the control's class through which the member was reached.
    ControlClass interface() const { return interface_; }
    Member member() const { return member_; }

private:
    Status status_;
    std::string control_;
    ControlClass interface_;
    Member member_;
};

// Called with a failing status only: raises PropertyAccessError.
[[noreturn]] void CheckObjStatus(Status status, const Control& control, ControlClass interface, Member member);

}  // namespace forms
