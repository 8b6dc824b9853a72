// The committed pictures and icon: sizes, JPEG coding and the icon's images.
#include "jpeg_markers.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QtTest>

namespace {

// A file that cannot be opened gives the same empty array as an empty one, so the tests check for
// emptiness before parsing.
QByteArray readFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// The macro must be a string literal, since it is joined to the path at compile time. The tests
// then find their files whatever the working directory is.
QString contentPath(const QString& rel) { return QStringLiteral(ZELOVIR_SOURCE_DIR "/content/") + rel; }
QString fixturePath(const QString& name) { return QStringLiteral(ZELOVIR_SOURCE_DIR "/tests/pictures/fixtures/") + name; }

// One entry of the icon directory, without its reserved byte; size and offset locate the image's
// bitmap within the file.
struct IconEntry {
  int width, height, colours, planes, bits;
  quint32 size, offset;
};

quint16 le16(const QByteArray& d, qsizetype at) { return quint16(uchar(d[at]) | (uchar(d[at + 1]) << 8)); }
// The upper half is widened to quint32 before the shift, because shifting a promoted int by 16
// could run into its sign bit.
quint32 le32(const QByteArray& d, qsizetype at) { return quint32(le16(d, at)) | (quint32(le16(d, at + 2)) << 16); }

}  // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row;
// iconImages has no such partner and runs once.
class PicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void committedPictures_data();
  void committedPictures();
  void readerRejects_data();
  void readerRejects();
  void iconImages();
};

void PicturesTest::committedPictures_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  QTest::addColumn<int>("lumaSampling");  // 2: 4:2:0, 1: 4:4:4
  QTest::addColumn<int>("densityUnit");
  QTest::addColumn<int>("density");
  const struct {
    const char* name;
    int w, h, sampling, unit, density;
  } rows[] = {
      {"background", 1336, 775, 2, 1, 96}, {"topic01", 671, 365, 2, 1, 96}, {"topic02", 663, 363, 2, 1, 72},
      {"topic03", 500, 250, 2, 1, 96},     {"topic04", 366, 207, 2, 1, 96}, {"topic05", 500, 250, 1, 0, 1},
      {"topic06", 393, 289, 2, 1, 96},     {"topic07", 600, 346, 2, 1, 96}, {"topic08", 461, 226, 2, 1, 96},
      {"topic09", 446, 423, 2, 1, 96},     {"topic10", 533, 350, 2, 1, 96},
  };
  // One density serves both axes. The row topic05 differs from the others: unit 0 means the JFIF
  // density is only a pixel ratio, here 1 to 1, and its sampling is 4:4:4.
  for (const auto& r : rows)
    QTest::newRow(r.name) << QStringLiteral("pictures/%1.jpg").arg(QLatin1String(r.name)) << r.w << r.h << r.sampling
                          << r.unit << r.density;
}

void PicturesTest::committedPictures() {
  QFETCH(QString, file);
  QFETCH(int, width);
  QFETCH(int, height);
  QFETCH(int, lumaSampling);
  QFETCH(int, densityUnit);
  QFETCH(int, density);
  const QByteArray data = readFile(contentPath(file));
  QVERIFY2(!data.isEmpty(), qPrintable(file));

  const JpegMarkers m = readJpegMarkers(data);
  // Checked first, because the other fields may be only partly filled when reading stopped on an
  // error.
  QCOMPARE(m.error, QString());
  QCOMPARE(m.width, width);
  QCOMPARE(m.height, height);
  JpegForm form;
  // The form's defaults are 2x2 luma at 96 by 96, so every field that varies between the rows is
  // overwritten.
  form.lumaH = form.lumaV = lumaSampling;
  form.densityUnit = densityUnit;
  form.densityX = form.densityY = density;
  QCOMPARE(checkJpegForm(m, form), QString());

  // No side is a whole number of coding blocks, so the decoder must crop the partial ones.
  const int block = 8 * lumaSampling;
  // With 4:2:0 a coding unit is 16 pixels wide: for the background 1336 % 16 = 8 and 775 % 16 = 7.
  // With 4:4:4 it is 8, and 500 % 8 = 4.
  QVERIFY(width % block != 0 && height % block != 0);
  // The decoder is a second witness, independent of the marker reader, that the file holds a
  // picture of this size.
  const QImage img = QImage::fromData(data, "JPEG");
  QVERIFY(!img.isNull());
  QCOMPARE(img.size(), QSize(width, height));
}

void PicturesTest::readerRejects_data() {
  QTest::addColumn<QString>("fixture");
  QTest::addColumn<QString>("reason");
  // The reason is compared as a whole, so these texts must change together with those in
  // checkJpegForm. The marker is printed in hexadecimal without a prefix, hence c2.
  QTest::newRow("progressive") << "progressive.jpg" << "frame is not baseline (SOF markers: c2)";
  QTest::newRow("restart intervals") << "restart.jpg" << "restart intervals";
  QTest::newRow("4:2:2 sampling") << "sampling422.jpg" << "component 0 sampled 2x1";
}

