// The statements the handlers are made of. Each statement reaches its controls by name, holds
// their references only while it runs, tests every access, and raises PropertyAccessError on
// the first failure; what it still holds is released on the way out.
#pragma once

#include <string_view>

#include "forms/window.h"

namespace catalogue {

struct OptionValues {
    forms::TruthValue first;
    forms::TruthValue second;
};

// Reads Value of two option buttons, the first before the second; both references are
// released together at the statement's end.
OptionValues readOptionValues(forms::Window& form, std::string_view first, std::string_view second);

// Writes Visible of one box.
void setVisible(forms::Window& form, std::string_view box, forms::TruthValue visible);

// The comparison with True as the runtime makes it: True or False, as 16 bits.
constexpr forms::TruthValue isTrue(forms::TruthValue v) { return v == forms::True ? forms::True : forms::False; }

}  // namespace catalogue
