// The pictures of topics 6 to 10.
#include "grounds.h"
#include "motifs.h"
#include "raster.h"
#include "scenes.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace draw {

namespace {

// Each topic function lays a ground in a Scene, draws its coins one by one into a Face, renders
// each with a Finish, places the image and ends with the scene's result. A Face gets its plainFlan
// first, since whatever is drawn later lies over it. Motifs go to the relief painter as levels,
// mostly small offsets from a base of 0.5, and the winter games coins add colour through the print
// painter. Coordinates are centred on the coin with y growing downwards, so the angles given to
// polar run clockwise from the right and -90 is the top.
QPointF polar(double r, double deg) { return {r * std::cos(deg * M_PI / 180), r * std::sin(deg * M_PI / 180)}; }

// Legend over a plain coin: on top and, when given, along the lower edge.
void edgeLegend(QPainter& p, const QString& top, const QString& bottom, double level, double topMax = 200,
                double bottomMax = 140, double size = 15) {
  // Either text may be empty and is then skipped, so one call can set just the top or just the
  // bottom. The size that fitArc returns is the one arcText draws with; both must get the same
  // font, radius and spacing, or the fit would be worked out for another arc.
  const QFont f = sans(true);
  if (!top.isEmpty()) {
    const double st = fitArc(top, f, size, 76, topMax, 1.0);
    arcText(p, top, f, st, 76, -90, true, lv(level), 1.0);
  }
  if (!bottom.isEmpty()) {
    // The lower text runs on a wider radius than the upper, 88 against 76, and is centred on 90
    // degrees, which is straight down here. Its size is fitted separately, so a long text on one
    // edge does not shrink the other.
    const double sb = fitArc(bottom, f, size, 88, bottomMax, 1.0);
    arcText(p, bottom, f, sb, 88, 90, false, lv(level), 1.0);
  }
}

// ---- small scenes in relief -------------------------------------------------

void horseAndRider(QPainter& p, QPointF c, double s, double lvl) {
  // The drawing uses its own units with the trunk at the origin; c and s place and size it, and
  // restore gives the caller back its transform, pen and brush. Painting order is depth order: the
  // horse first, then the rider over it with higher levels.
  p.save();
  p.translate(c);
  p.scale(s, s);
  QPainterPath body;
  body.addEllipse(QPointF(0, 0), 16, 8);
  domed(p, body, lvl, lvl + 0.1);
  QPainterPath neck;
  neck.moveTo(10, -3);
  neck.quadTo(18, -12, 20, -18);
  p.strokePath(neck, QPen(lv(lvl + 0.06), 7, Qt::SolidLine, Qt::RoundCap));
  QPainterPath head;
  head.moveTo(18, -22);
  head.lineTo(28, -15);
  head.lineTo(26, -12);
  head.lineTo(17, -15);
  head.closeSubpath();
  p.fillPath(head, lv(lvl + 0.08));
  // Two rods that share the point (20, 14) make the bent foreleg. Move that knee in both calls or
  // the leg comes apart.
  rod(p, {10, 4}, {20, 14}, 3, lvl + 0.04);
  rod(p, {20, 14}, {24, 8}, 2.5, lvl + 0.04);
  rod(p, {6, 5}, {8, 18}, 3, lvl + 0.03);
  rod(p, {-10, 4}, {-18, 16}, 3, lvl + 0.04);
  rod(p, {-12, 4}, {-8, 18}, 3, lvl + 0.03);
  QPainterPath tail;
  tail.moveTo(-15, -2);
  tail.quadTo(-24, 0, -26, 10);
  p.strokePath(tail, QPen(lv(lvl + 0.04), 3, Qt::SolidLine, Qt::RoundCap));
  // Rider with a raised sabre.
  rod(p, {0, -6}, {2, -18}, 5, lvl + 0.14);
  // drawEllipse takes its fill from the painter's brush, while fillPath and fillRect carry their
  // own, so the brush has to be set before each round part.
  p.setBrush(lv(lvl + 0.16));
  p.drawEllipse(QPointF(2.5, -22), 3, 3);
  // The hat spans y -30 to -24 and the head -25 to -19, so they overlap by one unit and no gap
  // shows between them. Both are centred on x = 2.5.
  p.fillRect(QRectF(0, -30, 5, 6), lv(lvl + 0.16));
  rod(p, {3, -15}, {10, -24}, 2, lvl + 0.14);
  // The sabre starts at (10, -24), where the arm rod ends.
  rod(p, {10, -24}, {6, -40}, 1.2, lvl + 0.16);
  rod(p, {0, -6}, {4, 6}, 3, lvl + 0.12);
  p.setBrush(Qt::NoBrush);
  p.restore();
}

// The barrel points up to the right and the trail runs down to the left. There is no parameter for
// the direction; a caller that wants the gun facing left mirrors the painter, as topic07 does.
void cannon(QPainter& p, QPointF c, double s, double lvl) {
  p.save();
  p.translate(c);
  p.scale(s, s);
  QPainterPath barrel;
  barrel.moveTo(-22, 2);
  barrel.lineTo(20, -10);
  barrel.lineTo(21, -5);
  barrel.lineTo(-20, 8);
  barrel.closeSubpath();
  domed(p, barrel, lvl + 0.04, lvl + 0.14);
  rod(p, {-14, 8}, {-30, 16}, 4, lvl + 0.04);
  QPainterPath wheel;
  wheel.addEllipse(QPointF(-8, 8), 10, 10);
  // A second ellipse in the same path cuts a hole, because a painter path fills by the odd-even
  // rule unless told otherwise. Radii 10 and 7.5 leave a rim 2.5 wide.
  wheel.addEllipse(QPointF(-8, 8), 7.5, 7.5);
  p.fillPath(wheel, lv(lvl + 0.1));
  // The spokes are 8 long, half a unit more than the rim's inner radius, so they run into the rim
  // instead of stopping short of it.
  for (int i = 0; i < 6; ++i) rod(p, {-8, 8}, QPointF(-8, 8) + polar(8, i * 60), 1.2, lvl + 0.08);
  p.setBrush(lv(lvl + 0.12));
  p.drawEllipse(QPointF(-8, 8), 2.2, 2.2);
  for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(10 + i * 5.5, 16), 2.5, 2.5);
  // The three balls below stand at x = 10, 15.5 and 21; this one rests between the first two, at
  // (10 + 15.5) / 2 = 12.75.
  p.drawEllipse(QPointF(12.75, 11.5), 2.5, 2.5);
  p.setBrush(Qt::NoBrush);
  p.restore();
}

// Both kinds of monument share the two steps, and their shafts stand on y = 14, the top of the
// upper step. The flag picks the tapering shaft up to -36, or a straight one up to -26 that then
// gets a capital, a winged figure and a cross.
void column(QPainter& p, QPointF c, double s, double lvl, bool obelisk) {
  p.save();
  p.translate(c);
  p.scale(s, s);
  p.fillRect(QRectF(-18, 20, 36, 6), lv(lvl + 0.04));
  p.fillRect(QRectF(-13, 14, 26, 6), lv(lvl + 0.08));
  QPainterPath shaft;
  if (obelisk) {
    shaft.moveTo(-8, 14);
    shaft.lineTo(-4, -30);
    shaft.lineTo(0, -36);
    shaft.lineTo(4, -30);
    shaft.lineTo(8, 14);
  } else {
    shaft.addRect(-5, -26, 10, 40);
  }
  shaft.closeSubpath();
  // The gradient runs across the full foot of the obelisk, from -8 to 8. Its brightest stop at 0.4
  // falls on x = -1.6, a little left of the middle, which makes the shaft look round and lit from
  // the left. The narrower straight shaft shows only the part from -5 to 5.
  QLinearGradient g(-8, 0, 8, 0);
  g.setColorAt(0, lvc(lvl + 0.06));
  g.setColorAt(0.4, lvc(lvl + 0.16));
  g.setColorAt(1, lvc(lvl + 0.04));
  p.fillPath(shaft, g);
  if (!obelisk) {
    // The capital covers y -30 to -25 and so overlaps the top of the shaft at -26. The figure's
    // lower edge is at -36 + 6 = -30, exactly on the capital.
    p.fillRect(QRectF(-8, -30, 16, 5), lv(lvl + 0.12));
    QPainterPath angel;
    angel.addEllipse(QPointF(0, -36), 4, 6);
    domed(p, angel, lvl + 0.1, lvl + 0.18);
    // The wings use -150 and -30 degrees, mirror images about the vertical, so a change to one
    // needs the matching change to the other.
    blade(p, {0, -38}, -150, 10, 4, lvl + 0.16, lvl + 0.1);
    blade(p, {0, -38}, -30, 10, 4, lvl + 0.16, lvl + 0.1);
    rod(p, {0, -42}, {0, -52}, 1.5, lvl + 0.16);
    rod(p, {-3, -49}, {3, -49}, 1.5, lvl + 0.16);
  }
  p.restore();
}

