/*
 * Draws coins as lit relief and composes them into a picture. A Face collects height, metal colour
 * and print in separate layers, and its render derives surface slopes from the heights and lights
 * every pixel within the outline. The text and path helpers make shapes for such layers. A Scene
 * holds an enlarged canvas that takes coins and free drawing and is scaled down at the end.
 * Painters open on demand and stay open, so they are closed before their image is read or painted
 * by another.
 */
#include "coin.h"

#include "raster.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace draw {

namespace {

struct V3 {
  double x, y, z;
};
// The vector must not be zero, or this divides by zero. The callers here pass fixed directions or
// vectors whose z is 1.
V3 norm(V3 a) {
  const double l = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
  return {a.x / l, a.y / l, a.z / l};
}
double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Maps a square from -100 to 100 onto the image, with the origin in its centre and y pointing
// down. For d = 400 the scale is 2, so the unit point (100, 0) lands on pixel (400, 200).
void unitSpace(QPainter& p, int d) {
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(d / 2.0, d / 2.0);
  p.scale(d / 200.0, d / 200.0);
  p.setPen(Qt::NoPen);
}

}  // namespace

// The relief has 16 bits per channel because slopes are taken from differences between
// neighbouring heights, and 8 bits would turn gentle curves into steps.
Face::Face(int diameter, double rotation)
    : d_(diameter),
      rot_(rotation),
      relief_(diameter, diameter, QImage::Format_RGBA64_Premultiplied),
      colour_(diameter, diameter, QImage::Format_ARGB32_Premultiplied),
      print_(diameter, diameter, QImage::Format_ARGB32_Premultiplied),
      outline_(diameter, diameter, QImage::Format_ARGB32_Premultiplied) {
  // Black is height zero. Without further drawing the coin is a flat silver disc with no print,
  // filling the whole image.
  relief_.fill(Qt::black);
  colour_.fill(metal::silver);
  print_.fill(Qt::transparent);
  setOutline(circlePath({0, 0}, 100));
}

Face::~Face() = default;

// Sets up the painter once and keeps it, so pens, brushes and transforms a caller changes last
// until render closes it. The rotation comes after the move to the centre and so turns the layer
// about the middle of the coin.
QPainter& Face::open(std::unique_ptr<QPainter>& p, QImage& img) {
  if (!p) {
    p = std::make_unique<QPainter>(&img);
    unitSpace(*p, d_);
    p->rotate(rot_);
  }
  return *p;
}

QPainter& Face::relief() { return open(pr_, relief_); }
QPainter& Face::colour() { return open(pc_, colour_); }
QPainter& Face::print() { return open(pp_, print_); }

// Replaces the former outline completely. The layers' rotation is not applied here, so a shape
// that is not round has to be given in its final position.
void Face::setOutline(const QPainterPath& path) {
  outline_.fill(Qt::transparent);
  QPainter p(&outline_);
  unitSpace(p, d_);
  p.fillPath(path, Qt::white);
}

