#include "form_widget.h"

#include <QApplication>
#include <QPainter>
#include <QPaintEvent>
#include <algorithm>

namespace forms {
namespace {

bool takesFocus(const QPointer<QWidget>& w) { return w && w->isVisible() && w->isEnabled(); }

}  // namespace

FormWidget::FormWidget(const QString& caption, QSize clientSize, QImage picture, QColor backColor)
    : picture_(std::move(picture)), backColor_(backColor)
{
    setWindowTitle(caption);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(clientSize);
}

QWidget* FormWidget::firstInTabOrder() const
{
    auto it = std::find_if(tabOrder_.begin(), tabOrder_.end(), takesFocus);
    return it == tabOrder_.end() ? nullptr : *it;
}

void FormWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), backColor_);
    painter.drawImage(QPoint(0, 0), picture_);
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
    const int n = int(tabOrder_.size());
    if (n == 0)
        return false;
    QWidget* current = QApplication::focusWidget();
    auto found = std::find_if(tabOrder_.begin(), tabOrder_.end(), [current](const auto& w) { return w == current; });
    int at = found == tabOrder_.end() ? (next ? -1 : n) : int(found - tabOrder_.begin());
    for (int step = 1; step <= n; ++step) {
        int i = ((at + (next ? step : -step)) % n + n) % n;
        if (takesFocus(tabOrder_[i])) {
            tabOrder_[i]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

}  // namespace forms
