/*
 * Builds a whole icon in memory and then writes it: the directory first, the image blocks after it
 * in the same order. Each image is encoded before its directory entry is made, because the entry
 * holds the block's size and its offset from the start of the file.
 */
#include "icon_out.h"

#include <QByteArray>
#include <QFile>

#include <cstdio>

namespace draw {

namespace {

// Low byte first, as the format wants, whatever the byte order of the machine.
void put16(QByteArray& b, int v) {
  b.append(char(v & 0xff));
  b.append(char((v >> 8) & 0xff));
}

void put32(QByteArray& b, qint64 v) {
  for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xff));
}

// Rows are padded to a multiple of 4 bytes: 16 pixels take 4 bytes at 1 bit and 8 bytes at 4 bits.
int rowBytes(int width, int bits) { return ((width * bits + 31) / 32) * 4; }

// The image data of one entry: header, palette, colour bits and the AND mask, rows bottom-up.
QByteArray entryData(const IconImage& entry) {
  const QImage& img = entry.image;
  const int colours = int(img.colorCount());
  // Any count but 2 is written at 4 bits, so pixel indices have to stay below 16.
  const int bits = colours == 2 ? 1 : 4;
  const int w = img.width(), h = img.height();
  QByteArray b;
  put32(b, 40);
  put32(b, w);
  put32(b, 2 * h);  // colour bits and mask together
  put16(b, 1);
  put16(b, bits);
  put32(b, 0);
  // Both bitmaps with their padding; 32 x 32 at 4 bits gives (16 + 4) * 32 = 640.
  put32(b, qint64(rowBytes(w, bits) + rowBytes(w, 1)) * h);
  put32(b, 0);
  put32(b, 0);
  put32(b, colours);
  put32(b, 0);
  for (QRgb c : img.colorTable()) {
    b.append(char(qBlue(c)));
    b.append(char(qGreen(c)));
    b.append(char(qRed(c)));
    b.append(char(0));
  }
  for (int y = h - 1; y >= 0; --y) {
    QByteArray row(rowBytes(w, bits), 0);
    for (int x = 0; x < w; ++x) {
      // Black under the mask, as icons expect.
      const int idx = entry.opaque.contains(x, y) ? img.pixelIndex(x, y) : 0;
      // The leftmost pixel takes the highest bits: at 1 bit, x = 10 goes to byte 1, shifted by 5.
      if (bits == 1)
        row[x / 8] = char(row[x / 8] | (idx << (7 - x % 8)));
      else
        row[x / 2] = char(row[x / 2] | (idx << (x % 2 ? 0 : 4)));
    }
    b.append(row);
  }
  for (int y = h - 1; y >= 0; --y) {
    // A set mask bit means transparent, so only pixels outside `opaque` get one.
    QByteArray row(rowBytes(w, 1), 0);
    for (int x = 0; x < w; ++x)
      if (!entry.opaque.contains(x, y)) row[x / 8] = char(row[x / 8] | (1 << (7 - x % 8)));
    b.append(row);
  }
  return b;
}

}  // namespace

bool writeIcon(const QList<IconImage>& images, const QString& path) {
  QByteArray dir;
  put16(dir, 0);
  put16(dir, 1);
  put16(dir, int(images.size()));
  QList<QByteArray> data;
  // 6 bytes of header and 16 per entry: with three images the first block starts at 54.
  qint64 offset = 6 + 16 * images.size();
  for (const IconImage& e : images) {
    data.append(entryData(e));
    const int colours = int(e.image.colorCount());
    // One byte each, so 256 is stored as 0, which the format reads as 256.
    dir.append(char(e.image.width()));
    dir.append(char(e.image.height()));
    dir.append(char(colours));
    dir.append(char(0));
    put16(dir, 1);
    put16(dir, colours == 2 ? 1 : 4);
    put32(dir, data.last().size());
    put32(dir, offset);
    offset += data.last().size();
  }
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
    return false;
  }
  f.write(dir);
  for (const QByteArray& d : data) f.write(d);
  return f.flush();
}

}  // namespace draw