QImage Face::render(const Finish& f) {
  // Closing the painters completes the layers before they are read. References obtained earlier
  // from relief, colour or print are no longer valid after this.
  pr_.reset();
  pc_.reset();
  pp_.reset();
  const int d = d_;
  const double px = d / 200.0;  // working pixels per unit
  const Plane mask = alphaPlane(outline_);
  if (f.scratches > 0) {
    // Hairlines and small knocks from circulation, pressed very slightly into the surface.
    QPainter sp(&relief_);
    unitSpace(sp, d);
    // Seeded from the finish, so the same seed gives the same marks on every run.
    Rng rng(f.seed * 31 + 7);
    for (int i = 0; i < f.scratches; ++i) {
      const QPointF a(rng.range(-90, 90), rng.range(-90, 90));
      const QPointF b = a + QPointF(rng.range(-30, 30), rng.range(-30, 30));
      const QPointF m = (a + b) / 2 + QPointF(rng.range(-6, 6), rng.range(-6, 6));
      QPainterPath line;
      line.moveTo(a);
      line.quadTo(m, b);
      // Black at an alpha of 10 to 28 out of 255 lowers the height by only about 4 to 11 percent.
      sp.strokePath(line, QPen(QColor(0, 0, 0, int(rng.range(10, 28))), rng.range(0.2, 0.5)));
    }
    for (int i = 0; i < f.scratches / 3; ++i) {
      sp.setBrush(QColor(0, 0, 0, 20));
      sp.drawEllipse(QPointF(rng.range(-85, 85), rng.range(-85, 85)), rng.range(0.6, 1.4), rng.range(0.4, 1.0));
    }
  }
  // Heights are painted as greys with equal channels, as lv makes them, so one channel is enough.
  Plane h = redPlane(relief_);
  // Outside the flan the height drops, so the edge rounds off under the blur.
  for (size_t i = 0; i < h.v.size(); ++i) h.v[i] = h.v[i] * mask.v[i] + 0.28f * (1 - mask.v[i]);
  // Kept before the softening, because the proof finish needs crisp edges to separate raised parts
  // from the field.
  const Plane sharp = h;
  // Blur widths are given in coin units and multiplied by px, so the look does not depend on the
  // diameter. At d = 600, px is 3 and the 7 units below are 21 pixels.
  blur(h, f.soften * px);
  // Holds the average height around each pixel. Comparing h with it tells whether a spot stands
  // out or lies in a recess, which steers wear, shading and patina.
  Plane broad = h;
  blur(broad, 7 * px);

  if (f.wear > 0) {
    Plane pits(d, d);
    for (int y = 0; y < d; ++y)
      for (int x = 0; x < d; ++x)
        pits.at(x, y) = float(fbm(x / (3.5 * px), y / (3.5 * px), f.seed + 11, 3) - 0.5);
    for (size_t i = 0; i < h.v.size(); ++i) {
      // Only what rises above its surroundings is rubbed down. With wear 1, a spot 0.2 higher
      // loses 0.11, while recesses change only by the small noise.
      const float high = std::max(0.f, h.v[i] - broad.v[i]);
      h.v[i] -= float(f.wear) * (0.55f * high - 0.03f * pits.v[i]);
    }
  }

  // Edge reeding: fine ribs in the outermost band.
  const int reeds = f.reeds >= 0 ? f.reeds : std::clamp(int(d * M_PI / (3.6 * 3)), 60, 200);
  // On small coins the ribs blur into a fine texture rather than teeth.
  const double reedDepth = 0.022 * std::min(1.0, d / 420.0);
  const double c = (d - 1) / 2.0;

  // Grows with the diameter because the height step between neighbouring pixels shrinks as the
  // coin gets larger. Their product, the slope, stays the same for the same relief.
  const double hscale = f.depth * 0.075 * d;
  // The image's y axis points down, so negative x and y mean light from the upper left. The weaker
  // box2 lights the opposite side.
  const V3 light = norm({-0.55, -0.7, 0.62});
  const V3 box = norm({-0.32, -0.48, 0.82});
  const V3 box2 = norm({0.5, 0.45, 0.75});

  QImage out(d, d, QImage::Format_ARGB32_Premultiplied);
  const QImage col = colour_.convertToFormat(QImage::Format_ARGB32);
  // Without premultiplication, since the print colour is multiplied by its alpha further down and
  // would otherwise be darkened twice.
  const QImage prn = print_.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < d; ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    const auto* cl = reinterpret_cast<const QRgb*>(col.constScanLine(y));
    const auto* pl = reinterpret_cast<const QRgb*>(prn.constScanLine(y));
    for (int x = 0; x < d; ++x) {
      const double a = mask.at(x, y);
      if (a <= 0) {
        line[x] = 0;
        continue;
      }
      const double u = (x - c) / c, v = (y - c) / c;
      const double r = std::sqrt(u * u + v * v);
      auto height = [&](int xx, int yy) {
        double hv = h.get(xx, yy);
        // A negative setting picks a count between 60 and 200 from the diameter, 116 for d = 400,
        // so zero occurs only when the finish asks for no ribs.
        if (reeds > 0) {
          const double uu = (xx - c) / c, vv = (yy - c) / c;
          const double rr = std::sqrt(uu * uu + vv * vv);
          const double band = smoothstep(0.955, 0.985, rr);
          // The count is a whole number, so the wave closes on itself and leaves no seam where
          // atan2 jumps from pi to -pi.
          if (band > 0) hv += reedDepth * band * std::sin(reeds * std::atan2(vv, uu));
        }
        // Satin texture of struck metal.
        hv += 0.0035 * (hashUnit(xx, yy, f.seed) - 0.5);
        return hv;
      };
      // Slope from the two neighbours on either side. On a flat spot both differences are zero and
      // the normal points straight at the viewer.
      const double gx = (height(x + 1, y) - height(x - 1, y)) * 0.5 * hscale;
      const double gy = (height(x, y + 1) - height(x, y - 1)) * 0.5 * hscale;
      const V3 n = norm({-gx, -gy, 1});
      // The view direction leans with the position on the coin. With one direction for all pixels
      // a flat field would reflect a single even tone.
      const V3 view = norm({-u * 0.42 - f.viewX * 0.3, -v * 0.42 - f.viewY * 0.3, 1});
      const double nv = dot(n, view);
      const V3 refl = {2 * nv * n.x - view.x, 2 * nv * n.y - view.y, 2 * nv * n.z - view.z};

      const double diff = std::max(0.0, dot(n, light));
      // The same reflection with two exponents gives a wide sheen and a narrow spark: a dot
      // product of 0.95 yields about 0.84 here and 0.05 for glint. The lower bound of zero keeps
      // pow from a negative base.
      const double soft = std::pow(std::max(0.0, dot(refl, box)), 3.5);
      const double glint = std::pow(std::max(0.0, dot(refl, box)), 60);
      const double fill = std::pow(std::max(0.0, dot(refl, box2)), 6) * 0.25;
      const double sky = 0.5 + 0.5 * refl.z;

      // Measures how deep a spot lies below its surroundings: 0.1 lower gives 0.6, and without
      // wear ao then drops to 0.73. Spots above their surroundings give zero.
      const double cav = std::clamp((broad.at(x, y) - h.at(x, y)) * 6.0, 0.0, 1.0);
      const double ao = 1.0 - 0.45 * cav * (1.0 + f.wear);
      const double tone = 0.93 + 0.14 * fbm(x / (22.0 * px), y / (22.0 * px), f.seed + 5, 3);

      const QRgb base = cl[x];
      double br = qRed(base) / 255.0, bg = qGreen(base) / 255.0, bb = qBlue(base) / 255.0;
      if (f.wear > 0) {
        // Patina: dark brown, in places green-black, thickest in recesses; worn bright metal on the high points.
        const double blot = fbm(x / (14.0 * px), y / (14.0 * px), f.seed + 9, 4);
        const double green = smoothstep(0.55, 0.75, fbm(x / (20.0 * px), y / (20.0 * px), f.seed + 13, 3));
        // Recesses and noise add up, and the cap of 0.95 lets some metal show through. With cav
        // 0.2, blot 0.46 and wear 0.5 the share is 0.72 * 0.5 = 0.36.
        const double pat = std::clamp(cav * 2.5 + 2.2 * (blot - 0.36), 0.0, 0.95) * f.wear;
        const double pr = 0.2 - 0.06 * green, pg = 0.15 + 0.03 * green, pb = 0.1 + 0.01 * green;
        br = br * (1 - pat) + pr * pat;
        bg = bg * (1 - pat) + pg * pat;
        bb = bb * (1 - pat) + pb * pat;
        const double worn = std::clamp((h.at(x, y) - broad.at(x, y)) * 8.0, 0.0, 1.0) * f.wear;
        // Red gains most and blue least, so worn spots turn warmer as well as brighter. A sum
        // above 1 is allowed here, as ch limits the result.
        br += 0.12 * worn;
        bg += 0.07 * worn;
        bb += 0.04 * worn;
      }
      // Reflections take the metal's own hue, lightened; a mirror field keeps it almost pure.
      const double tint = f.proof ? 0.85 : 0.55;
      // Mixes the metal colour with white. At a tint of 0.55, a red of 0.8 becomes 0.44 + 0.45 =
      // 0.89.
      const double sr = tint * br + 1 - tint, sg = tint * bg + 1 - tint, sb = tint * bb + 1 - tint;

      double lum, gloss;
      if (f.proof) {
        // Everything raised above the field, and the rim, is frosted; the field is a mirror.
        const double frosted = std::max(smoothstep(f.fieldLevel + 0.01, f.fieldLevel + 0.05, sharp.at(x, y)),
                                        smoothstep(0.9, 0.93, r));
        // The field is dark in itself and lives from its reflections, the frosted parts from
        // diffuse light. Their blend gives the contrast of a proof coin.
        const double mirrorL = 0.14 + 0.18 * sky;
        const double mirrorS = 0.9 * glint + 0.8 * soft;
        const double matteL = 0.42 + 0.7 * diff;
        const double matteS = 0.3 * soft;
        lum = mirrorL * (1 - frosted) + matteL * frosted;
        gloss = mirrorS * (1 - frosted) + matteS * frosted;
      } else {
        lum = 0.2 + 0.64 * diff + 0.26 * sky;
        // fill stands outside the shine factor, so even a finish with no shine keeps a little
        // light from the second source.
        gloss = f.shine * (0.42 * soft + 0.55 * glint) + fill;
      }
      lum *= ao * tone;
      gloss *= ao;
      double rr = br * lum + sr * gloss, gg = bg * lum + sg * gloss, bl = bb * lum + sb * gloss;

      const QRgb pc = pl[x];
      const double pa = qAlpha(pc) / 255.0;
      if (pa > 0) {
        // Print covers the metal and does not take its gloss, only the diffuse light, the shading
        // of recesses and a faint sheen.
        const double pl2 = (0.5 + 0.55 * diff) * ao + 0.12 * soft;
        rr = rr * (1 - pa) + qRed(pc) / 255.0 * pl2 * pa;
        gg = gg * (1 - pa) + qGreen(pc) / 255.0 * pl2 * pa;
        bl = bl * (1 - pa) + qBlue(pc) / 255.0 * pl2 * pa;
      }
      // The output is premultiplied, so each channel is scaled by the coverage a. Light may exceed
      // 1: at full coverage 1.2 gives 306 and is cut to 255.
      auto ch = [&](double v) { return std::clamp(int(std::lround(v * a * 255)), 0, 255); };
      line[x] = qRgba(ch(rr), ch(gg), ch(bl), std::clamp(int(std::lround(a * 255)), 0, 255));
    }
  }
  return out;
}

