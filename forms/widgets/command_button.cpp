#include "command_button.h"

namespace forms {

CommandButton::CommandButton(QWidget* parent, const QString& caption) : QPushButton(caption, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Enter presses the button that has the focus; the window has no default button.
    setAutoDefault(true);
    setDefault(false);
}

}  // namespace forms