void soldiersWithFlag(QPainter& p, QPointF c, double s, double lvl) {
  p.save();
  p.translate(c);
  p.scale(s, s);
  // The figures stand at x = -20, -8, 4 and 16 with heights 34, 31, 34 and 31, each a little
  // higher in level than the one before, so they stay distinct where they overlap. The .0 keeps
  // the sum a double; a braced point does not accept a variable int there, as that would be a
  // narrowing conversion.
  for (int i = 0; i < 4; ++i) figure(p, {-20.0 + i * 12, 22}, 34 - (i % 2) * 3, lvl + 0.06 + i * 0.02, -0.25, false);
  rod(p, {6, 18}, {14, -34}, 1.6, lvl + 0.14);
  QPainterPath flag;
  flag.moveTo(14, -34);
  flag.cubicTo(22, -38, 26, -28, 36, -32);
  // The hoist of the flag follows the slanting pole: at y = -20 the pole from (6, 18) to (14, -34)
  // has reached x of about 11.9, and the flag's lower corner is at 12. If the pole leans
  // differently, these corners must move too.
  flag.lineTo(33, -18);
  flag.cubicTo(24, -14, 20, -24, 12, -20);
  flag.closeSubpath();
  domed(p, flag, lvl + 0.06, lvl + 0.14);
  // The rifles are drawn last, so they pass in front of both the men and the flag. They share the
  // 12 unit step of the figures.
  for (int i = 0; i < 4; ++i) rod(p, {-26.0 + i * 12, 4}, {-18.0 + i * 12, -22}, 1.0, lvl + 0.12);
  p.restore();
}

// Builds the monument from a block with an opening, four columns, a cornice, an attic and a group
// on top. The later parts are laid over the edges of the earlier ones, so their order matters.
void arch(QPainter& p, QPointF c, double s, double lvl) {
  p.save();
  p.translate(c);
  p.scale(s, s);
  QPainterPath body;
  body.addRect(-30, -18, 60, 44);
  QPainterPath opening;
  opening.moveTo(-11, 26);
  opening.lineTo(-11, 2);
  // Qt counts arc angles anticlockwise, so starting at 180 and sweeping -180 goes from the left
  // side over the top to the right. The box gives a circle of radius 11 about (0, 2), which meets
  // the straight sides at (-11, 2) and (11, 2) and peaks at y = -9.
  opening.arcTo(QRectF(-11, -9, 22, 22), 180, -180);
  opening.lineTo(11, 26);
  opening.closeSubpath();
  // The opening is taken out of the block and then filled by itself at a lower level, so the
  // passage reads as a recess.
  p.fillPath(body.subtracted(opening), lv(lvl + 0.1));
  p.fillPath(opening, lv(lvl - 0.06));
  // Each column has a gradient fixed to its own x, so all four are shaded alike. The inner pair
  // reaches in to 14.5, which leaves 3.5 units of wall beside the opening at 11.
  for (int x : {-26, -17, 17, 26}) {
    QLinearGradient g(x - 2.5, 0, x + 2.5, 0);
    g.setColorAt(0, lvc(lvl + 0.12));
    g.setColorAt(0.5, lvc(lvl + 0.22));
    g.setColorAt(1, lvc(lvl + 0.1));
    p.fillRect(QRectF(x - 2.5, -14, 5, 38), g);
  }
  // The cornice ends at y = -17, one unit below the top of the block at -18, and the attic sits on
  // the cornice at -24.
  p.fillRect(QRectF(-34, -24, 68, 7), lv(lvl + 0.16));
  p.fillRect(QRectF(-24, -32, 48, 8), lv(lvl + 0.12));
  p.fillRect(QRectF(-34, 24, 68, 4), lv(lvl + 0.12));
  // Chariot group on the attic.
  QPainterPath group;
  group.addEllipse(QPointF(0, -37), 13, 6);
  domed(p, group, lvl + 0.1, lvl + 0.2);
  rod(p, {0, -40}, {0, -50}, 3, lvl + 0.2);
  p.restore();
}

// Adds a shield centred on the origin to the caller's path without clearing it. The sides stay
// straight down to 0.15 h and then curve in to the point at h / 2: for a height of 76 the curve
// begins at y = 11.4 and the point lies at 38.
void shieldPath(QPainterPath& sh, double w, double h) {
  sh.moveTo(-w / 2, -h / 2);
  sh.lineTo(w / 2, -h / 2);
  sh.lineTo(w / 2, h * 0.15);
  sh.quadTo(w / 2, h * 0.42, 0, h / 2);
  sh.quadTo(-w / 2, h * 0.42, -w / 2, h * 0.15);
  sh.closeSubpath();
}

// Sixteen simple heraldic charges.
void charge(QPainter& p, int which, double lvl) {
  // Callers pass the level of the ground the charge stands on, and most parts rise to hi, 0.14
  // above it. The remainder lets a larger index start over at the first charge.
  const double hi = lvl + 0.14;
  switch (which % 16) {
    // The braces round this case are required, because C++ does not let a jump to a later case
    // pass over the initialisation of a variable. The other cases that declare variables have
    // their own blocks for the same reason.
    case 0: {  // eagle over a lion: a small eagle
      EagleStyle e;
      e.level = lvl + 0.04;
      e.shield = false;
      e.regalia = false;
      eagle(p, {0, 0}, 0.5, e);
      break;
    }
    case 1:  // three partridges on a bend
      rod(p, {-20, -24}, {20, 24}, 8, lvl + 0.08);
      // Each step moves the bird 12 right and 12 down, giving centres at (-8, -18), (4, -6) and
      // (16, 6), so the row descends with the bend.
      for (int i = -1; i <= 1; ++i) {
        QPainterPath bird;
        bird.addEllipse(QPointF(i * 12 + 4, i * 12 - 6), 5, 3.5);
        domed(p, bird, hi - 0.04, hi + 0.04);
      }
      break;
    case 2: {  // a tower with battlements
      QPainterPath t;
      t.addRect(-12, -10, 24, 30);
      for (int i = 0; i < 4; ++i) t.addRect(-12 + i * 7, -17, 4, 8);
      p.fillPath(t, lv(hi));
      p.fillRect(QRectF(-4, 6, 8, 14), lv(lvl));
      break;
    }
    case 3:  // crossed swords
      rod(p, {-18, 20}, {16, -22}, 3, hi);
      rod(p, {18, 20}, {-16, -22}, 3, hi);
      rod(p, {-20, 10}, {-8, 20}, 2.5, hi + 0.04);
      rod(p, {20, 10}, {8, 20}, 2.5, hi + 0.04);
      break;
    case 4: {  // a tree
      rod(p, {0, 22}, {0, -2}, 4, hi);
      QPainterPath crownT;
      crownT.addEllipse(QPointF(0, -10), 15, 13);
      domed(p, crownT, lvl + 0.06, hi + 0.04);
      break;
    }
    case 5:  // an anchor
      rod(p, {0, -20}, {0, 20}, 3.5, hi);
      rod(p, {-9, -12}, {9, -12}, 3, hi);
      {
        QPainterPath a;
        a.moveTo(-16, 8);
        a.quadTo(-14, 22, 0, 22);
        a.quadTo(14, 22, 16, 8);
        p.strokePath(a, QPen(lv(hi), 3.5, Qt::SolidLine, Qt::RoundCap));
      }
      p.setBrush(Qt::NoBrush);
      p.strokePath(circlePath({0, -24}, 3.5), QPen(lv(hi), 2.5));
      break;
    case 6:  // a star over a crescent
      facetedStar(p, {0, -6}, 13, lvl + 0.06, hi + 0.04);
      {
        // Taking a circle of radius 9 about (0, 10) from one of radius 10 about (0, 14) leaves a
        // crescent with its horns up. It is 5 thick at the bottom, 24 less 19, and gone at the
        // top, where the removed circle reaches higher.
        QPainterPath m = circlePath({0, 14}, 10).subtracted(circlePath({0, 10}, 9));
        p.fillPath(m, lv(hi));
      }
      break;
    case 7: {  // a fish in waves
      QPainterPath fish;
      fish.moveTo(-16, 0);
      fish.quadTo(0, -12, 14, 0);
      fish.lineTo(20, -6);
      fish.lineTo(20, 6);
      fish.lineTo(14, 0);
      fish.quadTo(0, 12, -16, 0);
      domed(p, fish, lvl + 0.06, hi + 0.04);
      for (int i = 0; i < 2; ++i) {
        QPainterPath w;
        w.moveTo(-20, 14 + i * 6);
        // Each curve starts where the last one ended and is 10 wide, so four of them run from x =
        // -20 to 20. A changed start or step must keep the control point midway between the ends
        // for even waves.
        for (int k = 0; k < 4; ++k) w.quadTo(-15 + k * 10, 10 + i * 6, -10 + k * 10, 14 + i * 6);
        p.strokePath(w, QPen(lv(hi), 2));
      }
      break;
    }
    case 8: {  // a horse's head
      QPainterPath h;
      h.moveTo(-6, 20);
      h.lineTo(-8, -4);
      h.quadTo(-4, -18, 8, -20);
      h.lineTo(16, -6);
      h.lineTo(12, -2);
      h.lineTo(4, -6);
      h.lineTo(8, 20);
      h.closeSubpath();
      domed(p, h, lvl + 0.06, hi + 0.04);
      break;
    }
    case 9:  // a key and a sword in saltire
      rod(p, {-16, 18}, {14, -18}, 3, hi);
      p.strokePath(circlePath({-16, 20}, 5), QPen(lv(hi), 2.5));
      rod(p, {16, 20}, {-14, -20}, 2.5, hi);
      break;
    case 10: {  // a bell
      QPainterPath b;
      b.moveTo(-4, -18);
      b.quadTo(-10, -14, -12, 10);
      b.lineTo(-16, 16);
      b.lineTo(16, 16);
      b.lineTo(12, 10);
      b.quadTo(10, -14, 4, -18);
      b.closeSubpath();
      domed(p, b, lvl + 0.06, hi + 0.06);
      p.setBrush(lv(hi));
      p.drawEllipse(QPointF(0, 19), 3, 3);
      p.setBrush(Qt::NoBrush);
      break;
    }
    case 11: {  // a ship under sail
      QPainterPath hull;
      hull.moveTo(-20, 6);
      hull.lineTo(20, 6);
      hull.lineTo(14, 14);
      hull.lineTo(-14, 14);
      hull.closeSubpath();
      p.fillPath(hull, lv(hi));
      rod(p, {0, 6}, {0, -22}, 1.6, hi);
      QPainterPath sail;
      sail.moveTo(2, -20);
      sail.quadTo(14, -8, 2, 4);
      sail.closeSubpath();
      sail.moveTo(-2, -18);
      sail.quadTo(-14, -6, -2, 4);
      sail.closeSubpath();
      domed(p, sail, lvl + 0.06, hi);
      break;
    }
    case 12:  // a mountain with a rising sun
      // Seven rays in steps of 30 degrees fill the upper half circle from left to right. They go
      // down before the mountain, whose peaks then hide parts of the lowest rays.
      for (int i = 0; i < 7; ++i) rod(p, {0, 0}, polar(20, -180 + i * 30), 1.5, lvl + 0.08);
      {
        QPainterPath m;
        m.moveTo(-22, 18);
        m.lineTo(-6, -6);
        m.lineTo(2, 4);
        m.lineTo(10, -4);
        m.lineTo(22, 18);
        m.closeSubpath();
        p.fillPath(m, lv(hi));
      }
      break;
    case 13:  // a crowned cross
      rod(p, {0, -10}, {0, 22}, 5, hi);
      rod(p, {-12, 2}, {12, 2}, 5, hi);
      crown(p, {0, -12}, 18, hi);
      break;
    case 14:  // a deer
    {
      QPainterPath d;
      d.addEllipse(QPointF(0, 4), 12, 6);
      domed(p, d, lvl + 0.06, hi);
      rod(p, {-8, 8}, {-10, 22}, 2.2, hi);
      rod(p, {8, 8}, {10, 22}, 2.2, hi);
      rod(p, {10, 0}, {14, -10}, 4, hi);
      for (int i = 0; i < 3; ++i) rod(p, {14, -10}, QPointF(14, -10) + polar(10, -140 + i * 40), 1.3, hi);
      break;
    }
    default:  // a bow with an arrow
    {
      QPainterPath bow;
      bow.moveTo(-12, -20);
      bow.quadTo(14, 0, -12, 20);
      p.strokePath(bow, QPen(lv(hi), 3));
      rod(p, {-12, -20}, {-12, 20}, 1, hi);
      rod(p, {-20, 0}, {18, 0}, 1.8, hi);
      QPainterPath tip;
      tip.moveTo(22, 0);
      tip.lineTo(15, -4);
      tip.lineTo(15, 4);
      tip.closeSubpath();
      p.fillPath(tip, lv(hi));
      break;
    }
  }
}