// A height from 0 to 1 as a grey brush for the relief layer; values outside the range are clamped.
QBrush lv(double h) { return QBrush(lvc(h)); }
QColor lvc(double h) {
  const double c = clamp01(h);
  return QColor::fromRgbF(float(c), float(c), float(c));
}

// The pixel size of 100 is a fixed reference: textPath and textWidth divide by 100, so any font
// passed to them must have this size. With merging off, a missing glyph is not borrowed from
// another family.
QFont face(const char* family, bool bold) {
  QFont f(QString::fromLatin1(family));
  f.setPixelSize(100);
  f.setBold(bold);
  f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::NoFontMerging));
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setKerning(true);
  return f;
}

// The path starts at the origin with its baseline on y = 0. A size of 14 scales the outlines by
// 0.14.
QPainterPath textPath(const QString& s, const QFont& f, double size) {
  QPainterPath p;
  p.addText(0, 0, f, s);
  QTransform t;
  t.scale(size / 100.0, size / 100.0);
  return t.map(p);
}

double textWidth(const QString& s, const QFont& f, double size) {
  return QFontMetricsF(f).horizontalAdvance(s) * size / 100.0;
}

// Centres across only; at.y() is the baseline. A maxWidth of zero or less means no limit. Text 120
// wide with a limit of 90 is squeezed to 0.75 of its width and keeps its height.
void centredText(QPainter& p, const QString& s, const QFont& f, double size, QPointF at, const QBrush& b,
                 double maxWidth) {
  QPainterPath path = textPath(s, f, size);
  const double w = textWidth(s, f, size);
  double sx = 1;
  if (maxWidth > 0 && w > maxWidth) sx = maxWidth / w;
  QTransform t;
  t.translate(at.x(), at.y());
  t.scale(sx, 1);
  t.translate(-w / 2, 0);
  p.fillPath(t.map(path), b);
}

