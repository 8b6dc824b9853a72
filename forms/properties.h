// The property accesses the handlers make. Each returns a status and never throws.
#pragma once

#include <functional>

#include "control.h"
#include "status.h"

namespace forms {

// Value of an option button: True when it is set, False when not.
Status readValue(Control& option, TruthValue& value);
// Visible of a label, a picture box or a text box: True shows it, False hides it.
Status writeVisible(Control& box, TruthValue visible);

// Every access, counted from 1 since the hook was installed, as the hook sees it.
struct Access {
    int number;
    const Control& control;
    Member member;
};

// A test's hook, asked before every access; a failing status it returns fails that access
// without touching the control. Nothing is asked while no hook is installed.
using AccessHook = std::function<Status(const Access&)>;

class ScopedAccessHook {
public:
    explicit ScopedAccessHook(AccessHook hook);
    ~ScopedAccessHook();
    ScopedAccessHook(const ScopedAccessHook&) = delete;
    ScopedAccessHook& operator=(const ScopedAccessHook&) = delete;
};

// A hook that fails access number `number` with `status` and lets every other one through.
AccessHook failAccess(int number, Status status);

}  // namespace forms
