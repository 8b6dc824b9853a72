// How the runtime lays out a caption: lines break at blanks and at line breaks (CR LF or a
// lone LF) only, never at a hyphen, a dash or a no-break space; runs of blanks are kept,
// and the blanks at a break are dropped.
#pragma once

#include <QFontMetricsF>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace forms {

// A stretch of a text: a paragraph between line breaks, or one line of it.
struct Span {
    qsizetype start = 0;
    qsizetype length = 0;
};

// The paragraphs of a text; a line break at the very end adds none.
std::vector<Span> paragraphsOf(const QString& text);

// The width of paragraph[from, to), as the caller shapes it.
using SpanWidth = std::function<qreal(qsizetype from, qsizetype to)>;

// Breaks one paragraph of `length` characters greedily at blanks into lines no wider than
// `room`; a single word wider than the room is cut between characters. Spans are relative
// to the paragraph; an empty paragraph gives one empty line.
std::vector<Span> breakParagraph(const QString& paragraph, const SpanWidth& width, qreal room);

// The whole text laid out with plain metrics.
QStringList layOutText(const QString& text, const QFontMetricsF& metrics, qreal width);

}  // namespace forms
