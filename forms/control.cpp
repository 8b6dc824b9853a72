/*
 * Ties a record to its widget through a QPointer, which Qt clears when the widget is destroyed.
 */
#include "control.h"

#include <QPointer>
#include <QWidget>

namespace forms {

struct Control::Guard {
    QPointer<QWidget> widget;
};

Control::Control(const ControlRecord& record, QWidget* widget)
    : record_(record), guard_(new Guard{widget})
{
}

Control::~Control() { delete guard_; }

QWidget* Control::widget() const { return guard_->widget.data(); }

}  // namespace forms
