/*
 * Paints backgrounds by working out each pixel's colour from its position, a seed and noise. The
 * ground functions hand a colour function to one shared loop, which clips the area and writes
 * straight into the scene's canvas. Pattern lengths are multiplied by the scene's scale, so a
 * pattern keeps its size in output pixels at any working scale. A ground replaces what lies under
 * it, so it has to be painted before the coins. The arc fitting at the end touches no pixels and
 * only picks a text size.
 */
#include "grounds.h"

#include "raster.h"

#include <algorithm>
#include <cmath>

namespace draw {

namespace {

// Calls `f` with coordinates of the whole image, not of `area`. Rows are written as QRgb, so the
// image needs a 32-bit format.
template <typename F>
void perPixel(QImage& img, QRect area, F f) {
  // Keeps every write inside the image; an area wholly outside becomes empty and the loops do not
  // run.
  area &= img.rect();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = area.left(); x <= area.right(); ++x) line[x] = f(x, y);
  }
}

QRgb rgb(double r, double g, double b) {
  // Noise can push a channel out of range: 255.6 rounds to 256 and is stored as 255.
  auto c = [](double v) { return std::clamp(int(std::lround(v)), 0, 255); };
  return qRgb(c(r), c(g), c(b));
}

}  // namespace

void whiteGround(Scene& s, uint32_t seed) {
  QImage& img = s.canvas();
  const double w = img.width(), h = img.height();
  const double k = s.scale();
  perPixel(img, img.rect(), [&](int x, int y) {
    const double u = x / w - 0.35, v = y / h - 0.3;
    // Brightest at 35% across and 30% down. At the far corner u = 0.65 and v = 0.7, which gives
    // about 0.91, or a level near 225 before the mottle.
    const double fall = 1.0 - 0.045 * (u * u + v * v) * 2.2;
    const double mottle = (fbm(x / (120 * k), y / (120 * k), seed, 3) - 0.5) * 3.0;
    const double l = 247 * fall + mottle;
    return rgb(l + 1, l + 0.5, l - 1.5);
  });
}

void dottedFabric(Scene& s, uint32_t seed) {
  QImage& img = s.canvas();
  const double k = s.scale();
  const double period = 3.3 * k;
  const double ca = std::cos(0.035), sa = std::sin(0.035);
  perPixel(img, img.rect(), [&](int x, int y) {
    // Weave coordinates, turned a little so the dots do not run with the pixel grid.
    const double gx = (x * ca + y * sa) / period, gy = (-x * sa + y * ca) / period;
    // Floor, not a plain cast: gy is negative towards the top right, and truncation would make the
    // cell at zero twice as wide.
    const int cx = int(std::floor(gx)), cy = int(std::floor(gy));
    // The hash depends on the cell and the seed alone, so all pixels of a cell agree on where its
    // dot is shifted.
    const double fx = gx - cx - 0.5 + 0.12 * (hashUnit(cx, cy, seed) - 0.5);
    const double fy = gy - cy - 0.5 + 0.12 * (hashUnit(cx, cy, seed + 1) - 0.5);
    const double dotV = std::exp(-(fx * fx + fy * fy) / 0.045) * (0.7 + 0.6 * hashUnit(cx, cy, seed + 2));
    // Threads between the dots, and broad folds of light across the cloth.
    const double thread = 0.18 * (std::exp(-fy * fy / 0.01) + std::exp(-fx * fx / 0.01));
    const double fold = 0.7 + 0.6 * fbm(x / (260 * k), y / (200 * k), seed + 3, 3);
    // Full light at 45% of the height, about 0.72 at the top and 0.58 at the bottom.
    const double vig = 1.0 - 0.35 * std::pow(std::abs(double(y) / img.height() - 0.45) * 2, 2);
    const double l = fold * vig;
    return rgb((20 + 46 * dotV + 10 * thread) * l, (21 + 46 * dotV + 10 * thread) * l,
               (27 + 52 * dotV + 12 * thread) * l);
  });
}

void ochreGround(Scene& s, uint32_t seed) {
  QImage& img = s.canvas();
  const double k = s.scale();
  perPixel(img, img.rect(), [&](int x, int y) {
    const double m = fbm(x / (40 * k), y / (40 * k), seed, 5);
    const double fine = fbm(x / (6 * k), y / (6 * k), seed + 7, 2);
    // 0 up to m = 0.3 and 1 from about 0.75, moving the colour from (196, 146, 62) to (138, 96,
    // 36).
    const double t = std::clamp((m - 0.3) * 2.2, 0.0, 1.0);
    const double r = 196 - 58 * t + 14 * (fine - 0.5);
    const double g = 146 - 50 * t + 12 * (fine - 0.5);
    const double b = 62 - 26 * t + 8 * (fine - 0.5);
    return rgb(r, g, b);
  });
}

void flatGround(Scene& s, QRectF area, const QColor& centre, const QColor& edge, uint32_t seed) {
  QImage& img = s.canvas();
  const double k = s.scale();
  // `area` is in output pixels, the canvas in working pixels.
  const QRect r(int(area.left() * k), int(area.top() * k), int(area.width() * k), int(area.height() * k));
  const QPointF c = r.center();
  // Half the diagonal, so the edge colour is reached only about the corners.
  const double rad = std::hypot(r.width(), r.height()) / 2;
  perPixel(img, r, [&](int x, int y) {
    const double t = std::clamp(std::hypot(x - c.x(), y - c.y()) / rad, 0.0, 1.0);
    const double n = (fbm(x / (30 * k), y / (30 * k), seed, 3) - 0.5) * 6;
    return rgb(centre.red() + (edge.red() - centre.red()) * t + n, centre.green() + (edge.green() - centre.green()) * t + n,
               centre.blue() + (edge.blue() - centre.blue()) * t + n);
  });
}

// Takes 3% off per step (10, 9.7, 9.41), so the result can lie slightly below the largest size
// that fits. Shrinking ends at size 4 or just under, even if the text is still wider than
// `maxDeg`.
double fitArc(const QString& s, const QFont& f, double size, double radius, double maxDeg, double spacing) {
  while (size > 4 && arcSpan(s, f, size, radius, spacing) > maxDeg) size *= 0.97;
  return size;
}

}  // namespace draw
