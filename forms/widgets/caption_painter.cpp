#include "caption_painter.h"

#include <QFontMetrics>
#include <QPainter>

#include "../text_layout.h"

namespace forms {

CaptionBlock layOutCaption(const QString& text, const QFont& font, int width)
{
    // QFontMetrics::height() is the line step: the toolkit's own leading would cost the
    // tallest boxes their last line.
    return {layOutText(text, QFontMetricsF(font), width), QFontMetrics(font).height()};
}

const CaptionBlock& CaptionCache::block(const QFont& font, int width) const
{
    const QString key = font.key();
    if (width != width_ || key != fontKey_) {
        block_ = layOutCaption(text_, font, width);
        width_ = width;
        fontKey_ = key;
    }
    return block_;
}

void drawCaption(QPainter& painter, const CaptionBlock& block, QPoint origin, const QRect& clip)
{
    painter.save();
    painter.setClipRect(clip);
    const int ascent = painter.fontMetrics().ascent();
    int y = origin.y();
    for (const QString& line : block.lines) {
        if (y >= clip.bottom() + 1)
            break;
        painter.drawText(QPoint(origin.x(), y + ascent), line);
        y += block.lineStep;
    }
    painter.restore();
}

}  // namespace forms
