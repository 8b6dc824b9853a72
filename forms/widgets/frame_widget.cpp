/*
 * Paints a frame in layers: back colour, grey and white border lines, then the caption over a gap
 * in the top border.
 */
#include "frame_widget.h"

#include <QPainter>

namespace forms {
namespace {
constexpr int kCaptionIndent = 8;
constexpr int kCaptionPadding = 2;
}

FrameWidget::FrameWidget(QWidget* parent, const QString& caption, QColor backColor, QColor foreColor)
    : QWidget(parent), caption_(caption), backColor_(backColor), foreColor_(foreColor)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FrameWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), backColor_);
    const QFontMetrics fm(font());
    // The border runs through the middle of the caption's line.
    const int top = fm.height() / 2;
    // drawRect reaches one pixel past its rectangle at the right and bottom. In a 100-pixel-wide
    // frame the grey line ends at x = 98 and the white one at 99.
    const QRect box = rect().adjusted(0, top, -1, -1);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setPen(QColor(255, 255, 255));
    p.drawRect(box.adjusted(1, 1, 0, 0));
    if (caption_.isEmpty())
        return;
    const int width = fm.horizontalAdvance(caption_);
    const QRect captionRect(kCaptionIndent, 0, width + 2 * kCaptionPadding, fm.height());
    // Clears the border behind the caption, so it must come after the border and before the text.
    p.fillRect(captionRect, backColor_);
    p.setPen(foreColor_);
    p.drawText(QPoint(kCaptionIndent + kCaptionPadding, fm.ascent()), caption_);
}

}  // namespace forms
