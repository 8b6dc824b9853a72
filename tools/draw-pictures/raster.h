// Float images, blurs and seeded noise for the picture generator.
#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

namespace draw {

// A single-channel float image.
struct Plane {
  int w = 0;
  int h = 0;
  std::vector<float> v;

  Plane() = default;
  Plane(int width, int height, float fill = 0.f) : w(width), h(height), v(size_t(width) * height, fill) {}
  float& at(int x, int y) { return v[size_t(y) * w + x]; }
  float at(int x, int y) const { return v[size_t(y) * w + x]; }
  // Clamped to the edges, so filters need no special cases.
  float get(int x, int y) const {
    x = x < 0 ? 0 : (x >= w ? w - 1 : x);
    y = y < 0 ? 0 : (y >= h ? h - 1 : y);
    return v[size_t(y) * w + x];
  }
};

// Three box passes come close to a Gaussian of the given radius.
void blur(Plane& p, double radius);

// Red channel (16-bit formats keep their precision) or alpha as a plane in 0..1.
Plane redPlane(const QImage& img);
Plane alphaPlane(const QImage& img);

// Deterministic randomness: the same seed gives the same pictures everywhere.
class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed) {}
  uint64_t next();
  double uniform();                         // [0, 1)
  double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
  double gauss();

 private:
  uint64_t s_;
};

uint32_t hash3(int x, int y, uint32_t seed);
double hashUnit(int x, int y, uint32_t seed);   // [0, 1)
double valueNoise(double x, double y, uint32_t seed);  // smooth, [0, 1)
double fbm(double x, double y, uint32_t seed, int octaves);  // about [0, 1)

// Adds zero-mean grain to every colour channel, partly shared between channels like film.
void addGrain(QImage& img, double amount, uint32_t seed);

double smoothstep(double e0, double e1, double x);
double clamp01(double x);

}  // namespace draw
