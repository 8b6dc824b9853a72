// Lays out and draws captions. Each paragraph is shaped once; its lines are broken by the
// runtime's rule and drawn from the glyphs already shaped.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QRect>
#include <QStringList>
#include <vector>

class QPainter;

namespace forms {

struct CaptionBlock {
    QStringList lines;
    int lineStep = 0;
    // Per line: its glyphs as shaped with their paragraph, and where the line starts among them.
    std::vector<QList<QGlyphRun>> glyphs;
    std::vector<qreal> shapedLeft;
    int height() const { return int(lines.size()) * lineStep; }
};

CaptionBlock layOutCaption(const QString& text, const QFont& font, int width);

// A caption's layout, made again only when its font or its width changes.
class CaptionCache {
public:
    explicit CaptionCache(QString text) : text_(std::move(text)) {}
    const QString& text() const { return text_; }
    const CaptionBlock& block(const QFont& font, int width) const;

private:
    QString text_;
    mutable CaptionBlock block_;
    mutable QString fontKey_;
    mutable int width_ = -1;
};

// Draws the block with its top-left at `origin`, cut at `clip`.
void drawCaption(QPainter& painter, const CaptionBlock& block, QPoint origin, const QRect& clip);

}  // namespace forms