void coatOfArmsCoin(Face& f, const QString& city, int which) {
  plainFlan(f, metal::paleBrass, 90);
  QPainter& p = f.relief();
  const double lvl = 0.5;
  // Two calls are used because the two texts differ in size and level: the series name is set from
  // size 13 and the city from 20. The empty string in each call leaves the other edge alone.
  edgeLegend(p, QStringLiteral("ГОРОДА ВОИНСКОЙ СЛАВЫ"), QString(), lvl + 0.04, 170, 0, 13);
  edgeLegend(p, QString(), city, lvl + 0.06, 0, 130, 20);
  QPainterPath sh;
  shieldPath(sh, 64, 76);
  sh.translate(0, -2);
  p.fillPath(sh, lv(lvl + 0.12));
  QTransform t;
  t.scale(0.88, 0.9);
  // The same outline, scaled about the coin's centre, is laid over the raised shield at the low
  // level 0.36. The half width goes from 32 to 28.16, so a raised border just under 4 units wide
  // stays visible round a sunk field.
  p.fillPath(t.map(sh), lv(0.36));
  p.save();
  p.translate(0, -2);
  // The factor 1.4 turns a charge coordinate of 20 into 28, close to the inner half width of
  // 28.16. Nothing clips the charge, so a new one drawn much wider than that runs onto the border.
  p.scale(1.4, 1.4);
  // The charge gets the level of the sunk field, not lvl, since its own offsets count from the
  // ground it lies on: its main level comes to 0.36 + 0.14 = 0.5.
  charge(p, which, 0.36);
  p.restore();
}

}  // namespace

// ---- topic 7: the 1812 series ------------------------------------------------

QImage topic07() {
  Scene s(600, 346, 3);
  whiteGround(s, 17);
  const double d = 80;
  // The grid has 28 places: the arch, the eagle, ten battles in columns 2 to 6 of the first two
  // rows, and sixteen portraits in the rest. The battle counter is not wrapped, so this list must
  // have an entry for each battle place.
  static const char* const battles[] = {"БОРОДИНО",  "СМОЛЕНСК", "МАЛОЯРОСЛАВЕЦ", "ТАРУТИНО", "КРАСНОЕ",
                                        "БЕРЕЗИНА", "ВЯЗЬМА",   "КУЛЬМ",          "ЛЕЙПЦИГ",  "ПАРИЖ"};
  static const char* const ranks[] = {"ГЕНЕРАЛ-ФЕЛЬДМАРШАЛ", "ГЕНЕРАЛ ОТ ИНФАНТЕРИИ", "ГЕНЕРАЛ ОТ КАВАЛЕРИИ",
                                      "ГЕНЕРАЛ-ЛЕЙТЕНАНТ",   "ГЕНЕРАЛ-МАЙОР",         "АТАМАН",
                                      "ГЕНЕРАЛ-АДЪЮТАНТ",    "ПОЛКОВНИК"};
  int battle = 0, portrait = 0;
  Shadow sh;
  sh.softness = 0.05;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 7; ++col) {
      Face f(s.work(d), (hashUnit(row, col, 71) - 0.5) * 12);
      // The painter is fetched inside each branch, after the flan, because the branches differ in
      // metal. Each branch must set it before drawing.
      QPainter* p = nullptr;
      const double lvl = 0.5;
      Finish fin;
      // Seven columns give each place its own seed, 700 to 727.
      fin.seed = uint32_t(700 + row * 7 + col);
      if (row == 0 && col == 0) {
        plainFlan(f, metal::brass, 90);
        p = &f.relief();
        edgeLegend(*p, QStringLiteral("ОТЕЧЕСТВЕННАЯ ВОЙНА 1812 ГОДА"), QStringLiteral("1812-2012"), lvl, 230, 70);
        arch(*p, {0, 6}, 1.25, lvl);
      } else if (row == 0 && col == 1) {
        plainFlan(f, metal::nickel, 90);
        p = &f.relief();
        edgeLegend(*p, QStringLiteral("200 ЛЕТ ПОБЕДЫ РОССИИ В ОТЕЧЕСТВЕННОЙ ВОЙНЕ"), QStringLiteral("1812 ГОДА"), lvl, 240, 70);
        EagleStyle e;
        e.level = lvl;
        eagle(*p, {0, 4}, 1.1, e);
      } else if ((row == 0 && col >= 2) || (row == 1 && col >= 2)) {
        plainFlan(f, metal::nickel, 90);
        p = &f.relief();
        edgeLegend(*p, QString::fromUtf8(battles[battle]), QStringLiteral("1812"), lvl, 170, 50, 16);
        // Each battle a small scene standing on its ground line.
        rod(*p, {-62, 40}, {62, 40}, 1.6, lvl + 0.05);
        // The ten battles share five scenes, so entries five apart in the list, such as 0 and 5,
        // show the same one. The ground line above is drawn first and the scenes stand over it.
        switch (battle % 5) {
          case 0:
            column(*p, {0, -2}, 1.45, lvl, false);
            cannon(*p, {-40, 32}, 0.7, lvl);
            // Flipping x draws the second gun as a mirror image, so the same -40 lands at +40.
            // Without the restore, whatever is drawn later on this coin would be reversed as well.
            p->save();
            p->scale(-1, 1);
            cannon(*p, {-40, 32}, 0.7, lvl);
            p->restore();
            break;
          case 1:
            // The farther rider comes first, smaller and at a lower level; the nearer one then
            // overlaps him.
            horseAndRider(*p, {16, 14}, 1.1, lvl - 0.04);
            horseAndRider(*p, {-12, 20}, 1.35, lvl + 0.02);
            break;
          case 2:
            cannon(*p, {8, 16}, 1.55, lvl);
            for (int i = 0; i < 4; ++i) {
              QPainterPath puff;
              puff.addEllipse(QPointF(-34 + i * 9, -18 - i * 5), 8 - i, 7 - i);
              domed(*p, puff, lvl + 0.02, lvl + 0.1);
            }
            figure(*p, {-40, 38}, 30, lvl + 0.08, 0.1);
            break;
          case 3:
            soldiersWithFlag(*p, {-2, 10}, 1.45, lvl);
            break;
          default:
            column(*p, {0, 0}, 1.45, lvl, true);
            sprig(*p, {-10, 38}, {-46, 2}, 5, 10, lvl + 0.02);
            sprig(*p, {10, 38}, {46, 2}, 5, 10, lvl + 0.02);
            break;
        }
        ++battle;
      } else {
        plainFlan(f, metal::nickel, 90);
        p = &f.relief();
        edgeLegend(*p, QString::fromUtf8(ranks[portrait % 8]), QString(), lvl, 190, 0, 14);
        // The last argument varies the bust. As 7 leaves remainder 1 by 6, it equals portrait % 6
        // + portrait / 6: portraits 0 to 5 give 0 to 5, then 6 gives 1 and 12 gives 2. Two coins
        // of equal rank are eight apart and get different values, for instance 0 and 3 for
        // portraits 0 and 8.
        bust(*p, {0, 10}, 122, lvl, portrait * 7 % 6 + portrait / 6);
        fin.depth = 1.3;
        ++portrait;
      }
      // The steps of 85.7 and 86.2 leave about 6 units between coins 80 across. The last centre,
      // (557.2, 302.6), keeps its coin inside the 600 by 346 picture.
      const QPointF c(43 + col * 85.7, 44 + row * 86.2);
      // aim takes the finish and the coin's centre, so it has to come before render uses that
      // finish.
      s.aim(fin, c);
      s.placeCoin(f.render(fin), c, sh);
    }
  return s.result(1.8, 7);
}

