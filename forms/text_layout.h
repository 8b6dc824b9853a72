// How the runtime lays out a caption: lines break at blanks and at line breaks (CR LF or a
// lone LF) only, never at a hyphen, a dash or a no-break space; runs of blanks are kept,
// and the blanks at a break are dropped.
#pragma once

#include <QFontMetricsF>
#include <QString>
#include <QStringList>

namespace forms {

QStringList layOutText(const QString& text, const QFontMetricsF& metrics, qreal width);

}  // namespace forms
