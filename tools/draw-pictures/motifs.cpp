/*
 * Builds coin designs as height maps: shapes are filled or stroked at levels given by lv and lvc,
 * a larger number standing higher, while flat metal colour goes to a separate layer of the Face. A
 * coin side lays its flan first, because that covers the whole disc, and then adds motifs, which
 * are themselves built from blade, rod and domed. A later fill covers an earlier one, so the order
 * of calls decides what lies in front. The centre is (0, 0) with y downwards, so angles run
 * clockwise on screen and -90 points up. Helpers that move, scale or clip the painter undo it with
 * save and restore; brushes are set back to NoBrush by hand.
 */
#include "motifs.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace draw {

namespace {
double rad(double deg) { return deg * M_PI / 180.0; }
QPointF polar(double r, double deg) { return {r * std::cos(rad(deg)), r * std::sin(rad(deg))}; }
}  // namespace

// Must run before other drawing on the face, since both layers are filled from edge to edge. The
// colour disc reaches one unit past the relief disc, so the relief's edge has metal under it.
void plainFlan(Face& f, const QColor& metalColour, double rimInner, double field, double rim) {
  f.colour().fillPath(circlePath({0, 0}, 101), metalColour);
  QPainter& p = f.relief();
  p.fillPath(circlePath({0, 0}, 100), lv(rim));
  QRadialGradient g(QPointF(0, 0), rimInner + 2.5);
  g.setColorAt(0, lvc(field));
  // Holds the field flat up to half a unit inside `rimInner`, then climbs to the rim over 3 units.
  // With rimInner 91 the gradient's radius is 93.5 and this stop is 90.5 / 93.5 = 0.968, so the
  // slope runs from 90.5 to 93.5.
  g.setColorAt((rimInner - 0.5) / (rimInner + 2.5), lvc(field));
  g.setColorAt(1, lvc(rim));
  p.fillPath(circlePath({0, 0}, rimInner + 2.5), g);
}

void bimetalFlan(Face& f, double ringInner, const QColor& centre, const QColor& ring, double rimInner) {
  // Covers the full disc in the ring's metal; the centre and the seam have to be painted over it
  // afterwards.
  plainFlan(f, ring, rimInner);
  f.colour().fillPath(circlePath({0, 0}, ringInner), centre);
  QPainter& p = f.relief();
  QPainterPath seam = circlePath({0, 0}, ringInner + 0.6);
  // The second ellipse cuts a hole in the first under the path's odd-even filling, leaving a
  // groove 1.2 wide. For ringInner 61 it runs from 60.4 to 61.6.
  seam.addEllipse(QPointF(0, 0), ringInner - 0.6, ringInner - 0.6);
  p.fillPath(seam, lv(0.2));
}

void beads(QPainter& p, double radius, int count, double beadRadius, double level) {
  for (int i = 0; i < count; ++i) {
    const QPointF c = polar(radius, 360.0 * i / count);
    // The gradient is built anew for each bead because its centre is in painter coordinates; a
    // shared one would shade only the bead it was centred on.
    QRadialGradient g(c, beadRadius);
    g.setColorAt(0, lvc(level + 0.08));
    g.setColorAt(1, lvc(level - 0.05));
    p.setBrush(g);
    p.drawEllipse(c, beadRadius, beadRadius);
  }
  p.setBrush(Qt::NoBrush);
}

void blade(QPainter& p, QPointF root, double angleDeg, double length, double width, double hRoot, double hTip) {
  p.save();
  p.translate(root);
  // From here the blade lies along the local x axis with its root at the origin, so outline,
  // gradient and rib need no trigonometry.
  p.rotate(angleDeg);
  QPainterPath b;
  b.moveTo(0, 0);
  // The second curve mirrors this one back to the root. Control points pull the edge without being
  // reached: halfway along, the half width is 3/8 * (0.55 + 0.5) = 0.39 of `width`, so the blade
  // is really about 0.79 of `width` across.
  b.cubicTo(length * 0.25, -width * 0.55, length * 0.75, -width * 0.5, length, 0);
  b.cubicTo(length * 0.75, width * 0.5, length * 0.25, width * 0.55, 0, 0);
  QLinearGradient g(0, 0, length, 0);
  g.setColorAt(0, lvc(hRoot));
  g.setColorAt(1, lvc(hTip));
  p.fillPath(b, g);
  // The rib along the middle catches the light.
  QPainterPath rib;
  rib.moveTo(0, -width * 0.06);
  rib.lineTo(length * 0.8, 0);
  rib.lineTo(0, width * 0.06);
  p.fillPath(rib, lv((hRoot + hTip) / 2 + 0.04));
  p.restore();
}