// ---- topic 8: the gold coin of the judo championship --------------------------

namespace {

// Joints are plain coordinates repeated in neighbouring calls, so a joint must be moved in each
// rod that meets it. The thrown wrestler is painted first at the lower level th, and the thrower
// over him at t, 0.08 higher, which keeps the crossing limbs apart.
void judoka(QPainter& p, double lvl) {
  // A shoulder throw: the thrower bends forward on bent knees, the thrown one goes over
  // his back head first, legs in the air. Limbs are rods between joints.
  const double t = lvl + 0.16, th = lvl + 0.08;
  // The thrown wrestler, behind.
  rod(p, {4, -26}, {14, -36}, 6, th);
  rod(p, {14, -36}, {25, -31}, 5.5, th);
  rod(p, {4, -26}, {9, -41}, 6, th);
  rod(p, {9, -41}, {20, -47}, 5.5, th);
  // The trunk goes from the shoulder at (-18, -12) to the hip at (4, -26), the point both of his
  // legs start from.
  rod(p, {-18, -12}, {4, -26}, 10, th + 0.02);
  rod(p, {-18, -12}, {-27, -20}, 4.5, th);
  rod(p, {-27, -20}, {-31, -30}, 4, th);
  QPainterPath h2;
  h2.addEllipse(QPointF(-23, -3), 5, 5.5);
  domed(p, h2, th, th + 0.1);
  // The thrower, in front.
  rod(p, {-14, 34}, {-12, 20}, 6.5, t);
  rod(p, {-12, 20}, {0, 8}, 7, t);
  rod(p, {10, 34}, {8, 20}, 6.5, t);
  rod(p, {8, 20}, {0, 8}, 7, t);
  // Both of the thrower's legs end at the hip (0, 8), where this trunk begins; it leads to the
  // shoulder (-8, -8), from which both arms start.
  rod(p, {0, 8}, {-8, -8}, 12, t + 0.02);
  rod(p, {-8, -8}, {-18, -2}, 5, t + 0.04);
  rod(p, {-18, -2}, {-20, -12}, 4.5, t + 0.04);
  rod(p, {-8, -8}, {-2, -18}, 5, t + 0.04);
  QPainterPath h1;
  h1.addEllipse(QPointF(-15, -11), 5, 5.5);
  domed(p, h1, t, t + 0.12);
  rod(p, {-4, 4}, {5, 6}, 2.2, t + 0.08);
  rod(p, {-10, -6}, {-3, 2}, 1.0, t + 0.06);
  // Mat line.
  rod(p, {-28, 36}, {24, 36}, 1.5, lvl + 0.04);
}

}  // namespace

QImage topic08() {
  Scene s(461, 226, 3);
  whiteGround(s, 18);
  const double d = 214;
  // One finish serves both coins, so they share the proof settings; only the seed is changed
  // before each render.
  Finish fin;
  fin.proof = true;
  fin.fieldLevel = 0.3;
  fin.soften = 0.5;
  {
    Face f(s.work(d), -2);
    plainFlan(f, metal::gold, 91);
    QPainter& p = f.relief();
    const double lvl = 0.5;
    edgeLegend(p, QStringLiteral("ЧЕМПИОНАТ ЕВРОПЫ ПО ДЗЮДО"), QStringLiteral("ЧЕЛЯБИНСК"), lvl, 200, 80, 14);
    QPainterPath rect;
    rect.addRect(QRectF(-46, -44, 66, 78));
    // The smaller rectangle inside the first leaves a frame 3 units wide, again by the odd-even
    // rule.
    rect.addRect(QRectF(-43, -41, 60, 72));
    p.fillPath(rect, lv(lvl + 0.08));
    p.save();
    // The clip is set before the move and the scaling, so it is in coin units and matches the
    // inside of the frame. It is needed: the raised foot at y = -47 lands at -47 * 0.92 - 6, about
    // -49, well above the inner edge at -41. The restore below also lifts the clip.
    p.setClipRect(QRectF(-43, -41, 60, 72));
    p.translate(-12, -6);
    p.scale(0.92, 0.92);
    judoka(p, lvl);
    p.restore();
    // Championship emblem to the right of the picture.
    QPainterPath em;
    em.addEllipse(QPointF(38, -10), 11, 11);
    p.fillPath(em, lv(lvl + 0.08));
    // A lower disc over the raised one leaves a ring 2.5 wide round a sunk field, on which the
    // star then stands.
    p.fillPath(circlePath({38, -10}, 8.5), lv(0.32));
    facetedStar(p, {38, -10}, 7, lvl, lvl + 0.12);
    rod(p, {30, 8}, {46, 8}, 2, lvl + 0.06);
    rod(p, {30, 14}, {46, 14}, 2, lvl + 0.06);
    centredText(p, QStringLiteral("2012"), sans(true), 13, {0, 54}, lv(lvl + 0.06));
    fin.seed = 81;
    s.placeCoin(f.render(fin), {114, 113}, Shadow{});
  }
  {
    Face f(s.work(d), 3);
    plainFlan(f, metal::gold, 91);
    QPainter& p = f.relief();
    const double lvl = 0.5;
    edgeLegend(p, QString(), QStringLiteral("ПЯТЬДЕСЯТ РУБЛЕЙ"), lvl, 0, 120, 14);
    EagleStyle e;
    e.wingsUp = false;
    e.crowns = false;
    e.shield = false;
    e.regalia = false;
    e.level = lvl;
    eagle(p, {0, -20}, 1.2, e);
    centredText(p, QStringLiteral("БАНК РОССИИ"), sans(true), 11, {0, 42}, lv(lvl + 0.06));
    centredText(p, QStringLiteral("2012"), sans(true), 11, {0, 56}, lv(lvl + 0.06));
    centredText(p, QStringLiteral("Au 999"), sans(true), 9.5, {-52, 30}, lv(lvl + 0.04));
    centredText(p, QStringLiteral("7,78"), sans(true), 9.5, {52, 30}, lv(lvl + 0.04));
    p.setBrush(lv(lvl));
    p.drawEllipse(QPointF(24, 62), 3, 2.2);
    p.setBrush(Qt::NoBrush);
    fin.seed = 82;
    s.placeCoin(f.render(fin), {347, 113}, Shadow{});
  }
  return s.result(1.6, 8);
}

// ---- topic 9: the hero cities ---------------------------------------------------

