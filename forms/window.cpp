/*
 * Finds controls by a linear scan over their names. The widget lookup and the throwing accessor
 * both go through that scan and differ in how they answer a miss: null for the one, an exception
 * for the other.
 */
#include "window.h"

#include <QWidget>
#include <stdexcept>
#include <string>

namespace forms {

Window::Window() = default;

Window::~Window()
{
    // The widgets go first; the controls then see their window objects gone.
    form_.reset();
}

Control* Window::find(std::string_view name) const
{
    for (const auto& c : controls_)
        if (c->name() == name)
            return c.get();
    return nullptr;
}

ControlRef Window::control(std::string_view name)
{
    Control* c = find(name);
    if (!c)
        throw std::logic_error("the window holds no control named " + std::string(name));
    return ControlRef(*c);
}

QWidget* Window::widget(std::string_view name) const
{
    Control* c = find(name);
    return c ? c->widget() : nullptr;
}

QWidget* Window::formWidget() const { return form_.get(); }

void Window::destroyWidget(std::string_view name)
{
    // The form stays out of reach here because form_ owns it: deleting it would leave that pointer
    // dangling for the destructor.
    if (QWidget* w = widget(name); w && w != form_.get())
        delete w;
}

}  // namespace forms
