// Writes JPEG files through libjpeg, which, unlike Qt's writer, lets us fix
// the chroma sampling, the JFIF density and the absence of restart markers.
#pragma once

#include <QImage>
#include <QString>

namespace draw {

struct JpegForm {
  int lumaH = 2;        // luma sampling factors; chroma is always 1 x 1
  int lumaV = 2;
  int densityUnit = 1;  // 0: aspect ratio only, 1: dots per inch
  int densityX = 96;
  int densityY = 96;
  int quality = 90;
  // Only for the test's counter-examples.
  bool progressive = false;
  int restartRows = 0;
};

// Returns false with a message on stderr when the file cannot be written.
bool writeJpeg(const QImage& img, const QString& path, const JpegForm& form);

}  // namespace draw
