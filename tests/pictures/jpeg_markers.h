// A small reader of JPEG markers: just enough to tell how a file is coded.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

struct JpegComponent {
  int id = 0;
  int h = 0;
  int v = 0;
};

struct JpegMarkers {
  QString error;             // empty when the marker structure could be read
  QList<int> frameMarkers;   // every SOFn seen (0xC0 .. 0xCF without DHT, JPG and DAC)
  int width = 0;
  int height = 0;
  int precision = 0;
  QList<JpegComponent> components;
  int scans = 0;
  QList<int> scanComponentCounts;
  bool restartInterval = false;  // a DRI marker with a non-zero interval
  bool restartMarkers = false;   // RSTn inside the entropy-coded data
  bool arithmetic = false;       // a DAC marker
  bool jfif = false;
  int densityUnit = -1;
  int densityX = 0;
  int densityY = 0;
  bool exif = false;
};

JpegMarkers readJpegMarkers(const QByteArray& data);

// What a catalogue picture must be: baseline, three components, one scan, no restarts, JFIF.
struct JpegForm {
  int lumaH = 2;
  int lumaV = 2;
  int densityUnit = 1;
  int densityX = 96;
  int densityY = 96;
};

// Empty when `m` has the form, otherwise the first difference found.
QString checkJpegForm(const JpegMarkers& m, const JpegForm& form);
