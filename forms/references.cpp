/*
 * Counts the control references currently held, so that a leaked one shows up in the total.
 * Construction from a control adds one and releasing a held reference takes one off, while a move
 * passes the reference on and leaves the count alone.
 */
#include "references.h"

#include <cassert>
#include <utility>

namespace forms {
namespace {
int live = 0;
}

ControlRef::ControlRef(Control& control) : control_(&control) { ++live; }

ControlRef::ControlRef(ControlRef&& other) noexcept : control_(std::exchange(other.control_, nullptr)) {}

ControlRef& ControlRef::operator=(ControlRef&& other) noexcept
{
    // Without this test, moving a reference onto itself would release it and leave it empty.
    if (this != &other) {
        release();
        control_ = std::exchange(other.control_, nullptr);
    }
    return *this;
}

void ControlRef::release()
{
    if (control_) {
        control_ = nullptr;
        --live;
    }
}

Control& SetObjRef(ControlRef& temporary, ControlRef&& reference)
{
    assert(temporary.empty() && !reference.empty());
    temporary = std::move(reference);
    return *temporary;
}

void FreeObjRef(ControlRef& temporary) { temporary.release(); }

void FreeObjRefList(ControlRef& first, ControlRef& second)
{
    first.release();
    second.release();
}

int liveReferences() { return live; }

}  // namespace forms
