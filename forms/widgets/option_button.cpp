/*
 * Draws an option button from the style's round marker and a caption laid out by the shared
 * caption code, and lets the arrow keys move the choice. The marker's size fixes where the caption
 * starts and so the width its lines break at. Checking and mouse clicks are left to
 * QAbstractButton.
 */
#include "option_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "focus_ring.h"

namespace forms {
namespace {
constexpr int kMarkerLeft = 1;
constexpr int kMarkerGap = 4;
}

OptionButton::OptionButton(QWidget* parent, const QString& caption, QColor backColor, QColor foreColor)
    : QAbstractButton(parent), backColor_(backColor), foreColor_(foreColor), caption_(caption)
{
    setText(caption);
    setCheckable(true);
    // Qt unchecks the other auto-exclusive buttons of the same parent, so the parent widget
    // defines the group that excludes itself.
    setAutoExclusive(true);
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Window);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int OptionButton::markerSize() const { return style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this); }

QRect OptionButton::captionRoom() const
{
    const int left = kMarkerLeft + markerSize() + kMarkerGap;
    // With a 14-pixel marker, left is 19 and a 120-pixel box leaves 101. The minimum of 1 keeps
    // the width positive in a very narrow box.
    return QRect(left, 0, std::max(1, width() - left), height());
}

void OptionButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), backColor_);

    QStyleOptionButton marker;
    marker.initFrom(this);
    const int size = markerSize();
    marker.rect = QRect(kMarkerLeft, (height() - size) / 2, size, size);
    marker.state |= isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (isDown())
        marker.state |= QStyle::State_Sunken;
    // initFrom copies the focus state; it is cleared because the focus is shown round the caption
    // instead.
    marker.state &= ~QStyle::State_HasFocus;
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &marker, &p, this);

    const QRect room = captionRoom();
    const CaptionBlock& block = captionBlock();
    // Negative when the caption is taller than the box: height 30 and a block of 39 give -4. The
    // caption is then drawn from 0, so its first line stays visible.
    const int top = (height() - block.height()) / 2;
    p.setPen(foreColor_);
    p.setFont(font());
    drawCaption(p, block, QPoint(room.left(), std::max(0, top)), rect());

    if (hasFocus()) {
        int widest = 0;
        for (const QString& line : block.lines)
            widest = std::max(widest, fontMetrics().horizontalAdvance(line));
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = QRect(room.left() - 1, std::max(0, top) - 1, widest + 2, std::min(height(), block.height() + 2));
        focus.backgroundColor = backColor_;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

void OptionButton::keyPressEvent(QKeyEvent* event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right: step = 1; break;
    case Qt::Key_Up:
    case Qt::Key_Left: step = -1; break;
    default:
        QAbstractButton::keyPressEvent(event);
        return;
    }
    // An arrow moves to the next option of the group in tab order, round the end, and sets it.
    OptionButton* next = nextInRing(group_, this, step > 0);
    // The ring search returns this button when no other one is usable, and null when none is.
    if (next && next != this) {
        next->setFocus(Qt::TabFocusReason);
        // Emits toggled but not clicked, so code connected to clicked does not run for an arrow
        // key.
        next->setChecked(true);
    }
}

}  // namespace forms
