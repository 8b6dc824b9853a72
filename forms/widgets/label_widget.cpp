/*
 * Paints a label as a filled box, an optional black outline and the caption, whose cached layout
 * is reused between repaints.
 */
#include "label_widget.h"

#include <QPainter>

namespace forms {

LabelWidget::LabelWidget(QWidget* parent, const QString& caption, QColor backColor, QColor foreColor, bool border)
    : QWidget(parent), caption_(caption), backColor_(backColor), foreColor_(foreColor), border_(border)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The border takes one pixel on each side: a 100-pixel-wide label has 98 for its caption.
QRect LabelWidget::captionRoom() const { return border_ ? rect().adjusted(1, 1, -1, -1) : rect(); }

void LabelWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Qt does not clear an opaque widget before painting, so this fill must cover the whole box.
    p.fillRect(rect(), backColor_);
    if (border_) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const QRect room = captionRoom();
    p.setPen(foreColor_);
    p.setFont(font());
    drawCaption(p, captionBlock(), room.topLeft(), room);
}

}  // namespace forms
