/*
 * Turns QImage channels into float planes, blurs them and supplies repeatable noise. Two kinds of
 * randomness live here: Rng is a stream, where each value depends on how many were drawn before,
 * while hash3 and the noise built on it depend only on position and seed. fbm sums valueNoise,
 * which blends hashUnit values from lattice corners.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>

namespace draw {

namespace {

// The cost doesn't depend on r. `src` and `dst` must be different buffers, because values already
// passed are read again when they leave the window; n must be at least 1.
void boxLine(const float* src, float* dst, int n, int stride, int r) {
  // Running sum over a window of 2r+1 with clamped ends.
  double sum = 0;
  const double norm = 1.0 / (2 * r + 1);
  for (int i = -r; i <= r; ++i) sum += src[std::clamp(i, 0, n - 1) * stride];
  for (int i = 0; i < n; ++i) {
    dst[i * stride] = float(sum * norm);
    const int add = std::min(i + r + 1, n - 1);
    const int sub = std::max(i - r, 0);
    sum += src[add * stride] - src[sub * stride];
  }
}

void boxPass(Plane& p, int r) {
  if (r <= 0) return;
  std::vector<float> tmp(p.v.size());
  // Rows go into the scratch buffer and columns come back, a stride of w stepping down a column.
  for (int y = 0; y < p.h; ++y) boxLine(&p.v[size_t(y) * p.w], &tmp[size_t(y) * p.w], p.w, 1, r);
  for (int x = 0; x < p.w; ++x) boxLine(&tmp[x], &p.v[x], p.h, p.w, r);
}

}  // namespace

void blur(Plane& p, double radius) {
  if (radius < 0.5) return;
  // Three boxes of width w give variance 3 (w^2 - 1) / 12 = sigma^2.
  const double sigma = radius;
  // Solves w = sqrt(4 sigma^2 + 1) for r = (w - 1) / 2. Radius 3 gives 2.54, rounded to 3, so
  // boxes are 7 wide.
  const int r = std::max(1, int(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
  for (int i = 0; i < 3; ++i) boxPass(p, r);
}

Plane redPlane(const QImage& img) {
  // Widens 8-bit values evenly: 128 becomes 32896, or 0.502.
  const QImage src = img.convertToFormat(QImage::Format_RGBA64);
  Plane p(src.width(), src.height());
  for (int y = 0; y < src.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgba64*>(src.constScanLine(y));
    for (int x = 0; x < src.width(); ++x) p.at(x, y) = line[x].red() / 65535.f;
  }
  return p;
}

Plane alphaPlane(const QImage& img) {
  const QImage src = img.convertToFormat(QImage::Format_RGBA64);
  Plane p(src.width(), src.height());
  for (int y = 0; y < src.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgba64*>(src.constScanLine(y));
    for (int x = 0; x < src.width(); ++x) p.at(x, y) = line[x].alpha() / 65535.f;
  }
  return p;
}

uint64_t Rng::next() {
  uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the top 53 bits, all a double can hold exactly, so the result stays below 1.
double Rng::uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }

double Rng::gauss() {
  // Sum of four uniforms: close enough to normal for texture work and fully portable.
  double s = 0;
  for (int i = 0; i < 4; ++i) s += uniform();
  // The sum has mean 2 and variance 4/12, so this gives mean 0 and deviation 1, within about 3.46
  // either way.
  return (s - 2.0) * std::sqrt(3.0);
}

uint32_t hash3(int x, int y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 0x8DA6B343u ^ uint32_t(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

double hashUnit(int x, int y, uint32_t seed) { return hash3(x, y, seed) / 4294967296.0; }

double valueNoise(double x, double y, uint32_t seed) {
  // Floor rather than a cast keeps cells right below zero: -0.3 falls in cell -1 with weight 0.7.
  const double fx = std::floor(x), fy = std::floor(y);
  const int ix = int(fx), iy = int(fy);
  double tx = x - fx, ty = y - fy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const double a = hashUnit(ix, iy, seed), b = hashUnit(ix + 1, iy, seed);
  const double c = hashUnit(ix, iy + 1, seed), d = hashUnit(ix + 1, iy + 1, seed);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double fbm(double x, double y, uint32_t seed, int octaves) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * valueNoise(x, y, seed + uint32_t(i) * 101u);
    norm += amp;
    x = x * 2.03 + 17.1;
    y = y * 2.03 + 5.3;
    amp *= 0.5;
  }
  // Dividing by the summed weights keeps the range for each octave count; at least one octave is
  // needed.
  return sum / norm;
}

void addGrain(QImage& img, double amount, uint32_t seed) {
  if (img.format() != QImage::Format_RGB32 && img.format() != QImage::Format_ARGB32)
    img = img.convertToFormat(QImage::Format_RGB32);
  Rng rng(seed);
  for (int y = 0; y < img.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const double shared = rng.gauss() * amount;
      auto ch = [&](int c) {
        const double v = c + shared + rng.gauss() * amount * 0.5;
        return std::clamp(int(std::lround(v)), 0, 255);
      };
      const QRgb p = line[x];
      // qRgb writes full alpha, so the picture comes out opaque.
      line[x] = qRgb(ch(qRed(p)), ch(qGreen(p)), ch(qBlue(p)));
    }
  }
}

double smoothstep(double e0, double e1, double x) {
  const double t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

double clamp01(double x) { return x < 0 ? 0 : (x > 1 ? 1 : x); }

}  // namespace draw
