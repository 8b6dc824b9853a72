// A built window: the handlers reach each control through it by name.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "control.h"
#include "references.h"

class QWidget;

namespace forms {

class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The accessor: an owned reference to the named control, never empty. Naming a control
    // that the window does not hold is a programming error.
    ControlRef control(std::string_view name);

    // For the runtime and tests: the control of that name, or none.
    Control* find(std::string_view name) const;
    QWidget* widget(std::string_view name) const;
    QWidget* formWidget() const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

    // Makes the window's object of a control go away, as if its window object were destroyed.
    void destroyWidget(std::string_view name);

private:
    friend class WindowBuilder;
    std::vector<std::unique_ptr<Control>> controls_;
    std::unique_ptr<QWidget> form_;
};

}  // namespace forms
