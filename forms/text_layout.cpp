/*
 * Turns a text into display lines in two steps: paragraphsOf splits it at line breaks, then
 * breakParagraph fits each paragraph into the given width. Both work on index spans and leave the
 * text itself alone. Measuring is passed in as a function, so the breaking rule does not depend on
 * how glyphs are shaped.
 */
#include "text_layout.h"

namespace forms {
namespace {
constexpr QChar kBlank = u' ';
}

// For "a\r\nb\n" this gives {0, 1} and {3, 1}; an empty text gives one empty span.
std::vector<Span> paragraphsOf(const QString& text)
{
    std::vector<Span> paragraphs;
    qsizetype start = 0;
    while (true) {
        const qsizetype lf = text.indexOf(u'\n', start);
        const qsizetype stop = lf < 0 ? text.size() : lf;
        const qsizetype end = (stop > start && text[stop - 1] == u'\r') ? stop - 1 : stop;
        paragraphs.push_back({start, end - start});
        if (lf < 0 || lf + 1 == text.size())
            return paragraphs;
        start = lf + 1;
    }
}

std::vector<Span> breakParagraph(const QString& paragraph, const SpanWidth& width, qreal room)
{
    std::vector<Span> lines;
    const qsizetype n = paragraph.size();
    qsizetype start = 0;
    while (true) {
        // Extend the line word by word; a word is its leading blanks plus its letters.
        qsizetype end = start;
        while (end < n) {
            qsizetype next = end;
            while (next < n && paragraph[next] == kBlank)
                ++next;
            while (next < n && paragraph[next] != kBlank)
                ++next;
            // The first word is taken whatever its width, so a line is never left empty. With
            // unit-wide characters and room 5, "ab cd efg" gives {0, 5} and {6, 3}.
            if (end > start && width(start, next) > room)
                break;
            end = next;
        }
        if (end == start) {
            lines.push_back({start, 0});
            return lines;
        }
        if (width(start, end) > room) {
            // At least one character is kept even when none fits, or the outer loop would not
            // advance. With room 3, "abcdefg" becomes spans of 3, 3 and 1.
            qsizetype cut = start + 1;
            while (cut < end && width(start, cut + 1) <= room)
                ++cut;
            end = cut;
        }
        lines.push_back({start, end - start});
        start = end;
        while (start < n && paragraph[start] == kBlank)
            ++start;
        if (start >= n)
            return lines;
    }
}

QStringList layOutText(const QString& text, const QFontMetricsF& metrics, qreal width)
{
    QStringList lines;
    for (const Span& p : paragraphsOf(text)) {
        const QString paragraph = text.mid(p.start, p.length);
        const SpanWidth measure = [&](qsizetype from, qsizetype to) {
            return metrics.horizontalAdvance(paragraph.mid(from, to - from));
        };
        for (const Span& line : breakParagraph(paragraph, measure, width))
            lines.append(paragraph.mid(line.start, line.length));
    }
    return lines;
}

}  // namespace forms
