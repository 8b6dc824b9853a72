// Control references held by a handler for the length of one statement.
#pragma once

#include "control.h"

namespace forms {

// An owned reference to a control, or empty. Releasing happens at the latest when it goes
// out of scope, so a run-time error leaving a statement releases what the statement held.
class ControlRef {
public:
    ControlRef() = default;
    explicit ControlRef(Control& control);
    ControlRef(ControlRef&& other) noexcept;
    ControlRef& operator=(ControlRef&& other) noexcept;
    ControlRef(const ControlRef&) = delete;
    ControlRef& operator=(const ControlRef&) = delete;
    ~ControlRef() { release(); }

    bool empty() const { return control_ == nullptr; }
    Control& operator*() const { return *control_; }
    Control* operator->() const { return control_; }
    void release();

private:
    Control* control_ = nullptr;
};

// Stores a reference in a statement's empty temporary and hands it back for the statement's use.
Control& SetObjRef(ControlRef& temporary, ControlRef&& reference);
// Releases the reference held in a temporary and leaves it empty; an empty temporary is skipped.
void FreeObjRef(ControlRef& temporary);
// The two temporaries of a statement that uses two controls, released together.
void FreeObjRefList(ControlRef& first, ControlRef& second);

// References taken and not yet released, over the whole program.
int liveReferences();

}  // namespace forms
