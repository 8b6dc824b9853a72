#include "form_widget.h"

#include <QApplication>
#include <QPainter>
#include <QPaintEvent>
#include <QTimer>
#include <utility>

#include "focus_ring.h"

namespace forms {

FormWidget::FormWidget(const QString& caption, QSize clientSize, QColor backColor) : backColor_(backColor)
{
    setWindowTitle(caption);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(clientSize);
}

QWidget* FormWidget::firstInTabOrder() const { return nextInRing(tabOrder_, nullptr, true); }

void FormWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The back colour shows only where the window reaches past its picture.
    const QRegion beyond = QRegion(event->rect()) - QRegion(picture_.rect());
    for (const QRect& r : beyond)
        painter.fillRect(r, backColor_);
    painter.drawImage(QPoint(0, 0), picture_);
    // Posted from within the frame being painted, so it runs once that frame is out.
    if (afterFirstFrame_)
        QTimer::singleShot(0, this, std::exchange(afterFirstFrame_, nullptr));
}

void FormWidget::showEvent(QShowEvent* event)
{
    // The focus starts on the first control in tab order, not on the toolkit's first pick.
    if (!focusWidget())
        if (QWidget* first = firstInTabOrder())
            first->setFocus(Qt::OtherFocusReason);
    QWidget::showEvent(event);
}

bool FormWidget::focusNextPrevChild(bool next)
{
    QWidget* target = nextInRing(tabOrder_, QApplication::focusWidget(), next);
    if (!target)
        return false;
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

}  // namespace forms
