// Builds a window from its description, as form builders do: first every control in stored
// order, then what refers across controls (stacking, tab order, option groups, event routing).
#pragma once

#include <memory>

#include "project.h"
#include "window.h"

namespace forms {

// A description with programming errors (see validate) is refused with std::logic_error.
std::unique_ptr<Window> buildWindow(const Project& project);

}  // namespace forms
