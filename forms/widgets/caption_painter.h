// Draws laid-out caption lines, stepping by the font's height and clipping to the given room.
#pragma once

#include <QFont>
#include <QRect>
#include <QStringList>

class QPainter;

namespace forms {

struct CaptionBlock {
    QStringList lines;
    int lineStep = 0;
    int height() const { return int(lines.size()) * lineStep; }
};

CaptionBlock layOutCaption(const QString& text, const QFont& font, int width);
// Draws the block with its top-left at `origin`, cut at `clip`.
void drawCaption(QPainter& painter, const CaptionBlock& block, QPoint origin, const QRect& clip);

}  // namespace forms
