/*
 * Walks a JPEG from marker to marker, collects what tells how it is coded, and compares that with
 * a wanted form. readJpegMarkers decodes no image data: it uses segment lengths to jump and scans
 * the coded data only for the next real marker. checkJpegForm then takes the result and gives the
 * first mismatch as text, passing on a reading error before anything else.
 */
#include "jpeg_markers.h"

namespace {

// Big-endian, as JPEG stores its numbers. The casts keep bytes from 0x80 up from turning negative,
// and the caller must make sure at + 1 is inside the data.
int be16(const QByteArray& d, qsizetype at) { return (uchar(d[at]) << 8) | uchar(d[at + 1]); }

}  // namespace

JpegMarkers readJpegMarkers(const QByteArray& d) {
  JpegMarkers m;
  if (d.size() < 4 || uchar(d[0]) != 0xFF || uchar(d[1]) != 0xD8) {
    m.error = QStringLiteral("no SOI");
    return m;
  }
  qsizetype at = 2;
  // At the top of each round, at stands where a marker's 0xFF must be. Leaving the loop by running
  // out of data means no EOI was met, which is the error set after it.
  while (at + 2 <= d.size()) {
    if (uchar(d[at]) != 0xFF) {
      m.error = QStringLiteral("marker expected at %1").arg(at);
      return m;
    }
    const int marker = uchar(d[at + 1]);
    if (marker == 0xFF) {  // fill byte
      // Moves one byte, not two, because the second 0xFF may itself begin the marker: FF FF D9 is
      // read as FF D9.
      ++at;
      continue;
    }
    if (marker == 0xD9) return m;  // EOI
    if (at + 4 > d.size()) break;
    // The length counts its own two bytes but not the marker, so less than 2 is impossible and the
    // next marker lies at at + 2 + len.
    const int len = be16(d, at + 2);
    const qsizetype seg = at + 4;
    if (len < 2 || at + 2 + len > d.size()) {
      m.error = QStringLiteral("segment %1 runs past the end").arg(marker, 2, 16);
      return m;
    }
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      m.frameMarkers.append(marker);
      m.precision = uchar(d[seg]);
      m.height = be16(d, seg + 1);
      m.width = be16(d, seg + 3);
      const int n = uchar(d[seg + 5]);
      // Cleared so that a second frame replaces the components of the first, while frameMarkers
      // keeps both.
      m.components.clear();
      for (int i = 0; i < n && seg + 6 + 3 * i + 2 < d.size(); ++i) {
        // Both sampling factors share one byte, horizontal in the high half: 0x21 gives 2 and 1.
        const int s = uchar(d[seg + 6 + 3 * i + 1]);
        m.components.append({uchar(d[seg + 6 + 3 * i]), s >> 4, s & 15});
      }
    } else if (marker == 0xCC) {
      m.arithmetic = true;
    } else if (marker == 0xDD) {
      if (be16(d, seg) != 0) m.restartInterval = true;
    } else if (marker == 0xE0 && len >= 16 && d.mid(seg, 5) == QByteArray("JFIF", 5)) {
      m.jfif = true;
      m.densityUnit = uchar(d[seg + 7]);
      m.densityX = be16(d, seg + 8);
      m.densityY = be16(d, seg + 10);
    } else if (marker == 0xE1 && d.mid(seg, 4) == "Exif") {
      m.exif = true;
    }
    at += 2 + len;
    // The scan header has been skipped by now, so at is on the first coded byte. The search stops
    // on a marker that is neither stuffing nor a restart and leaves it to the outer loop, which
    // lets several scans be counted.
    if (marker == 0xDA) {
      ++m.scans;
      m.scanComponentCounts.append(uchar(d[seg]));
      // Skip the entropy-coded data: a 0xFF there is stuffed (00) or a restart marker.
      while (at + 1 < d.size()) {
        if (uchar(d[at]) == 0xFF) {
          const int next = uchar(d[at + 1]);
          if (next == 0x00) {
            at += 2;
            continue;
          }
          if (next >= 0xD0 && next <= 0xD7) {
            m.restartMarkers = true;
            at += 2;
            continue;
          }
          break;
        }
        ++at;
      }
    }
  }
  m.error = QStringLiteral("no EOI");
  return m;
}

// The order of the tests decides which text comes out when several things differ, and the tests on
// fixtures rely on it: a progressive file is named by its frame marker before its scans are
// counted.
QString checkJpegForm(const JpegMarkers& m, const JpegForm& form) {
  if (!m.error.isEmpty()) return m.error;
  // Compares the whole list, so exactly one frame is accepted and it must be baseline.
  if (m.frameMarkers != QList<int>{0xC0})
    return QStringLiteral("frame is not baseline (SOF markers: %1)")
        .arg(m.frameMarkers.isEmpty() ? QStringLiteral("none") : QString::number(m.frameMarkers.first(), 16));
  if (m.arithmetic) return QStringLiteral("arithmetic coding");
  if (m.precision != 8) return QStringLiteral("precision %1").arg(m.precision);
  if (m.components.size() != 3) return QStringLiteral("%1 components").arg(m.components.size());
  for (int i = 0; i < 3; ++i) {
    // Only the first component, luma, follows the form; the two chroma components must be 1x1.
    const int h = i == 0 ? form.lumaH : 1, v = i == 0 ? form.lumaV : 1;
    if (m.components[i].id != i + 1) return QStringLiteral("component %1 has id %2").arg(i).arg(m.components[i].id);
    if (m.components[i].h != h || m.components[i].v != v)
      return QStringLiteral("component %1 sampled %2x%3").arg(i).arg(m.components[i].h).arg(m.components[i].v);
  }
  // Also guards the next line: each scan adds one entry to scanComponentCounts, so first() has
  // something to return.
  if (m.scans != 1) return QStringLiteral("%1 scans").arg(m.scans);
  if (m.scanComponentCounts.first() != 3) return QStringLiteral("scan of %1 components").arg(m.scanComponentCounts.first());
  if (m.restartInterval || m.restartMarkers) return QStringLiteral("restart intervals");
  if (!m.jfif) return QStringLiteral("no JFIF header");
  if (m.exif) return QStringLiteral("EXIF present");
  if (m.densityUnit != form.densityUnit || m.densityX != form.densityX || m.densityY != form.densityY)
    return QStringLiteral("density %1: %2x%3").arg(m.densityUnit).arg(m.densityX).arg(m.densityY);
  return {};
}
