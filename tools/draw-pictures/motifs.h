// Relief motifs shared by several coins, drawn in a face's unit space.
#pragma once

#include "coin.h"

#include <QPainter>
#include <QPointF>
#include <QString>

namespace draw {

// Plain flan of one metal with a raised rim from `rimInner` to the edge.
void plainFlan(Face& f, const QColor& metalColour, double rimInner = 91, double field = 0.3, double rim = 0.62);
// Two-metal flan: `centre` inside `ringInner`, `ring` outside, with the seam pressed in.
void bimetalFlan(Face& f, double ringInner, const QColor& centre, const QColor& ring, double rimInner = 92);
// A circle of raised beads.
void beads(QPainter& p, double radius, int count, double beadRadius, double level);

// A feather or leaf: a tapering blade from `root` along `angleDeg`, higher at the root.
void blade(QPainter& p, QPointF root, double angleDeg, double length, double width, double hRoot, double hTip);
// A sprig: a stem with pairs of leaves.
void sprig(QPainter& p, QPointF from, QPointF to, int pairs, double leaf, double level, bool bothSides = true);
// Laurel branches meeting at the bottom, spanning the arc from `fromDeg` to `toDeg` at `radius`.
void laurelArc(QPainter& p, double radius, double fromDeg, double toDeg, double leaf, double level);

struct EagleStyle {
  bool wingsUp = true;
  bool crowns = true;
  bool shield = true;
  bool regalia = true;   // sceptre and orb
  bool swordWreath = false;
  bool rays = false;
  double level = 0.56;
};
// A double-headed eagle about 100 units wide at scale 1, centred on `c`.
void eagle(QPainter& p, QPointF c, double scale, const EagleStyle& style = {});
// A small crown centred on its base.
void crown(QPainter& p, QPointF base, double width, double level);

// A five-pointed star with ridged arms.
void facetedStar(QPainter& p, QPointF c, double outer, double lo, double hi, double rotDeg = -90);
// A star order with rays behind, as on medals.
void starMedal(QPainter& p, QPointF c, double size, double level);

// A stylised human figure standing with its feet at `feet`, `height` units tall.
void figure(QPainter& p, QPointF feet, double height, double level, double lean = 0, bool skirt = false);
// A bust in uniform: head, hair, collar and epaulettes; `variant` changes hair and facing.
void bust(QPainter& p, QPointF c, double size, double level, int variant);

// Denomination side of the bimetallic ten-rouble coins.
void tenRoubleReverse(Face& f, const QString& year);

// Round ended thick line in the height map.
void rod(QPainter& p, QPointF a, QPointF b, double width, double level);
// A filled shape with a soft dome: higher in the middle, for sculpted forms.
void domed(QPainter& p, const QPainterPath& path, double lo, double hi);

}  // namespace draw