namespace {

// The near lorry is drawn at the larger size and the higher levels; the far one is smaller,
// fainter and higher up, which gives the depth. The second ellipse of each near wheel, at a lower
// level, marks the hub.
void lorryOnIce(QPainter& p, double lvl) {
  QPainterPath cab;
  cab.addRect(12, -16, 14, 16);
  cab.addRect(26, -8, 10, 8);
  p.fillPath(cab, lv(lvl + 0.14));
  p.fillRect(QRectF(-30, -14, 40, 14), lv(lvl + 0.1));
  for (int i = 0; i < 4; ++i) rod(p, {-28.0 + i * 10, -14}, {-28.0 + i * 10, -2}, 1, lvl + 0.14);
  for (double x : {-20.0, -4.0, 26.0}) {
    p.setBrush(lv(lvl + 0.16));
    p.drawEllipse(QPointF(x, 2), 5.5, 5.5);
    p.setBrush(lv(lvl + 0.08));
    p.drawEllipse(QPointF(x, 2), 2, 2);
  }
  p.setBrush(Qt::NoBrush);
  // A second lorry further along the road, smaller.
  p.fillRect(QRectF(-38, -34, 18, 7), lv(lvl + 0.06));
  p.fillRect(QRectF(-20, -36, 7, 9), lv(lvl + 0.08));
  for (double x : {-34.0, -18.0}) {
    p.setBrush(lv(lvl + 0.1));
    p.drawEllipse(QPointF(x, -26), 2.6, 2.6);
  }
  p.setBrush(Qt::NoBrush);
  rod(p, {-48, -22}, {10, -22}, 0.9, lvl + 0.03);
  // Ice with cracks and the tracks of the road.
  rod(p, {-48, 10}, {48, 10}, 1.5, lvl + 0.04);
  for (int i = 0; i < 6; ++i) rod(p, {-40.0 + i * 15, 14}, {-34.0 + i * 15, 26}, 0.8, lvl + 0.04);
  rod(p, {-44, 30}, {44, 30}, 1, lvl + 0.03);
}

void rocketLauncher(QPainter& p, double lvl) {
  p.fillRect(QRectF(-30, -4, 44, 10), lv(lvl + 0.1));
  p.fillRect(QRectF(14, -16, 14, 22), lv(lvl + 0.14));
  for (double x : {-22.0, -8.0, 20.0}) {
    p.setBrush(lv(lvl + 0.16));
    p.drawEllipse(QPointF(x, 8), 5, 5);
  }
  p.setBrush(Qt::NoBrush);
  // Four parallel rails, each 3.2 higher than the last and slightly brighter. At a width of 2.2 a
  // narrow gap stays between them.
  for (int i = 0; i < 4; ++i) rod(p, {-26.0, -6.0 - i * 3.2}, {10.0, -30.0 - i * 3.2}, 2.2, lvl + 0.16 + i * 0.02);
  rod(p, {-4, -6}, {-4, -20}, 2, lvl + 0.12);
  rod(p, {-46, 14}, {46, 14}, 1.2, lvl + 0.04);
  // Rockets in flight with their trails.
  for (int i = 0; i < 3; ++i) {
    // Each rocket starts just past the upper ends of the rails and points along (14, -9), nearly
    // the slope of the rails at (36, -24). Its thin trail runs back from the tail a. Tilting the
    // rails means turning both of these offsets.
    const QPointF a(14.0 + i * 6, -36.0 - i * 4), b = a + QPointF(14, -9);
    rod(p, a + QPointF(-10, 6), a, 0.8, lvl + 0.06);
    rod(p, a, b, 2.2, lvl + 0.16);
  }
}

// The waves are drawn after the hull, so the first row crosses its lower edge and the ship sits in
// the water rather than on it.
void shipInSea(QPainter& p, double lvl) {
  QPainterPath hull;
  hull.moveTo(-36, -2);
  hull.lineTo(34, -10);
  hull.lineTo(28, 4);
  hull.lineTo(-30, 8);
  hull.closeSubpath();
  p.fillPath(hull, lv(lvl + 0.14));
  p.fillRect(QRectF(-10, -18, 18, 10), lv(lvl + 0.16));
  p.fillRect(QRectF(-4, -28, 8, 10), lv(lvl + 0.18));
  rod(p, {0, -28}, {0, -40}, 1.2, lvl + 0.18);
  rod(p, {16, -12}, {26, -16}, 2, lvl + 0.16);
  for (int row = 0; row < 3; ++row) {
    QPainterPath w;
    const double y = 10 + row * 8;
    w.moveTo(-48, y);
    // Eight curves of 12 units cover x from -48 to 48. A quadratic curve rises half as far as its
    // control point, so the crests are 4, 3 and 2 high from the first row to the last, while the
    // level falls as well.
    for (int k = 0; k < 8; ++k) w.quadTo(-42 + k * 12, y - 8 + row * 2, -36 + k * 12, y);
    p.strokePath(w, QPen(lv(lvl + 0.08 - row * 0.02), 2.6, Qt::SolidLine, Qt::RoundCap));
  }
  QPainterPath spray;
  spray.moveTo(30, -8);
  spray.quadTo(40, -22, 46, -10);
  p.strokePath(spray, QPen(lv(lvl + 0.06), 2));
}

// The gun comes first and the crew over it, so the men stand in front. They stand on y = 16, just
// above the ground line at 18.
void fieldGun(QPainter& p, double lvl) {
  rod(p, {-8, 0}, {34, -16}, 3.5, lvl + 0.16);
  QPainterPath shieldG;
  shieldG.addRect(-12, -12, 10, 16);
  p.fillPath(shieldG, lv(lvl + 0.12));
  p.setBrush(lv(lvl + 0.14));
  p.drawEllipse(QPointF(-6, 8), 7, 7);
  p.setBrush(lv(lvl + 0.06));
  p.drawEllipse(QPointF(-6, 8), 2, 2);
  p.setBrush(Qt::NoBrush);
  rod(p, {-6, 6}, {-30, 16}, 2.5, lvl + 0.12);
  figure(p, {-22, 16}, 30, lvl + 0.12, -0.2);
  figure(p, {-34, 16}, 28, lvl + 0.1, 0.15);
  figure(p, {10, 16}, 26, lvl + 0.1, 0.3);
  rod(p, {-46, 18}, {46, 18}, 1.2, lvl + 0.04);
  // Muzzle flash.
  for (int i = 0; i < 7; ++i) blade(p, {38, -19}, -60 + i * 20, 8, 3, lvl + 0.14, lvl + 0.06);
}

void tank(QPainter& p, double lvl) {
  QPainterPath hull;
  hull.moveTo(-32, 4);
  hull.lineTo(-26, -6);
  hull.lineTo(26, -6);
  hull.lineTo(32, 4);
  hull.lineTo(26, 12);
  hull.lineTo(-26, 12);
  hull.closeSubpath();
  p.fillPath(hull, lv(lvl + 0.12));
  // The wheels run from x = -22 to 22 in steps of 11, evenly about the middle of the hull.
  for (int i = 0; i < 5; ++i) {
    p.setBrush(lv(lvl + 0.16));
    p.drawEllipse(QPointF(-22 + i * 11, 6), 4, 4);
  }
  p.setBrush(Qt::NoBrush);
  QPainterPath turret;
  turret.addEllipse(QPointF(-2, -12), 13, 7);
  domed(p, turret, lvl + 0.12, lvl + 0.22);
  rod(p, {8, -13}, {38, -15}, 2.5, lvl + 0.18);
  rod(p, {-46, 18}, {46, 18}, 1.2, lvl + 0.04);
  // Infantry following the tank.
  for (int i = 0; i < 3; ++i) figure(p, {-44.0 + i * 9, 18}, 20, lvl + 0.08, -0.35);
}

void planesOverHarbour(QPainter& p, double lvl) {
  for (int i = 0; i < 2; ++i) {
    // Saving and restoring in each pass keeps the second plane's shift and turn from being added
    // to the first's. A turn of -12 is anticlockwise on screen, so the noses point up to the
    // right.
    p.save();
    p.translate(-10 + i * 24, -22 + i * 12);
    p.rotate(-12);
    QPainterPath fus;
    fus.addEllipse(QPointF(0, 0), 14, 3);
    p.fillPath(fus, lv(lvl + 0.16));
    QPainterPath wing;
    wing.moveTo(-2, 0);
    wing.lineTo(4, -14);
    wing.lineTo(8, -14);
    wing.lineTo(6, 0);
    wing.lineTo(8, 14);
    wing.lineTo(4, 14);
    wing.closeSubpath();
    p.fillPath(wing, lv(lvl + 0.12));
    p.restore();
  }
  p.fillRect(QRectF(-40, 14, 30, 8), lv(lvl + 0.1));
  p.fillRect(QRectF(-32, 6, 10, 8), lv(lvl + 0.12));
  rod(p, {-46, 24}, {46, 24}, 1.2, lvl + 0.04);
  for (int k = 0; k < 4; ++k) rod(p, {-4.0 + k * 12, 20}, {2.0 + k * 12, 20}, 1, lvl + 0.04);
}

void soldiersInRuins(QPainter& p, double lvl) {
  for (int i = 0; i < 3; ++i) {
    QPainterPath ruin;
    // Each wall stands 30 further right than the last and reaches higher, with tops at -12, -16
    // and -20. The outline is left open; filling joins its last point to the first along the
    // ground.
    ruin.moveTo(-40 + i * 30, 16);
    ruin.lineTo(-40 + i * 30, -6 - i * 6);
    ruin.lineTo(-34 + i * 30, -12 - i * 4);
    ruin.lineTo(-28 + i * 30, -2);
    ruin.lineTo(-24 + i * 30, 16);
    p.fillPath(ruin, lv(lvl + 0.06));
  }
  // The soldiers get a higher base level than the scene, so they stand out from the walls. Their
  // own transform is applied on top of the one set by heroCityCoin.
  soldiersWithFlag(p, {4, 2}, 1.0, lvl + 0.04);
}

void heroCityCoin(Face& f, int which, const QString& city) {
  plainFlan(f, metal::nickel, 91);
  QPainter& p = f.relief();
  const double lvl = 0.5;
  edgeLegend(p, QString(), city, lvl + 0.04, 0, 150, 17);
  // The hero's star hangs from its ribbon block on the left.
  p.fillRect(QRectF(-72, -36, 16, 8), lv(lvl + 0.1));
  p.fillRect(QRectF(-70, -34, 12, 4), lv(lvl + 0.04));
  facetedStar(p, {-64, -13}, 13, lvl + 0.02, lvl + 0.18);
  p.save();
  // The scene is moved right to clear the star: a ground line starting at -48 comes to 12 - 48 *
  // 1.22, about -46.6, while the star reaches to -51. Scenes should keep within about 48 units
  // either side of their middle.
  p.translate(12, 2);
  p.scale(1.22, 1.22);
  // The numbers follow the city list in topic09, so reordering that list gives a city another
  // scene. The last city takes the default.
  switch (which) {
    case 0: lorryOnIce(p, lvl); break;
    case 1: soldiersInRuins(p, lvl); break;
    case 2: rocketLauncher(p, lvl); break;
    case 3: tank(p, lvl); break;
    case 4: shipInSea(p, lvl); break;
    case 5: planesOverHarbour(p, lvl); break;
    default: fieldGun(p, lvl); break;
  }
  p.restore();
  // The years come after the restore and are therefore placed in coin units, not in the enlarged
  // units of the scene.
  centredText(p, QStringLiteral("1941-1945"), sans(true), 10, {8, -58}, lv(lvl + 0.04));
}

}  // namespace