// Tiny files, each wrong in one way, that the reader must tell from a good picture.
void PicturesTest::readerRejects() {
  QFETCH(QString, fixture);
  QFETCH(QString, reason);
  const QByteArray data = readFile(fixturePath(fixture));
  QVERIFY2(!data.isEmpty(), qPrintable(fixture));
  const JpegMarkers m = readJpegMarkers(data);
  // The markers themselves must read without error, so that the reason comes from the comparison
  // of forms.
  QCOMPARE(m.error, QString());
  QCOMPARE(checkJpegForm(m, JpegForm{}), reason);
  // They are still valid pictures: only their form is wrong.
  QCOMPARE(QImage::fromData(data, "JPEG").size(), QSize(16, 16));
}

void PicturesTest::iconImages() {
  const QByteArray d = readFile(contentPath(QStringLiteral("icon/zelovir.ico")));
  // Makes the three header fields readable: a zero word, type 1 for icons and the number of
  // images.
  QVERIFY(d.size() > 6);
  QCOMPARE(le16(d, 0), quint16(0));
  QCOMPARE(le16(d, 2), quint16(1));
  QCOMPARE(le16(d, 4), quint16(3));

  const struct {
    int size, colours, bits;
  } expected[] = {{32, 2, 1}, {32, 16, 4}, {16, 16, 4}};
  // The same file is read twice, by hand for the directory and through Qt for the pixels, and both
  // must agree on three images.
  QImageReader reader(contentPath(QStringLiteral("icon/zelovir.ico")), "ico");
  QCOMPARE(reader.imageCount(), 3);
  for (int i = 0; i < 3; ++i) {
    // The header takes 6 bytes and each entry 16, so the entries start at 6, 22 and 38. The byte
    // at e + 3 is reserved and skipped.
    const qsizetype e = 6 + 16 * i;
    const IconEntry entry{uchar(d[e]), uchar(d[e + 1]), uchar(d[e + 2]), le16(d, e + 4), le16(d, e + 6),
                          le32(d, e + 8), le32(d, e + 12)};
    QCOMPARE(entry.width, expected[i].size);
    QCOMPARE(entry.height, expected[i].size);
    QCOMPARE(entry.colours, expected[i].colours);
    QCOMPARE(entry.planes, 1);
    QCOMPARE(entry.bits, expected[i].bits);
    // Added in 64 bits, since two large 32-bit values could wrap and slip under the file size.
    QVERIFY(qint64(entry.offset) + entry.size <= d.size());

    // The bitmap header must agree with the directory: a palette of exactly that many colours.
    const qsizetype h = entry.offset;
    QCOMPARE(le32(d, h), quint32(40));
    QCOMPARE(int(le32(d, h + 4)), expected[i].size);
    // An icon's bitmap header gives twice the height, because the colour rows and the mask rows
    // are stored one after the other.
    QCOMPARE(int(le32(d, h + 8)), 2 * expected[i].size);
    QCOMPARE(int(le16(d, h + 14)), expected[i].bits);
    const quint32 used = le32(d, h + 32);
    // Zero stands for the full palette of the bit depth, which is 2 colours at 1 bit and 16 at 4
    // bits, the same as the expected counts.
    QVERIFY(used == 0 || int(used) == expected[i].colours);
    // Rows are padded to 4 bytes. For 32 pixels at 4 bits, (128 + 31) / 32 * 4 = 16 bytes of
    // colour and 4 of mask, so the image takes 40 + 64 + 20 * 32 = 744 bytes.
    const int rowColour = ((expected[i].size * expected[i].bits + 31) / 32) * 4;
    const int rowMask = ((expected[i].size + 31) / 32) * 4;
    QCOMPARE(qint64(entry.size), qint64(40 + 4 * expected[i].colours + (rowColour + rowMask) * expected[i].size));

    QVERIFY(reader.jumpToImage(i));
    const QImage img = reader.read();
    QVERIFY2(!img.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(img.size(), QSize(expected[i].size, expected[i].size));
    // Counts opaque pixels only, so that what the mask hides does not add a colour.
    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (qAlpha(img.pixel(x, y)) == 255) colours.insert(img.pixel(x, y) | 0xFF000000u);
    QVERIFY(colours.size() <= expected[i].colours);
    QVERIFY2(colours.size() >= 2, "a window needs at least a frame and a title bar");
    // A cyan title bar across the top of the window, and transparent corners.
    const int n = expected[i].size;
    // The point scales with the image: (3, 5) at 32 pixels and (1, 2) at 16. Alpha is forced to
    // full so that only the colour is compared.
    QCOMPARE(img.pixel(n * 3 / 32, n * 5 / 32) | 0xFF000000u, qRgb(0, 255, 255));
    QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
  }
}

// QImage and its readers work without a GUI application, so this test needs no display platform.
QTEST_GUILESS_MAIN(PicturesTest)
#include "tst_pictures.moc"
