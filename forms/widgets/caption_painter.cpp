#include "caption_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

#include "../text_layout.h"

namespace forms {

namespace {

// A paragraph shaped on one unbroken line: where each character starts on it, and its glyphs.
// Where characters and glyphs pair one to one (no ligature, no character drawn in two glyphs),
// one pass over the glyphs gives every position and a line's glyphs are cut out of the
// paragraph's; otherwise each position and each line's glyphs are asked of the shaped line.
class ShapedParagraph {
public:
    ShapedParagraph(const QString& paragraph, const QFont& font) : layout_(paragraph, font)
    {
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout_.setTextOption(option);
        layout_.beginLayout();
        line_ = layout_.createLine();
        if (line_.isValid())
            line_.setLineWidth(1e7);
        layout_.endLayout();
        if (!line_.isValid())
            return;
        runs_ = line_.glyphRuns();
        const qsizetype n = paragraph.size();
        for (const QGlyphRun& run : runs_)
            for (const QPointF& at : run.positions())
                if (x_.empty() || at.x() >= x_.back())
                    x_.push_back(at.x());
        if (qsizetype(x_.size()) != n || glyphCount() != n) {
            x_.clear();
            for (qsizetype i = 0; i < n; ++i)
                x_.push_back(line_.cursorToX(int(i)));
            oneToOne_ = false;
        }
        x_.push_back(line_.cursorToX(int(n)));
    }

    qreal x(qsizetype i) const { return line_.isValid() ? x_[std::size_t(i)] : 0.0; }

    QList<QGlyphRun> glyphs(qsizetype start, qsizetype length) const
    {
        if (!length)
            return {};
        if (!oneToOne_)
            return layout_.glyphRuns(int(start), int(length));
        QList<QGlyphRun> cut;
        qsizetype first = 0;
        for (const QGlyphRun& run : runs_) {
            const qsizetype count = run.glyphIndexes().size();
            const qsizetype from = std::max(start, first), to = std::min(start + length, first + count);
            if (from < to) {
                const auto indexes = run.glyphIndexes().mid(from - first, to - from);
                const auto positions = run.positions().mid(from - first, to - from);
                // One run per face, as the shaped line gives a stretch of it.
                if (!cut.isEmpty() && cut.last().rawFont() == run.rawFont()) {
                    cut.last().setGlyphIndexes(cut.last().glyphIndexes() + indexes);
                    cut.last().setPositions(cut.last().positions() + positions);
                } else {
                    QGlyphRun part = run;
                    part.setGlyphIndexes(indexes);
                    part.setPositions(positions);
                    cut.append(part);
                }
            }
            first += count;
        }
        return cut;
    }

private:
    qsizetype glyphCount() const
    {
        qsizetype count = 0;
        for (const QGlyphRun& run : runs_)
            count += run.glyphIndexes().size();
        return count;
    }

    QTextLayout layout_;
    QTextLine line_;
    QList<QGlyphRun> runs_;
    std::vector<qreal> x_;
    bool oneToOne_ = true;
};

}  // namespace

CaptionBlock layOutCaption(const QString& text, const QFont& font, int width)
{
    CaptionBlock block;
    // QFontMetrics::height() is the line step: the toolkit's own leading would cost the
    // tallest boxes their last line.
    block.lineStep = QFontMetrics(font).height();
    for (const Span& p : paragraphsOf(text)) {
        const QString paragraph = text.mid(p.start, p.length);
        const ShapedParagraph shaped(paragraph, font);
        const SpanWidth measure = [&](qsizetype from, qsizetype to) { return shaped.x(to) - shaped.x(from); };
        for (const Span& line : breakParagraph(paragraph, measure, width)) {
            block.lines.append(paragraph.mid(line.start, line.length));
            block.glyphs.push_back(shaped.glyphs(line.start, line.length));
            block.shapedLeft.push_back(shaped.x(line.start));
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
