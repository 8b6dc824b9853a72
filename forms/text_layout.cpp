#include "text_layout.h"

namespace forms {
namespace {

constexpr QChar kBlank = u' ';

// One paragraph (no line breaks inside) broken greedily at blanks.
void layOutParagraph(const QString& paragraph, const QFontMetricsF& metrics, qreal width, QStringList& lines)
{
    qsizetype start = 0;
    const qsizetype n = paragraph.size();
    while (true) {
        // Extend the line word by word; a word is its leading blanks plus its letters.
        qsizetype end = start;       // end of the last word that fits
        qsizetype scan = start;
        while (scan < n) {
            qsizetype next = scan;
            while (next < n && paragraph[next] == kBlank)
                ++next;
            while (next < n && paragraph[next] != kBlank)
                ++next;
            if (end > start && metrics.horizontalAdvance(paragraph.mid(start, next - start)) > width)
                break;
            end = next;
            scan = next;
        }
        if (end == start) {
            lines.append(QString());
            return;
        }
        // A single word wider than the whole line is cut between characters.
        if (metrics.horizontalAdvance(paragraph.mid(start, end - start)) > width) {
            qsizetype cut = start + 1;
            while (cut < end && metrics.horizontalAdvance(paragraph.mid(start, cut + 1 - start)) <= width)
                ++cut;
            end = cut;
        }
        lines.append(paragraph.mid(start, end - start));
        start = end;
        while (start < n && paragraph[start] == kBlank)
            ++start;
        if (start >= n)
            return;
    }
}

}  // namespace

QStringList layOutText(const QString& text, const QFontMetricsF& metrics, qreal width)
{
    QStringList lines;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype lf = text.indexOf(u'\n', start);
        qsizetype stop = lf < 0 ? text.size() : lf;
        qsizetype contentEnd = (stop > start && text[stop - 1] == u'\r') ? stop - 1 : stop;
        layOutParagraph(text.mid(start, contentEnd - start), metrics, width, lines);
        if (lf < 0)
            break;
        start = lf + 1;
        if (start == text.size())
            break;  // a break at the very end adds no line
    }
    return lines;
}

}  // namespace forms