// Leaf pairs are spread from 20% of the stem to its very end, leaving the foot bare, and one more
// leaf continues the stem's direction at the tip. With `bothSides` false only the leaves turned 40
// degrees anticlockwise from that direction are drawn.
void sprig(QPainter& p, QPointF from, QPointF to, int pairs, double leaf, double level, bool bothSides) {
  rod(p, from, to, leaf * 0.18, level);
  const QPointF d = to - from;
  const double ang = std::atan2(d.y(), d.x()) * 180 / M_PI;
  for (int i = 0; i < pairs; ++i) {
    // Four pairs sit at 0.2, 0.47, 0.73 and 1.0. The max keeps a single pair from dividing zero by
    // zero, which would give a NaN position; it then sits at 0.2.
    const double t = 0.2 + 0.8 * i / std::max(1, pairs - 1);
    const QPointF at = from + d * t;
    const double len = leaf * (1.0 - 0.3 * t);
    blade(p, at, ang - 40, len, len * 0.42, level + 0.03, level - 0.02);
    if (bothSides) blade(p, at, ang + 40, len, len * 0.42, level + 0.03, level - 0.02);
  }
  blade(p, to, ang, leaf * 0.8, leaf * 0.35, level + 0.03, level - 0.02);
}

void laurelArc(QPainter& p, double radius, double fromDeg, double toDeg, double leaf, double level) {
  // Leaf pairs end up about 0.7 leaf lengths apart at whatever radius, with at least three of
  // them. For tenRoubleReverse this is 48 degrees / (10 * 40 / 77) = 9.2, cut to 9. Radius and
  // leaf must be above zero.
  const int steps = std::max(3, int(std::abs(toDeg - fromDeg) / (leaf * 40 / radius)));
  QPainterPath stem;
  for (int i = 0; i <= steps; ++i) {
    const double a = fromDeg + (toDeg - fromDeg) * i / steps;
    if (i == 0)
      stem.moveTo(polar(radius, a));
    else
      stem.lineTo(polar(radius, a));
  }
  p.strokePath(stem, QPen(lv(level), leaf * 0.16, Qt::SolidLine, Qt::RoundCap));
  // The arc may run either way. The sign turns the tangent to the direction of travel, so leaves
  // point towards `toDeg`, and they shrink towards that end as well.
  const double dir = toDeg > fromDeg ? 1 : -1;
  for (int i = 0; i < steps; ++i) {
    // The half step puts each pair in the middle of a stem segment, so none sits on the bare ends.
    const double a = fromDeg + (toDeg - fromDeg) * (i + 0.5) / steps;
    const QPointF at = polar(radius, a);
    const double tangent = a + 90 * dir;
    const double len = leaf * (1.0 - 0.35 * i / steps);
    blade(p, at, tangent - 38, len, len * 0.55, level + 0.05, level - 0.01);
    blade(p, at, tangent + 38, len, len * 0.55, level + 0.05, level - 0.01);
  }
}