QImage topic09() {
  Scene s(446, 423, 3);
  whiteGround(s, 19);
  static const char* const cities[] = {"ЛЕНИНГРАД",     "СТАЛИНГРАД", "МОСКВА", "СМОЛЕНСК",
                                       "НОВОРОССИЙСК", "МУРМАНСК",   "ТУЛА"};
  const double d = 154;
  // The centres are listed by city, not by drawing order. Neighbours in a row are 145 apart and
  // the rows 147 and 135 or so, less than the 154 of a coin, so the coins overlap and the drawing
  // order decides which one lies on top.
  const QPointF centres[] = {{78, 78},   {223, 77},  {368, 79},  {78, 225},
                             {223, 224}, {368, 226}, {78, 360}};
  Shadow sh;
  sh.softness = 0.04;
  sh.dx = 0.02;
  sh.dy = 0.03;
  // The lower rows go down first, so each coin's name stays clear of the one below it.
  for (int i : {6, 3, 4, 5, 0, 1, 2}) {
    // Turn and seed depend on the city's index, so changing the drawing order does not change how
    // a coin looks.
    Face f(s.work(d), (hashUnit(i, 1, 91) - 0.5) * 12);
    heroCityCoin(f, i, QString::fromUtf8(cities[i]));
    Finish fin;
    fin.seed = uint32_t(900 + i);
    s.aim(fin, centres[i]);
    s.placeCoin(f.render(fin), centres[i], sh);
  }
  return s.result(1.8, 9);
}

// ---- topic 10: cities of military glory -------------------------------------------

namespace {

// Draws the coins without a coat of arms, for the numbers 0 to 5 that topic10 works out from the
// grid. Where a case has a legend, it goes on first.
void specialCoin(Face& f, int which) {
  plainFlan(f, metal::paleBrass, 90);
  QPainter& p = f.relief();
  const double lvl = 0.5;
  switch (which) {
    case 0:  // series emblem: star on radiating stripes
      // Blades every 10 degrees go all round the coin out to 86; the star is laid over their
      // common centre afterwards.
      for (int i = 0; i < 36; ++i) blade(p, {0, 0}, i * 10, 86, 5.5, lvl + 0.04, lvl);
      facetedStar(p, {0, 0}, 46, lvl + 0.06, lvl + 0.26);
      break;
    case 1:  // rocket on its launch pad
      edgeLegend(p, QStringLiteral("ПЕРВЫЙ ПОЛЁТ ЧЕЛОВЕКА В КОСМОС"), QString(), lvl, 200, 0, 13);
      {
        QPainterPath r;
        r.moveTo(0, -52);
        r.quadTo(8, -40, 8, -20);
        r.lineTo(8, 34);
        r.lineTo(-8, 34);
        r.lineTo(-8, -20);
        r.quadTo(-8, -40, 0, -52);
        domed(p, r, lvl + 0.08, lvl + 0.24);
        // The loop runs for -1 and 1 only and mirrors a booster and a tower through the factor
        // sgn. The .0 on the factors keeps the braced coordinates double.
        for (int sgn = -1; sgn <= 1; sgn += 2) {
          QPainterPath b;
          b.moveTo(sgn * 8, 0);
          b.lineTo(sgn * 16, 22);
          b.lineTo(sgn * 16, 38);
          b.lineTo(sgn * 8, 34);
          b.closeSubpath();
          p.fillPath(b, lv(lvl + 0.14));
          rod(p, {sgn * 30.0, 48}, {sgn * 22.0, -24}, 3, lvl + 0.08);
          // Six rungs, 12 apart in height, run from tower to rocket. Moving their outer end in by
          // 1.1 each time roughly follows the tower, which leans in by 8 over a height of 72.
          for (int i = 0; i < 6; ++i) rod(p, {sgn * 29.0 - sgn * i * 1.1, 44.0 - i * 12}, {sgn * 17.0, 40.0 - i * 12}, 1.2, lvl + 0.08);
        }
        p.fillRect(QRectF(-40, 46, 80, 8), lv(lvl + 0.06));
      }
      break;
    case 2:  // monument with the years 862 and 2012
      edgeLegend(p, QStringLiteral("РОССИЙСКАЯ ГОСУДАРСТВЕННОСТЬ"), QString(), lvl, 200, 0, 13);
      {
        p.fillRect(QRectF(-34, 34, 68, 10), lv(lvl + 0.06));
        QPainterPath bell;
        bell.moveTo(-28, 34);
        bell.quadTo(-24, 6, -12, -8);
        bell.lineTo(12, -8);
        bell.quadTo(24, 6, 28, 34);
        bell.closeSubpath();
        domed(p, bell, lvl + 0.06, lvl + 0.18);
        // The figures come after the body of the monument and higher in level, or the domed shape
        // would cover them.
        for (int i = 0; i < 5; ++i) figure(p, {-20.0 + i * 10, 30}, 16, lvl + 0.2);
        QPainterPath orb;
        orb.addEllipse(QPointF(0, -18), 11, 11);
        domed(p, orb, lvl + 0.1, lvl + 0.24);
        rod(p, {0, -29}, {0, -46}, 3, lvl + 0.2);
        rod(p, {-6, -40}, {6, -40}, 3, lvl + 0.2);
        centredText(p, QStringLiteral("862"), sans(true), 14, {-46, 12}, lv(lvl + 0.06));
        centredText(p, QStringLiteral("2012"), sans(true), 14, {48, 12}, lv(lvl + 0.06));
      }
      break;
    case 3:  // triumphal arch
      edgeLegend(p, QStringLiteral("ОТЕЧЕСТВЕННАЯ ВОЙНА 1812 ГОДА"), QString(), lvl, 210, 0, 13);
      arch(p, {0, 8}, 1.35, lvl);
      break;
    case 4:  // the games' emblem with the city and year
      edgeLegend(p, QStringLiteral("УНИВЕРСИАДА"), QString(), lvl, 150, 0, 14);
      {
        QPainterPath u;
        u.moveTo(-30, -34);
        u.lineTo(-30, 0);
        u.cubicTo(-30, 26, 30, 26, 30, 0);
        u.lineTo(30, -34);
        p.strokePath(u, QPen(lv(lvl + 0.16), 9, Qt::SolidLine, Qt::RoundCap));
        // The angles -150, -120, -90, -60 and -30 spread the stars evenly about the top; the shift
        // of 4 puts the middle one at (0, -40).
        for (int i = 0; i < 5; ++i) facetedStar(p, polar(44, -150 + i * 30) + QPointF(0, 4), 5, lvl + 0.04, lvl + 0.14);
        centredText(p, QStringLiteral("КАЗАНЬ"), sans(true), 17, {0, 44}, lv(lvl + 0.1));
        centredText(p, QStringLiteral("2013"), sans(true), 15, {0, 62}, lv(lvl + 0.1));
      }
      break;
    default:  // the mascot
      edgeLegend(p, QStringLiteral("УНИВЕРСИАДА"), QStringLiteral("КАЗАНЬ 2013"), lvl, 150, 110, 14);
      {
        QPainterPath body;
        body.addEllipse(QPointF(0, 22), 18, 22);
        domed(p, body, lvl + 0.06, lvl + 0.18);
        QPainterPath head;
        head.addEllipse(QPointF(0, -14), 24, 20);
        domed(p, head, lvl + 0.08, lvl + 0.24);
        // One pass per side draws an ear, an eye, an arm and a leg as mirror images. The pupils
        // sit one unit nearer the middle than the eyes, so the gaze turns slightly inwards.
        for (int sgn = -1; sgn <= 1; sgn += 2) {
          QPainterPath ear;
          ear.moveTo(sgn * 10, -30);
          ear.lineTo(sgn * 22, -48);
          ear.lineTo(sgn * 24, -24);
          ear.closeSubpath();
          p.fillPath(ear, lv(lvl + 0.18));
          p.setBrush(lv(lvl + 0.3));
          p.drawEllipse(QPointF(sgn * 9, -16), 5, 6);
          p.setBrush(lv(lvl + 0.14));
          p.drawEllipse(QPointF(sgn * 8, -15), 2.2, 2.6);
          rod(p, {sgn * 14.0, 12}, {sgn * 32.0, -6}, 6, lvl + 0.16);
          rod(p, {sgn * 8.0, 40}, {sgn * 12.0, 54}, 7, lvl + 0.14);
        }
        p.setBrush(Qt::NoBrush);
        QPainterPath smile;
        smile.moveTo(-7, -4);
        smile.quadTo(0, 2, 7, -4);
        p.strokePath(smile, QPen(lv(lvl + 0.1), 2));
      }
      break;
  }
}

}  // namespace

