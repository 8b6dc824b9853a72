// Writes the catalogue's pictures and icon:
//   draw-pictures <content dir> [--only name] [--fixtures dir]
#include "icon_out.h"
#include "jpeg_out.h"
#include "scenes.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>
#include <cstring>
#include <functional>

namespace {

using draw::JpegForm;

// One entry of the catalogue. The width and height do not steer the drawing; they are what the
// result is checked against.
struct Picture {
  const char* name;
  int width, height;
  JpegForm form;
  std::function<QImage()> draw;
};

// Keeps the default 2 x 2 luma factors, hence 4:2:0.
JpegForm form420(int dpi = 96) {
  JpegForm f;
  f.densityX = f.densityY = dpi;
  return f;
}

// Full chroma resolution. Unit 0 with 1 : 1 states only that pixels are square and gives no dpi.
JpegForm form444Aspect() {
  JpegForm f;
  f.lumaH = f.lumaV = 1;
  f.densityUnit = 0;
  f.densityX = f.densityY = 1;
  return f;
}

// A plain window: dark frame, cyan title bar with a caption line and three buttons, light client area.
QImage windowIcon(int size, const QList<QRgb>& palette, int frame, int bar, int client, int shade, int button) {
  // The colour arguments are indices into `palette`. Shapes are painted from back to front, so
  // later rectangles cover earlier ones.
  QImage img(size, size, QImage::Format_Indexed8);
  img.setColorTable(palette);
  // Everything starts as frame; what the rectangles below leave uncovered becomes the outline.
  img.fill(uint(frame));
  auto rect = [&](int x0, int y0, int x1, int y1, int idx) {  // inclusive corners
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) img.setPixel(x, y, uint(idx));
  };
  if (size == 32) {
    rect(2, 4, 29, 28, client);
    rect(2, 4, 29, 10, bar);
    rect(2, 11, 29, 11, frame);
    // A negative index leaves the shading out, for a palette with no colour to spare.
    if (shade >= 0) {
      rect(28, 12, 29, 28, shade);
      rect(2, 27, 29, 28, shade);
    }
    rect(4, 7, 12, 8, frame);
    // Buttons are 4 pixels wide at a step of 5 (15-18, 20-23, 25-28), so one pixel of title bar
    // shows between them.
    for (int x : {15, 20, 25}) {
      rect(x, 6, x + 3, 9, frame);
      rect(x + 1, 7, x + 2, 8, button);
    }
  } else {
    // Used for every size but 32. Coordinates run up to 14, laid out for 16 pixels.
    rect(1, 2, 14, 13, client);
    rect(1, 2, 14, 5, bar);
    rect(1, 6, 14, 6, frame);
    if (shade >= 0) {
      rect(14, 7, 14, 13, shade);
      rect(1, 13, 14, 13, shade);
    }
    rect(2, 3, 6, 4, frame);
    // Too small for hollow buttons, so each is a line one pixel wide and two high.
    for (int x : {9, 11, 13}) rect(x, 3, x, 4, frame);
  }
  return img;
}

bool writeIcon(const QString& path) {
  const QList<QRgb> two = {qRgb(0, 0, 0), qRgb(0, 255, 255)};
  // The sixteen colours of the standard palette.
  const QList<QRgb> sixteen = {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
                               qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
                               qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
                               qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
  // Position and size, not corners: `big` covers columns 1-30 and rows 3-29, which is the window's
  // inside (2-29, 4-28) plus a frame of one pixel. `small` does the same for the 16-pixel layout.
  const QRect big(1, 3, 30, 27), small(0, 1, 16, 14);
  const QList<draw::IconImage> images = {
      // Two colours: black lines on cyan, so the title bar keeps its colour.
      {windowIcon(32, two, 0, 1, 1, -1, 1), big},
      {windowIcon(32, sixteen, 0, 14, 15, 8, 7), big},
      {windowIcon(16, sixteen, 0, 14, 15, 8, 7), small},
  };
  return draw::writeIcon(images, path);
}

bool writeFixtures(const QString& dir) {
  QImage img(16, 16, QImage::Format_RGB32);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) img.setPixel(x, y, qRgb(x * 16, y * 16, 128));
  // Each fixture departs from the usual form in a single property.
  JpegForm progressive = form420();
  progressive.progressive = true;
  JpegForm restart = form420();
  restart.restartRows = 1;
  JpegForm sampled = form420();
  sampled.lumaV = 1;  // 4:2:2
  // Stops at the first file that fails; the later ones are then not written.
  return draw::writeJpeg(img, dir + "/progressive.jpg", progressive) &&
         draw::writeJpeg(img, dir + "/restart.jpg", restart) &&
         draw::writeJpeg(img, dir + "/sampling422.jpg", sampled);
}

}  // namespace

int main(int argc, char** argv) {
  // Has to exist before any picture is drawn, since Qt needs it for fonts.
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: draw-pictures <content dir> [--only name] [--fixtures dir]\n");
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]);
  QString only, fixtures;
  // Options are read in pairs, so a last option without its value is ignored, as is an unknown
  // name.
  for (int i = 2; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--only")) only = QString::fromLocal8Bit(argv[i + 1]);
    if (!std::strcmp(argv[i], "--fixtures")) fixtures = QString::fromLocal8Bit(argv[i + 1]);
  }

  // The name serves both as the file name and as the value for `--only`.
  const Picture pictures[] = {
      {"background", 1336, 775, form420(), draw::background},
      {"topic01", 671, 365, form420(), draw::topic01},
      {"topic02", 663, 363, form420(72), draw::topic02},
      {"topic03", 500, 250, form420(), draw::topic03},
      {"topic04", 366, 207, form420(), draw::topic04},
      {"topic05", 500, 250, form444Aspect(), draw::topic05},
      {"topic06", 393, 289, form420(), draw::topic06},
      {"topic07", 600, 346, form420(), draw::topic07},
      {"topic08", 461, 226, form420(), draw::topic08},
      {"topic09", 446, 423, form420(), draw::topic09},
      {"topic10", 533, 350, form420(), draw::topic10},
  };

  bool ok = true;
  QDir().mkpath(root + "/pictures");
  QDir().mkpath(root + "/icon");
  for (const Picture& pic : pictures) {
    // With `--only icon` no name matches, so all pictures are skipped and just the icon is written
    // below.
    if (!only.isEmpty() && only != QLatin1String(pic.name)) continue;
    const QImage img = pic.draw();
    // A picture of the wrong size is reported and not saved, but the others are still drawn.
    if (img.width() != pic.width || img.height() != pic.height) {
      std::fprintf(stderr, "%s drawn at %dx%d\n", pic.name, img.width(), img.height());
      ok = false;
      continue;
    }
    // `ok` stands last so that the file is written even after an earlier failure; put first, it
    // would short-circuit the call.
    ok = draw::writeJpeg(img, root + "/pictures/" + pic.name + ".jpg", pic.form) && ok;
    std::printf("%s\n", pic.name);
  }
  if (only.isEmpty() || only == QLatin1String("icon")) ok = writeIcon(root + "/icon/zelovir.ico") && ok;
  if (!fixtures.isEmpty()) ok = writeFixtures(fixtures) && ok;
  // 1 if anything failed on the way; 2 is kept for wrong usage.
  return ok ? 0 : 1;
}
