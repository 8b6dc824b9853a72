// One built control as the handlers see it: a name, a class and a window object behind it.
#pragma once

#include <string_view>

#include "record.h"

class QWidget;

namespace forms {

class Control {
public:
    Control(const ControlRecord& record, QWidget* widget);
    ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    std::string_view name() const { return record_.name; }
    ControlClass cls() const { return record_.cls; }
    const ControlRecord& record() const { return record_; }

    // Empty once the window object has been destroyed.
    QWidget* widget() const;

private:
    const ControlRecord& record_;
    struct Guard;
    Guard* guard_;
};

}  // namespace forms