QImage topic10() {
  Scene s(533, 350, 3);
  whiteGround(s, 20);
  // The grid has 22 places, six of them special, which leaves sixteen for this list and for the
  // sixteen charges. The charge index wraps but the city index does not, so more coat of arms
  // places need more names.
  static const char* const cities[] = {"БЕЛГОРОД", "КУРСК",    "ОРЁЛ",     "ВЛАДИКАВКАЗ", "МАЛГОБЕК",  "РЖЕВ",
                                       "ЕЛЬНЯ",    "ЕЛЕЦ",     "ВОРОНЕЖ",  "ЛУГА",        "ПОЛЯРНЫЙ",  "ТУАПСЕ",
                                       "ВЕЛИКИЕ ЛУКИ", "ДМИТРОВ", "ВЯЗЬМА", "КРОНШТАДТ"};
  const double d = 83;
  Shadow sh;
  sh.softness = 0.05;
  int arms = 0;
  const int perRow[] = {6, 6, 6, 4};
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < perRow[row]; ++col) {
      Face f(s.work(d), (hashUnit(row, col, 101) - 0.5) * 12);
      int special = -1;
      // Grid places become special numbers here: the first two of row 0 give 0 and 1, the last two
      // of row 1 give 2 and 3, and columns 2 and 3 of the last row give 4 and 5.
      if (row == 0 && col < 2) special = col;
      if (row == 1 && col >= 4) special = col - 2;
      if (row == 3 && (col == 2 || col == 3)) special = col + 2;
      if (special >= 0)
        specialCoin(f, special);
      else
        coatOfArmsCoin(f, QString::fromUtf8(cities[arms]), arms), ++arms;
      Finish fin;
      fin.seed = uint32_t(1000 + row * 6 + col);
      const QPointF c(45 + col * 88.6, 45 + row * 87);
      s.aim(fin, c);
      s.placeCoin(f.render(fin), c, sh);
    }
  return s.result(1.8, 10);
}

// ---- topic 6: the winter games collage ---------------------------------------------

namespace {

// Printed mascots: 0 hare, 1 snow leopard, 2 polar bear, standing at `feet`, `h` units tall.
void mascot(Face& f, int kind, QPointF feet, double h) {
  // Colour and relief are drawn side by side from the same shapes, so the print lines up with the
  // raised parts. The kind indexes tables of three entries and must be 0, 1 or 2.
  QPainter& pr = f.print();
  QPainter& rl = f.relief();
  const double u = h / 10;
  const QColor body[] = {QColor(250, 249, 246), QColor(236, 234, 228), QColor(252, 253, 255)};
  const QColor accent[] = {QColor(232, 96, 38), QColor(52, 118, 200), QColor(36, 104, 196)};
  const QColor dark(36, 34, 40);
  // Shapes are given in tenths of h, measured up from the feet, and this turns y over for the
  // painter. The head tops out at 8.9, and the hare's ears go on to nearly 11.9.
  auto at = [&](double x, double y) { return QPointF(feet.x() + x * u, feet.y() - y * u); };
  auto oval = [&](double x, double y, double rx, double ry) {
    QPainterPath o;
    o.addEllipse(at(x, y), rx * u, ry * u);
    return o;
  };
  // part writes to both painters, giving a raised and coloured shape; ink below adds colour only,
  // for markings that should not change the relief. Later shapes cover earlier ones, so the figure
  // is built from the back to the front.
  auto part = [&](const QPainterPath& path, const QColor& c, double level) {
    pr.fillPath(path, c);
    domed(rl, path, level, level + 0.1);
  };
  auto ink = [&](const QPainterPath& path, const QColor& c) { pr.fillPath(path, c); };
  const QColor b = body[kind], a = accent[kind];
  // Leopard's tail curls up behind.
  if (kind == 1) {
    QPainterPath tail;
    tail.moveTo(at(1.8, 1.5));
    tail.cubicTo(at(4.8, 1.2), at(5.2, 4.5), at(3.8, 6.0));
    // The stroker turns the centre line into a closed outline 1.1 units wide with round ends,
    // which can then be filled and domed like the other parts. Drawn first, the tail has its root
    // hidden by the body.
    QPainterPath thick = QPainterPathStroker(QPen(Qt::black, 1.1 * u, Qt::SolidLine, Qt::RoundCap)).createStroke(tail);
    part(thick, b, 0.5);
    for (int i = 0; i < 3; ++i) ink(oval(3.6 + i * 0.5, 1.6 + i * 1.5, 0.45, 0.3), QColor(90, 90, 96));
  }
  for (int sgn = -1; sgn <= 1; sgn += 2) part(oval(sgn * 1.1, 0.6, 1.05, 0.7), kind == 0 ? a : b, 0.52);
  part(oval(0, 2.9, 2.3, 2.6), b, 0.52);
  ink(oval(0, 2.6, 1.4, 1.8), kind == 2 ? QColor(226, 238, 250) : QColor(255, 255, 255));
  for (int sgn = -1; sgn <= 1; sgn += 2) {
    QPainterPath arm;
    arm.addEllipse(QPointF(0, 0), 0.8 * u, 1.6 * u);
    QTransform t;
    // The arm is built about the origin and the turn is applied before the move, so it swings
    // about its own middle. A negative turn on the right side, mirrored on the left, brings the
    // hands outwards.
    t.translate(at(sgn * 2.4, 3.4).x(), at(sgn * 2.4, 3.4).y());
    t.rotate(sgn * -25);
    part(t.map(arm), b, 0.54);
  }
  // Ears, head, muzzle.
  if (kind == 0) {
    for (int sgn = -1; sgn <= 1; sgn += 2) {
      QPainterPath ear;
      ear.addEllipse(QPointF(0, 0), 0.75 * u, 2.3 * u);
      QTransform t;
      t.translate(at(sgn * 1.0, 9.6).x(), at(sgn * 1.0, 9.6).y());
      t.rotate(sgn * 12);
      part(t.map(ear), b, 0.56);
      QPainterPath inner;
      inner.addEllipse(QPointF(0, 0), 0.35 * u, 1.7 * u);
      // The same transform places the inner ear, so it keeps the tilt and centre of the ear it
      // lies in.
      ink(t.map(inner), QColor(244, 168, 170));
    }
  } else {
    for (int sgn = -1; sgn <= 1; sgn += 2) {
      part(oval(sgn * 1.9, 8.4, 0.8, 0.8), b, 0.56);
      ink(oval(sgn * 1.9, 8.4, 0.4, 0.4), kind == 1 ? QColor(120, 120, 126) : QColor(200, 214, 232));
    }
  }
  part(oval(0, 6.6, 2.6, 2.3), b, 0.58);
  if (kind == 1)
    for (const QPointF& sp : {QPointF(-1.6, 7.6), QPointF(1.5, 7.8), QPointF(-2.0, 6.0), QPointF(2.1, 6.2),
                              QPointF(0, 8.3), QPointF(-1.4, 3.8), QPointF(1.3, 2.2), QPointF(-0.9, 1.6), QPointF(1.6, 4.4)}) {
      QPainterPath ring = oval(sp.x(), sp.y(), 0.42, 0.36).subtracted(oval(sp.x(), sp.y(), 0.2, 0.16));
      ink(ring, QColor(84, 84, 92));
    }
  ink(oval(0, 5.9, 1.3, 0.9), QColor(255, 255, 255));
  for (int sgn = -1; sgn <= 1; sgn += 2) {
    ink(oval(sgn * 0.95, 7.0, 0.38, 0.48), dark);
    // The glint is shifted the same way in both eyes, not mirrored, as if one light fell on both.
    ink(oval(sgn * 0.95 + 0.12, 7.15, 0.12, 0.14), Qt::white);
  }
  ink(oval(0, 6.25, 0.4, 0.3), kind == 0 ? QColor(230, 120, 130) : dark);
  QPainterPath mouth;
  mouth.moveTo(at(-0.5, 5.7));
  mouth.quadTo(at(0, 5.3), at(0.5, 5.7));
  pr.strokePath(mouth, QPen(dark, 0.16 * u));
  // Scarf at the neck with a hanging end.
  QPainterPath scarf;
  scarf.addRoundedRect(QRectF(at(-2.0, 4.9), at(2.0, 4.2)).normalized(), 0.3 * u, 0.3 * u);
  scarf.addRect(QRectF(at(0.6, 4.3), at(1.3, 2.8)).normalized());
  part(scarf, a, 0.6);
}

// The size is cut to a whole number for the Face. Besides drawing the motif, this renders the coin
// as well, so the caller gets an image ready to be placed; the seed comes from the caller so that
// each coin can have its own.
QImage gamesCoin(double dWork, int kind, uint32_t seed) {
  Face f(static_cast<int>(dWork));
  plainFlan(f, metal::silver, 91);
  QPainter& p = f.relief();
  const double lvl = 0.5;
  switch (kind) {
    case 0:  // relief: a skier and a snowflake
      edgeLegend(p, QStringLiteral("ЗИМНИЕ ИГРЫ"), QStringLiteral("СОЧИ 2014"), lvl, 150, 110, 16);
      for (int i = 0; i < 6; ++i) {
        // Each of the six arms is a rod of length 36 with two side twigs starting at 22 and
        // leaning 45 degrees either way.
        rod(p, {0, 0}, polar(36, i * 60), 4, lvl + 0.12);
        rod(p, polar(22, i * 60), polar(22, i * 60) + polar(10, i * 60 - 45), 3, lvl + 0.12);
        rod(p, polar(22, i * 60), polar(22, i * 60) + polar(10, i * 60 + 45), 3, lvl + 0.12);
      }
      break;
    case 1: {  // colour: mountain peaks under the games' emblem
      QPainter& pr = f.print();
      QLinearGradient sky(0, -90, 0, 40);
      sky.setColorAt(0, QColor(40, 110, 200));
      sky.setColorAt(1, QColor(170, 210, 240));
      pr.fillPath(circlePath({0, 0}, 84), sky);
      QPainterPath m;
      m.moveTo(-90, 60);
      m.lineTo(-50, 0);
      m.lineTo(-34, 12);
      m.lineTo(-6, -30);
      m.lineTo(20, 6);
      m.lineTo(40, -10);
      m.lineTo(90, 60);
      m.lineTo(90, 90);
      m.lineTo(-90, 90);
      m.closeSubpath();
      pr.save();
      // The range runs out to 90, past the printed disc of radius 84, so it has to be clipped. The
      // restore comes before the emblem and lettering, which are drawn without the clip.
      pr.setClipPath(circlePath({0, 0}, 84));
      pr.fillPath(m, QColor(206, 220, 238));
      // Snow on the peaks, lit from the left; their right flanks in shade.
      const QPointF peaks[] = {{-50, 0}, {-6, -30}, {40, -10}};
      // Each valley is the lower end of the right flank of the peak with the same index, so the
      // two lists must stay in step.
      const QPointF valleys[] = {{-34, 12}, {20, 6}, {90, 60}};
      for (int i = 0; i < 3; ++i) {
        const QPointF pk = peaks[i], va = valleys[i];
        QPainterPath shade;
        shade.moveTo(pk);
        shade.lineTo(va);
        // The third corner lies a quarter of the way along the flank and 60 lower. For the first
        // peak that is (-50, 0) + (4, 3) + (0, 60) = (-46, 63), so the shade falls steeply below
        // the summit.
        shade.lineTo(pk + (va - pk) * 0.25 + QPointF(0, 60));
        shade.closeSubpath();
        pr.fillPath(shade, QColor(150, 172, 206));
        QPainterPath cap;
        cap.moveTo(pk);
        cap.lineTo(pk + QPointF(-12, 16));
        cap.lineTo(pk + QPointF(-4, 12));
        cap.lineTo(pk + QPointF(2, 18));
        cap.lineTo(pk + QPointF(9, 12));
        cap.closeSubpath();
        pr.fillPath(cap, QColor(252, 253, 255));
      }
      pr.restore();
      // The relief gets the same outline cut to the same circle, so the raised range ends where
      // the printed one does.
      domed(p, m.intersected(circlePath({0, 0}, 84)), lvl - 0.02, lvl + 0.06);
      pr.setPen(Qt::NoPen);
      // The games' emblem: a snowflake over the city and the year.
      for (int i = 0; i < 6; ++i) {
        const QPointF tip = polar(9, i * 60 - 90) + QPointF(0, -66);
        pr.strokePath([&] {
          QPainterPath arm;
          arm.moveTo(0, -66);
          arm.lineTo(tip);
          return arm;
        }(), QPen(QColor(255, 255, 255), 2.2, Qt::SolidLine, Qt::RoundCap));
      }
      centredText(pr, QStringLiteral("СОЧИ"), sans(true), 24, {0, -40}, QColor(255, 255, 255));
      centredText(pr, QStringLiteral("2014"), sans(true), 17, {0, -22}, QColor(255, 255, 255));
      break;
    }
    case 2:  // three mascots, coloured
      edgeLegend(p, QStringLiteral("СОЧИ 2014"), QString(), lvl, 150, 110, 16);
      // The two outer mascots go first; the middle one is larger, stands 6 units lower and is
      // painted last, so it appears in front.
      mascot(f, 0, {-36, 58}, 74);
      mascot(f, 2, {36, 58}, 70);
      mascot(f, 1, {0, 64}, 82);
      break;
    case 3:  // two mascots
      edgeLegend(p, QStringLiteral("СОЧИ 2014"), QString(), lvl, 150, 110, 16);
      mascot(f, 1, {-24, 62}, 92);
      mascot(f, 0, {26, 62}, 88);
      break;
    default:
      edgeLegend(p, QStringLiteral("СОЧИ 2014"), QString(), lvl, 150, 110, 16);
      mascot(f, 2, {-36, 58}, 70);
      mascot(f, 1, {36, 58}, 70);
      mascot(f, 0, {0, 64}, 80);
      break;
  }
  Finish fin;
  fin.seed = seed;
  fin.shine = 1.1;
  return f.render(fin);
}

// A clear plastic ring or square with its reflections, drawn over the ground around a coin.
void capsule(QPainter& p, QPointF c, double r, bool square) {
  // Fills the space between the outer shape and a round hole of 0.8 r, so the coin in the middle
  // stays uncovered as long as its radius is no larger than that.
  QPainterPath outer, inner;
  if (square) {
    outer.addRoundedRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), r * 0.08, r * 0.08);
  } else {
    outer.addEllipse(c, r, r);
  }
  inner.addEllipse(c, r * 0.8, r * 0.8);
  QRadialGradient g(c, r);
  // The gradient is still clear at 0.78, just inside the hole, and grows whiter towards the edge.
  // In the square form the corners lie beyond r and take the last colour, and the alphas are lower
  // there, since that tint covers much more area.
  g.setColorAt(0.78, QColor(255, 255, 255, 0));
  g.setColorAt(0.86, QColor(255, 255, 255, square ? 18 : 60));
  g.setColorAt(0.97, QColor(255, 255, 255, square ? 40 : 130));
  g.setColorAt(1.0, QColor(120, 130, 140, square ? 60 : 150));
  p.fillPath(outer.subtracted(inner), g);
  QPen edge(QColor(255, 255, 255, 170), r * 0.03);
  p.strokePath(outer, edge);
  QPainterPath arc;
  // arcMoveTo puts the start on the arc itself; otherwise arcTo would first draw a line from the
  // path's origin. From 110 degrees anticlockwise by 60 is the upper left, where the highlight
  // sits.
  arc.arcMoveTo(QRectF(c.x() - r * 0.92, c.y() - r * 0.92, r * 1.84, r * 1.84), 110);
  arc.arcTo(QRectF(c.x() - r * 0.92, c.y() - r * 0.92, r * 1.84, r * 1.84), 110, 60);
  p.strokePath(arc, QPen(QColor(255, 255, 255, 210), r * 0.05, Qt::SolidLine, Qt::RoundCap));
}

}  // namespace