double arcSpan(const QString& s, const QFont& f, double size, double radius, double spacing) {
  double total = 0;
  for (QChar ch : s) total += textWidth(QString(ch), f, size) + spacing;
  total -= spacing;
  return total / radius * 180.0 / M_PI;
}

// Angles grow clockwise from the right because y points down, so -90 is the top and 90 the bottom.
// Text at the bottom runs through falling angles with its letters turned the other way, and so
// still reads from left to right.
void arcText(QPainter& p, const QString& s, const QFont& f, double size, double radius, double centreDeg,
             bool top, const QBrush& b, double spacing) {
  const double span = arcSpan(s, f, size, radius, spacing);
  double angle = top ? centreDeg - span / 2 : centreDeg + span / 2;
  for (QChar ch : s) {
    const QString one(ch);
    const double w = textWidth(one, f, size);
    const double step = (w + spacing) / radius * 180.0 / M_PI;
    // A letter is placed by the middle of its own width, so that it stands square to the radius
    // there.
    const double mid = top ? angle + w / 2 / radius * 180.0 / M_PI : angle - w / 2 / radius * 180.0 / M_PI;
    const double rad = mid * M_PI / 180.0;
    QTransform t;
    t.translate(radius * std::cos(rad), radius * std::sin(rad));
    t.rotate(top ? mid + 90 : mid - 90);
    t.translate(-w / 2, 0);
    p.fillPath(t.map(textPath(one, f, size)), b);
    angle += top ? step : -step;
  }
}

