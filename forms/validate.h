// Checks a window description for programming errors before anything is built.
#pragma once

#include <string>
#include <vector>

#include "record.h"

namespace forms {

// Every problem found, one readable line each; empty when the description is sound.
std::vector<std::string> validate(Description description);

}  // namespace forms