QImage topic06() {
  Scene s(393, 289, 3);
  QPainter& base = s.painter();
  base.fillRect(QRectF(0, 0, 393, 289), Qt::white);
  s.endPainter();
  const QRectF tl(0, 0, 130, 143), tm(132, 0, 128, 143), bl(0, 145, 130, 144), bm(132, 145, 128, 144),
      rt(262, 0, 131, 289);
  flatGround(s, tl, QColor(120, 132, 150), QColor(70, 80, 96), 61);
  flatGround(s, tm, QColor(246, 246, 246), QColor(226, 226, 228), 62);
  flatGround(s, bl, QColor(214, 208, 196), QColor(170, 164, 152), 63);
  flatGround(s, bm, QColor(18, 18, 20), QColor(4, 4, 6), 64);
  flatGround(s, rt, QColor(30, 112, 64), QColor(12, 62, 34), 65);
  Shadow sh;
  // Top left: in a capsule.
  s.placeCoin(gamesCoin(s.work(96), 0, 601), tl.center(), sh);
  // The hole has a radius of 60 * 0.8 = 48, exactly that of the coin 96 across, so the ring closes
  // round it.
  capsule(s.painter(), tl.center(), 60, false);
  s.endPainter();
  // Top middle: coloured mountains.
  s.placeCoin(gamesCoin(s.work(118), 1, 602), tm.center(), sh);
  // Right: the green card with its lettering and the coin in its window.
  {
    QPainter& p = s.painter();
    const QPointF c(rt.center().x(), 150);
    // The dark stays even out to 0.8 of 60, which is 48, and fades to nothing at 60. The coin's
    // radius of 52 hides the middle, so only a soft rim remains and the coin seems to lie in a
    // hollow.
    QRadialGradient well(c, 60);
    well.setColorAt(0.8, QColor(0, 0, 0, 110));
    well.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(well);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, 60, 60);
    p.setPen(QPen(QColor(214, 180, 96), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rt.adjusted(6, 6, -6, -6));
    p.setPen(Qt::NoPen);
    const QColor goldInk(222, 190, 110);
    auto line = [&](const QString& t, double y, double size) {
      QFont f = sans(true);
      QPainterPath path = textPath(t, f, size);
      const double w = textWidth(t, f, size);
      // The text path begins at its left end, so half the measured width is taken off to centre it
      // on the card. Path and width must use the same font and size.
      p.fillPath(path.translated(rt.center().x() - w / 2, y), goldInk);
    };
    line(QStringLiteral("СОЧИ 2014"), 36, 15);
    line(QStringLiteral("ЗИМНИЕ ИГРЫ"), 56, 10);
    line(QStringLiteral("БАНК РОССИИ"), 258, 9);
    line(QStringLiteral("25 РУБЛЕЙ"), 272, 9);
    s.endPainter();
    Shadow none;
    none.opacity = 0.3;
    none.contact = 0.6;
    s.placeCoin(gamesCoin(s.work(104), 2, 603), c, none);
  }
  // Bottom left: two mascots.
  s.placeCoin(gamesCoin(s.work(118), 3, 604), bl.center(), sh);
  // Bottom middle: in a square sleeve on black.
  Shadow dark;
  dark.opacity = 0.2;
  s.placeCoin(gamesCoin(s.work(98), 4, 605), bm.center(), dark);
  // The sleeve is drawn after the coin so that its reflections lie over the coin's edge: the hole
  // has a radius of 46.4 and the coin one of 49.
  capsule(s.painter(), bm.center(), 58, true);
  s.endPainter();
  return s.result(1.8, 6);
}

}  // namespace draw