// Ten corners 36 degrees apart alternate between the two radii, beginning with an outer one at
// rotDeg. With -90 a point faces up.
QPainterPath starPath(QPointF c, double outer, double inner, double rotDeg) {
  QPainterPath p;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 ? inner : outer;
    const double a = (rotDeg + i * 36) * M_PI / 180.0;
    const QPointF q(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    if (i == 0)
      p.moveTo(q);
    else
      p.lineTo(q);
  }
  p.closeSubpath();
  return p;
}

QPainterPath circlePath(QPointF c, double r) {
  QPainterPath p;
  p.addEllipse(c, r, r);
  return p;
}

// The canvas is larger than the picture by the scale in both directions; result shrinks it again,
// which smooths the edges.
Scene::Scene(int width, int height, int scale)
    : w_(width), h_(height), s_(scale), canvas_(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied) {
  canvas_.fill(Qt::white);
}

Scene::~Scene() = default;

// The open painter is closed first, so the caller gets finished pixels and may start a painter of
// its own. A reference from painter() is not valid after this.
QImage& Scene::canvas() {
  endPainter();
  return canvas_;
}

// The scale lets callers draw in coordinates of the final picture, whatever the enlargement.
QPainter& Scene::painter() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&canvas_);
    painter_->setRenderHint(QPainter::Antialiasing);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform);
    painter_->scale(s_, s_);
  }
  return *painter_;
}

void Scene::endPainter() { painter_.reset(); }

// The centre is in picture coordinates, but the coin is drawn pixel for pixel on the enlarged
// canvas. With a scale of 3, a coin of 600 pixels ends up 200 wide.
void Scene::placeCoin(const QImage& coin, QPointF centre, const Shadow& sh) {
  const int d = coin.width();
  // Room around the coin for the shadow to fade out before the image ends. A softness of 0.1 with
  // d = 400 gives about 160 pixels on each side.
  const int pad = int(d * (sh.softness * 3 + 0.1));
  const int size = d + 2 * pad;
  const Plane alpha = alphaPlane(coin);
  auto shadowImage = [&](double blurPx, double opacity) {
    Plane s(size, size);
    for (int y = 0; y < d; ++y)
      for (int x = 0; x < d; ++x) s.at(x + pad, y + pad) = alpha.at(x, y);
    blur(s, blurPx);
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size; ++y) {
      auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
      for (int x = 0; x < size; ++x) line[x] = qRgba(0, 0, 0, std::clamp(int(s.at(x, y) * opacity * 255), 0, 255));
    }
    return img;
  };
  const QPointF topLeft(centre.x() * s_ - d / 2.0, centre.y() * s_ - d / 2.0);
  // An image takes only one painter at a time, so the scene's own must be closed before p opens.
  endPainter();
  QPainter p(&canvas_);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // Painted from the bottom up: the wide shadow, the tight one where the coin touches the ground,
  // then the coin. The pad is subtracted because the shadow image begins that far outside the
  // coin.
  if (sh.opacity > 0)
    p.drawImage(topLeft + QPointF(sh.dx * d - pad, sh.dy * d - pad), shadowImage(sh.softness * d, sh.opacity));
  if (sh.contact > 0)
    p.drawImage(topLeft + QPointF(0.004 * d - pad, 0.007 * d - pad), shadowImage(0.008 * d, sh.contact));
  p.drawImage(topLeft, coin);
}

QImage Scene::result(double grain, uint32_t seed, double softFocus) {
  endPainter();
  QImage small = canvas_.scaled(w_, h_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_RGB32);
  // Blurs after the reduction, so the width counts in final pixels, and one channel at a time as a
  // Plane holds a single value per pixel.
  if (softFocus > 0) {
    Plane ch[3] = {Plane(w_, h_), Plane(w_, h_), Plane(w_, h_)};
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        const QRgb p = small.pixel(x, y);
        ch[0].at(x, y) = float(qRed(p));
        ch[1].at(x, y) = float(qGreen(p));
        ch[2].at(x, y) = float(qBlue(p));
      }
    for (auto& c : ch) blur(c, softFocus);
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x)
        small.setPixel(x, y, qRgb(int(ch[0].at(x, y) + 0.5f), int(ch[1].at(x, y) + 0.5f), int(ch[2].at(x, y) + 0.5f)));
  }
  // Grain goes on last; before the soft focus it would be blurred away.
  addGrain(small, grain, seed);
  return small;
}

}  // namespace draw
