// What the coins lie on, painted at the scene's working scale.
#pragma once

#include "coin.h"

#include <cstdint>

namespace draw {

// Photographer's white: slightly warm, with a gentle fall-off of light.
void whiteGround(Scene& s, uint32_t seed);
// Dark cloth whose weave shows as fine dots.
void dottedFabric(Scene& s, uint32_t seed);
// Mottled ochre card.
void ochreGround(Scene& s, uint32_t seed);
// Any flat colour with light fall-off, for the collage's separate photographs.
void flatGround(Scene& s, QRectF area, const QColor& centre, const QColor& edge, uint32_t seed);

// Largest text size (up to `size`) that keeps `s` within `maxDeg` on a circle.
double fitArc(const QString& s, const QFont& f, double size, double radius, double maxDeg, double spacing = 0);

}  // namespace draw