void rod(QPainter& p, QPointF a, QPointF b, double width, double level) {
  QPainterPath path;
  path.moveTo(a);
  path.lineTo(b);
  // The round caps add half the width beyond each end point, so a rod is longer than the distance
  // from a to b; joints between rods rely on that overlap.
  p.strokePath(path, QPen(lv(level), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void domed(QPainter& p, const QPainterPath& path, double lo, double hi) {
  const QRectF r = path.boundingRect();
  // The focal point is moved up and left, so the highest spot sits off centre. The radius is 0.62
  // of the longer side, more than half, so a circle's edge stays a little above `lo`: at width 10
  // the edge lies at 5 of 6.2.
  QRadialGradient g(r.center(), std::max(r.width(), r.height()) * 0.62, r.center() - QPointF(r.width() * 0.08, r.height() * 0.1));
  g.setColorAt(0, lvc(hi));
  g.setColorAt(1, lvc(lo));
  p.fillPath(path, g);
}

void crown(QPainter& p, QPointF base, double w, double level) {
  // Imperial crown: two half domes split by a ridge, on a band, an orb and cross on top.
  p.save();
  // Cuts the domes off 0.12 w above the base; without it the ellipses would hang to 0.36 w below.
  // The band, from 0.16 w above the base downwards, then hides the cut edge. This clip replaces
  // one set by the caller until restore.
  p.setClipRect(QRectF(base.x() - w, base.y() - 2 * w, 2 * w, 2 * w - w * 0.12));
  for (int sgn = -1; sgn <= 1; sgn += 2) {
    QPainterPath dome;
    dome.addEllipse(QPointF(base.x() + sgn * 0.24 * w, base.y() - 0.14 * w), 0.27 * w, 0.5 * w);
    domed(p, dome, level, level + 0.1);
  }
  p.restore();
  // Covers the strip in the middle where the two domes overlap, so it has to follow them.
  rod(p, base + QPointF(0, -0.1 * w), base + QPointF(0, -0.6 * w), 0.12 * w, level + 0.12);
  p.fillRect(QRectF(base.x() - w / 2, base.y() - w * 0.16, w, w * 0.17), lv(level + 0.08));
  p.setBrush(lv(level + 0.12));
  p.drawEllipse(QPointF(base.x(), base.y() - 0.7 * w), w * 0.09, w * 0.09);
  p.setBrush(Qt::NoBrush);
  rod(p, base + QPointF(0, -0.78 * w), base + QPointF(0, -0.98 * w), w * 0.07, level + 0.12);
  rod(p, base + QPointF(-0.08 * w, -0.88 * w), base + QPointF(0.08 * w, -0.88 * w), w * 0.07, level + 0.12);
}

namespace {

// Draws the half on positive x in the eagle's own units. eagle calls it twice, the second time
// with x mirrored, so things that differ between left and right belong in eagle.
void eagleHalf(QPainter& p, const EagleStyle& s) {
  const double b = s.level;
  // The wing grows from an arm running from the shoulder to the wrist; flight feathers
  // spring from along it, longest at the wrist, then a band of coverts over their roots.
  const QPointF shoulder(7, -8);
  const QPointF wrist = s.wingsUp ? QPointF(31, -31) : QPointF(31, -16);
  const QPointF bend = s.wingsUp ? QPointF(24, -10) : QPointF(18, -20);
  // Point on the quadratic curve from shoulder to wrist, t in 0..1. It is the same curve that
  // armPath strokes below, which is why the feather roots lie hidden under the arm.
  auto arm = [&](double t) {
    const double u = 1 - t;
    return shoulder * (u * u) + bend * (2 * u * t) + wrist * (t * t);
  };
  const int n = 10;
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / (n - 1);
    // With wings up the feathers turn from 30 degrees at the shoulder to -75 at the wrist, with
    // wings down from 105 to 20. The coverts below repeat this formula and must change with it, or
    // they leave the roots they cover.
    const double ang = s.wingsUp ? 30 - 105 * t : 105 - 85 * t;
    const double len = s.wingsUp ? 16 + 16 * t : 20 + 16 * t;
    blade(p, arm(t), ang, len, 8, b + 0.03, b - 0.05);
  }
  // The row ends at -75 degrees, so a raised wing gets two more feathers, pointing almost straight
  // up, to finish its tip.
  if (s.wingsUp) {
    blade(p, wrist, -88, 24, 7.5, b + 0.03, b - 0.05);
    blade(p, wrist + QPointF(-4, 2), -100, 20, 7, b + 0.03, b - 0.05);
  }
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / (n - 1);
    const double ang = s.wingsUp ? 30 - 105 * t : 105 - 85 * t;
    blade(p, arm(t), ang, 10, 7.5, b + 0.09, b + 0.03);
  }
  QPainterPath armPath;
  armPath.moveTo(shoulder);
  armPath.quadTo(bend, wrist);
  p.strokePath(armPath, QPen(lv(b + 0.1), 4.5, Qt::SolidLine, Qt::RoundCap));
  QPainterPath joint;
  joint.addEllipse(QPointF(9, -8), 6, 5);
  domed(p, joint, b + 0.04, b + 0.12);
  // Neck and head looking outward, beak open.
  QPainterPath neck;
  neck.moveTo(2, -12);
  neck.cubicTo(3, -20, 8, -23, 10, -27);
  p.strokePath(neck, QPen(lv(b + 0.08), 7.5, Qt::SolidLine, Qt::RoundCap));
  QPainterPath head;
  head.addEllipse(QPointF(12, -29), 6.2, 5.2);
  domed(p, head, b + 0.06, b + 0.17);
  QPainterPath beak;
  beak.moveTo(16.5, -32);
  beak.quadTo(22, -31.5, 22.5, -27);
  beak.lineTo(20, -28);
  beak.lineTo(17.5, -27.5);
  beak.closeSubpath();
  p.fillPath(beak, lv(b + 0.13));
  QPainterPath jaw;
  jaw.moveTo(17, -26.5);
  jaw.lineTo(21, -25.5);
  jaw.lineTo(17, -25);
  p.fillPath(jaw, lv(b + 0.1));
  // The eye is lower than the head around it, so it reads as a hollow.
  p.setBrush(lv(b + 0.02));
  p.drawEllipse(QPointF(13.2, -30.5), 1.2, 1.2);
  p.setBrush(Qt::NoBrush);
  QPainterPath tongue;
  tongue.moveTo(19.5, -26.5);
  tongue.quadTo(23, -25, 24, -22);
  p.strokePath(tongue, QPen(lv(b + 0.06), 1.0, Qt::SolidLine, Qt::RoundCap));
  if (s.crowns) crown(p, {12, -34}, 8.5, b + 0.05);
  // Leg and claw.
  rod(p, {5, 10}, {12, 19}, 4.2, b + 0.08);
  // Toes at 20, 60 and 100 degrees, all starting from the foot end of the leg.
  for (int i = 0; i < 3; ++i) rod(p, {12, 19}, QPointF(12, 19) + polar(4.5, 20 + i * 40), 1.6, b + 0.1);
  // Tail feathers.
  for (int i = 0; i < 3; ++i) blade(p, {0, 12}, 62 + i * 11, 24 - i * 2, 7, b + 0.08, b - 0.02);
}

}  // namespace

void eagle(QPainter& p, QPointF c, double scale, const EagleStyle& s) {
  p.save();
  p.translate(c);
  p.scale(scale, scale);
  const double b = s.level;
  // Drawn first so that the bird covers the inner ends. The offset of 7.5 degrees keeps rays off
  // the vertical and horizontal axes.
  if (s.rays)
    for (int i = 0; i < 24; ++i) {
      const double a = i * 15 + 7.5;
      blade(p, {0, 0}, a, 52, 5, b - 0.12, b - 0.2);
    }
  eagleHalf(p, s);
  p.save();
  p.scale(-1, 1);
  eagleHalf(p, s);
  p.restore();
  QPainterPath body;
  body.addEllipse(QPointF(0, -1), 9, 15);
  // Covers the line where the two halves meet, and therefore comes after both.
  domed(p, body, b + 0.04, b + 0.14);
  // The large middle crown; the small ones on the heads come from eagleHalf under the same flag.
  if (s.crowns) crown(p, {0, -37}, 14, b + 0.06);
  if (s.shield) {
    QPainterPath sh;
    sh.moveTo(-8, -9);
    sh.lineTo(8, -9);
    sh.lineTo(8, 2);
    sh.quadTo(8, 10, 0, 12.5);
    sh.quadTo(-8, 10, -8, 2);
    sh.closeSubpath();
    p.fillPath(sh, lv(b + 0.16));
    QTransform t;
    t.scale(0.8, 0.8);
    // The same outline shrunk towards the origin and set lower, which leaves a raised border: 1.6
    // wide at the sides, 1.8 at the top and 2.5 at the point.
    p.fillPath(t.map(sh), lv(b + 0.1));
    // Rider on a horse, spearing downward.
    QPainterPath horse;
    horse.addEllipse(QPointF(0.5, 1), 4.2, 2.2);
    p.fillPath(horse, lv(b + 0.18));
    rod(p, {3.8, 0}, {5.5, -3}, 1.4, b + 0.18);
    rod(p, {-2.5, 2}, {-3.5, 5}, 0.9, b + 0.18);
    rod(p, {2.5, 2}, {3.2, 5}, 0.9, b + 0.18);
    rod(p, {0, -1}, {0, -5}, 1.8, b + 0.2);
    rod(p, {-4, -4}, {4, 5}, 0.7, b + 0.22);
  }
  // Regalia and swordWreath are independent flags but use the same two claws, so with both set the
  // motifs overlap. As regalia is on by default, ministryCoin switches it off wherever it asks for
  // the sword.
  if (s.regalia) {
    rod(p, {12, 21}, {20, 6}, 1.6, b + 0.12);
    p.setBrush(lv(b + 0.14));
    p.drawEllipse(QPointF(20.5, 5), 1.8, 1.8);
    QPainterPath orb;
    orb.addEllipse(QPointF(-13, 23), 3.6, 3.6);
    domed(p, orb, b + 0.06, b + 0.16);
    rod(p, {-13, 19}, {-13, 16}, 1.0, b + 0.14);
    rod(p, {-14.3, 17.2}, {-11.7, 17.2}, 1.0, b + 0.14);
    p.setBrush(Qt::NoBrush);
  }
  if (s.swordWreath) {
    rod(p, {12, 22}, {22, -2}, 2.0, b + 0.14);
    rod(p, {10, 14}, {16, 17}, 1.6, b + 0.14);
    sprig(p, {-12, 22}, {-22, 4}, 4, 5, b + 0.06);
  }
  p.restore();
}

// Ten triangles around `c`, two to an arm. Neighbouring arms share a valley, since a + 36 equals
// the next arm's a - 36, so the facets close without gaps.
void facetedStar(QPainter& p, QPointF c, double outer, double lo, double hi, double rotDeg) {
  const double inner = outer * 0.42;
  for (int i = 0; i < 5; ++i) {
    const double a = rotDeg + i * 72;
    const QPointF tip = c + polar(outer, a);
    for (int side = -1; side <= 1; side += 2) {
      const QPointF valley = c + polar(inner, a + side * 36);
      QPainterPath tri;
      tri.moveTo(c);
      tri.lineTo(tip);
      tri.lineTo(valley);
      tri.closeSubpath();
      // Light from the upper left: one facet of each arm brighter by being steeper there.
      const QPointF mid = (c + tip) / 2;
      // Falls from `hi` at the middle of the arm's ridge to `lo` at the valley; the other facet
      // gets the mirror image, so the ridge stands up between them.
      QLinearGradient g(mid, valley);
      g.setColorAt(0, lvc(hi));
      g.setColorAt(1, lvc(lo));
      p.fillPath(tri, g);
    }
  }
}

void starMedal(QPainter& p, QPointF c, double size, double level) {
  facetedStar(p, c, size, level - 0.04, level + 0.12);
}

void figure(QPainter& p, QPointF feet, double height, double level, double lean, bool skirt) {
  // The body is measured in tenths of the height, upwards from the feet, hence the negative y
  // values.
  const double u = height / 10.0;
  p.save();
  p.translate(feet);
  // Shifts x by lean * y. The feet stay put, and as y is negative above them a positive lean tips
  // the figure to the left: 0.1 moves the head of a 50 unit figure by about 5.
  p.shear(lean, 0);
  QPainterPath head;
  head.addEllipse(QPointF(0, -9.1 * u), 0.9 * u, 1.0 * u);
  domed(p, head, level, level + 0.08);
  QPainterPath body;
  if (skirt) {
    body.moveTo(-1.1 * u, -7.8 * u);
    body.lineTo(1.1 * u, -7.8 * u);
    body.lineTo(2.0 * u, -3.0 * u);
    body.lineTo(-2.0 * u, -3.0 * u);
  } else {
    body.moveTo(-1.3 * u, -7.8 * u);
    body.lineTo(1.3 * u, -7.8 * u);
    body.lineTo(1.0 * u, -4.2 * u);
    body.lineTo(-1.0 * u, -4.2 * u);
  }
  body.closeSubpath();
  domed(p, body, level, level + 0.06);
  // The legs start inside the body (4.4 u against its hem at 4.2 u without a skirt), so no gap
  // opens between them.
  rod(p, {-0.6 * u, -4.4 * u}, {-0.8 * u, -0.2 * u}, 0.9 * u, level + 0.02);
  rod(p, {0.6 * u, -4.4 * u}, {0.8 * u, -0.2 * u}, 0.9 * u, level + 0.02);
  rod(p, {-1.2 * u, -7.4 * u}, {-1.9 * u, -4.6 * u}, 0.7 * u, level + 0.03);
  rod(p, {1.2 * u, -7.4 * u}, {1.9 * u, -4.6 * u}, 0.7 * u, level + 0.03);
  p.restore();
}

void bust(QPainter& p, QPointF c, double s, double level, int variant) {
  // In a frame of +-50 units around c: a three-quarter bust turned to the left, shoulders at the bottom.
  p.save();
  p.translate(c);
  p.scale(s / 100.0, s / 100.0);
  if (variant % 2) p.scale(-1, 1);
  // The lowest bit of `variant` chose the facing, the rest picks the hair: 3 is mirrored with
  // style 1. Values 0 to 5 give the six combinations, then they repeat.
  const int hair = (variant / 2) % 3;
  // Coat over sloping shoulders.
  QPainterPath coat;
  coat.moveTo(-46, 46);
  coat.cubicTo(-48, 30, -36, 20, -14, 15);
  coat.lineTo(16, 15);
  coat.cubicTo(38, 20, 48, 30, 46, 46);
  coat.quadTo(0, 62, -46, 46);  // the bust is cut off in a curve
  coat.closeSubpath();
  domed(p, coat, level, level + 0.1);
  // Sash across the chest and a star of an order.
  QPainterPath sash;
  sash.moveTo(-30, 24);
  sash.lineTo(-22, 20);
  sash.lineTo(32, 56);
  sash.lineTo(18, 56);
  sash.closeSubpath();
  p.save();
  // The sash runs on to y = 56, below the coat's curved hem, so the coat's outline trims it.
  p.setClipPath(coat);
  p.fillPath(sash, lv(level + 0.12));
  p.restore();
  facetedStar(p, {-20, 38}, 7.5, level + 0.08, level + 0.18);
  for (int i = 0; i < 3; ++i) {
    p.setBrush(lv(level + 0.15));
    p.drawEllipse(QPointF(5, 26 + i * 8), 1.5, 1.5);
  }
  // Epaulettes with fringe.
  for (int sgn = -1; sgn <= 1; sgn += 2) {
    QPainterPath ep;
    ep.addEllipse(QPointF(sgn * 33, 22), 12, 5.5);
    domed(p, ep, level + 0.06, level + 0.16);
    for (int i = 0; i < 6; ++i) {
      const double x = sgn * (24.0 + i * 3.4);
      rod(p, {x, 25}, {x + sgn * 0.8, 32}, 1.6, level + 0.1);
    }
  }
  // Standing collar, embroidered.
  QPainterPath collar;
  collar.moveTo(-14, 4);
  collar.quadTo(0, 8, 14, 4);
  collar.lineTo(15, 17);
  collar.quadTo(0, 21, -15, 17);
  collar.closeSubpath();
  p.fillPath(collar, lv(level + 0.14));
  for (int i = 0; i < 6; ++i) {
    p.setBrush(lv(level + 0.18));
    p.drawEllipse(QPointF(-11 + i * 4.4, 12 + std::abs(i - 2.5) * 0.4), 1.1, 1.1);
  }
  p.setBrush(Qt::NoBrush);
  // Head: skull, the face's profile to the left, ear, eye, mouth.
  QPainterPath head;
  head.moveTo(0, -40);
  head.cubicTo(14, -40, 20, -28, 19, -14);
  head.cubicTo(18, -2, 10, 6, 0, 7);
  head.cubicTo(-8, 7, -12, 3, -13, -1);  // chin
  head.lineTo(-14, -5);
  head.lineTo(-13, -8);    // mouth
  head.lineTo(-15, -10);
  head.lineTo(-18.5, -14);  // nose tip
  head.lineTo(-15, -22);
  head.lineTo(-15.5, -25);  // brow
  head.cubicTo(-14, -36, -8, -40, 0, -40);
  head.closeSubpath();
  // Starts at the coat's highest level even at the rim and rises to +0.3, so the head stands in
  // front of collar and shoulders.
  QRadialGradient g(QPointF(-2, -16), 26, QPointF(-5, -18));
  g.setColorAt(0, lvc(level + 0.3));
  g.setColorAt(0.7, lvc(level + 0.2));
  g.setColorAt(1, lvc(level + 0.1));
  p.fillPath(head, g);
  p.setBrush(lv(level + 0.19));
  p.drawEllipse(QPointF(-8, -18), 3, 1.7);
  p.setBrush(lv(level + 0.25));
  p.drawEllipse(QPointF(-8.5, -18.2), 1.2, 1.0);
  p.setBrush(Qt::NoBrush);
  rod(p, {-13, -22}, {-4, -23}, 1.6, level + 0.3);
  rod(p, {-12, -5.5}, {-7, -5}, 0.9, level + 0.18);
  QPainterPath ear;
  ear.addEllipse(QPointF(8, -14), 3.2, 5);
  domed(p, ear, level + 0.2, level + 0.28);
  // Hair: curls, combed forward, or receding with side whiskers.
  if (hair == 0) {
    for (int i = 0; i < 9; ++i) {
      QPainterPath curl;
      // Nine curls from -165 to -29 degrees, over the top of the skull. They are about 5.6 apart
      // and 7.2 wide, so they overlap into one mass.
      const double a = -165 + i * 17;
      curl.addEllipse(QPointF(2, -17) + polar(19, a), 3.6, 3.6);
      domed(p, curl, level + 0.2, level + 0.32);
    }
  } else if (hair == 1) {
    QPainterPath cap;
    cap.moveTo(-15, -28);
    cap.cubicTo(-12, -46, 18, -46, 20, -18);
    cap.lineTo(16, -8);
    cap.cubicTo(14, -26, 6, -30, -4, -32);
    cap.lineTo(-13, -24);
    cap.closeSubpath();
    domed(p, cap, level + 0.22, level + 0.32);
    for (int i = 0; i < 6; ++i) rod(p, {-10.0 + i * 5, -40 + std::abs(i - 2) * 1.5}, {-13.0 + i * 5, -30}, 0.9, level + 0.34);
  } else {
    QPainterPath back;
    back.moveTo(6, -34);
    back.cubicTo(16, -32, 20, -20, 18, -8);
    back.lineTo(13, -10);
    back.cubicTo(14, -20, 10, -28, 6, -34);
    domed(p, back, level + 0.22, level + 0.3);
  }
  // The side whisker in front of the ear is drawn with every hair style.
  rod(p, {4, -12}, {2, -1}, 3, level + 0.26);
  p.restore();
}

void tenRoubleReverse(Face& f, const QString& year) {
  bimetalFlan(f, 61, metal::silver, metal::brass);
  QPainter& p = f.relief();
  const double raised = 0.5;
  // Value in the centre.
  const QFont numeral = dejavu(true);
  centredText(p, QStringLiteral("10"), numeral, 62, {0, 14}, lv(raised + 0.06));
  centredText(p, QStringLiteral("РУБЛЕЙ"), sans(true), 15, {0, 37}, lv(raised), 60);
  // Latent image in the zero: fine lines that show a different figure at each tilt.
  p.save();
  // Limits the lines to the inside of the zero. They run from x = 6 to 28, which would otherwise
  // cross the digit itself.
  p.setClipPath(circlePath({17, -7}, 7));
  for (int i = -5; i <= 5; ++i) rod(p, {6.0, -7.0 + i * 1.6}, {28.0, -7.0 + i * 1.6}, 0.6, raised - 0.12);
  p.restore();
  // Ring: the issuer on top, the year below, sprigs at the sides.
  arcText(p, QStringLiteral("БАНК РОССИИ"), sans(true), 15, 72, -90, true, lv(raised + 0.04), 1.2);
  // The year's radius is larger than the issuer's because bottom text stands with its letters
  // towards the centre and top text with them outwards; both share the same band of the ring.
  arcText(p, year, sans(true), 15, 84, 90, false, lv(raised + 0.04), 1.5);
  QPainter& q = p;
  for (int sgn = -1; sgn <= 1; sgn += 2) {
    q.save();
    // Draws the left sprig and, with x mirrored, the right one; 160 to 112 degrees becomes 20 to
    // 68.
    q.scale(sgn, 1);
    laurelArc(q, 77, 160, 112, 10, raised);
    q.restore();
  }
  // Mint mark under the value.
  QPainterPath mm;
  mm.addEllipse(QPointF(22, 46), 3, 2.2);
  p.fillPath(mm, lv(raised));
}

}  // namespace draw
