// What a program hands to the runtime: its one window's description and its event handlers.
#pragma once

#include <span>
#include <string_view>

#include "record.h"

namespace forms {

class Window;
using Handler = void (*)(Window& form);

enum class Event { Click };

struct EventBinding {
    std::string_view control;
    Event event;
    Handler handler;
};

struct Project {
    Description description;
    std::span<const EventBinding> events;
    std::string_view icon;   // resource path of the program's icon; empty for none
};

}  // namespace forms
