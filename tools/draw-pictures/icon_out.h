// Writes a Windows icon file from indexed images.
#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

namespace draw {

// `image` is Format_Indexed8 with a colour table of 2 or 16 entries, written at
// 1 or 4 bits per pixel. `opaque` is the part the AND mask leaves visible.
struct IconImage {
  QImage image;
  QRect opaque;
};

bool writeIcon(const QList<IconImage>& images, const QString& path);

}  // namespace draw
