#include "caption_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include "../text_layout.h"

namespace forms {

CaptionBlock layOutCaption(const QString& text, const QFont& font, int width)
{
    CaptionBlock block;
    // QFontMetrics::height() is the line step: the toolkit's own leading would cost the
    // tallest boxes their last line.
    block.lineStep = QFontMetrics(font).height();
    for (const Span& p : paragraphsOf(text)) {
        const QString paragraph = text.mid(p.start, p.length);
        // One unbroken line holds the whole paragraph's shaping; lines are cut out of it.
        QTextLayout shaped(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        shaped.setTextOption(option);
        shaped.beginLayout();
        QTextLine whole = shaped.createLine();
        if (whole.isValid())
            whole.setLineWidth(1e7);
        shaped.endLayout();
        const auto x = [&](qsizetype i) { return whole.isValid() ? whole.cursorToX(int(i)) : 0.0; };
        const SpanWidth measure = [&](qsizetype from, qsizetype to) { return x(to) - x(from); };
        for (const Span& line : breakParagraph(paragraph, measure, width)) {
            block.lines.append(paragraph.mid(line.start, line.length));
            block.glyphs.push_back(line.length ? shaped.glyphRuns(int(line.start), int(line.length)) : QList<QGlyphRun>());
            block.shapedLeft.push_back(x(line.start));
        }
    }
    return block;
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
    int y = origin.y();
    for (std::size_t i = 0; i < block.glyphs.size(); ++i) {
        if (y > clip.bottom())
            break;
        // Glyph runs are placed from the paragraph's baseline origin: shift each line to the box.
        for (const QGlyphRun& run : block.glyphs[i])
            painter.drawGlyphRun(QPointF(origin.x() - block.shapedLeft[i], y), run);
        y += block.lineStep;
    }
    painter.restore();
}

}  // namespace forms
