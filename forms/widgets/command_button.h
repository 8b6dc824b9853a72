// A command button: its Click is what the runtime routes to a handler.
#pragma once

#include <QPushButton>

namespace forms {

class CommandButton : public QPushButton {
public:
    CommandButton(QWidget* parent, const QString& caption);
};

}  // namespace forms
