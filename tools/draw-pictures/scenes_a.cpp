// The background and the pictures of topics 1 to 5.
#include "grounds.h"
#include "motifs.h"
#include "raster.h"
#include "scenes.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <functional>

namespace draw {

namespace {

QPointF polar(double r, double deg) { return {r * std::cos(deg * M_PI / 180), r * std::sin(deg * M_PI / 180)}; }

// Ring legend of a bimetallic coin: `top` over the centre, `bottom` under it, a dot in each gap.
// With `clearBand` the legend's band is pressed back to the field first, so lines crossing the
// ring stop short of the letters.
void ringLegend(QPainter& p, const QString& top, const QString& bottom, double level, double topMax = 190,
                double bottomMax = 120, bool clearBand = false) {
  // Each text gets its own size to fit its arc, so a long top line can be set smaller than the
  // bottom one. An empty `bottom` counts as a span of zero and must not reach the fitting calls.
  const QFont f = sans(true);
  const double st = fitArc(top, f, 14.5, 71, topMax, 1.0);
  const double topSpan = arcSpan(top, f, st, 71, 1.0);
  const double sb = bottom.isEmpty() ? 0 : fitArc(bottom, f, 14.5, 84, bottomMax, 1.0);
  const double bottomSpan = bottom.isEmpty() ? 0 : arcSpan(bottom, f, sb, 84, 1.0);
  if (clearBand) {
    auto band = [&](double r0, double r1, double centre, double span) {
      QPainterPath sector;
      const QRectF outer(-r1, -r1, 2 * r1, 2 * r1), inner(-r0, -r0, 2 * r0, 2 * r0);
      // Qt counts arc angles anticlockwise; the screen angle runs clockwise.
      sector.arcMoveTo(outer, -(centre - span / 2 - 3));
      sector.arcTo(outer, -(centre - span / 2 - 3), -(span + 6));
      // Goes back along the inner radius in the opposite direction, so the path encloses a ring
      // sector and not a crossed shape.
      sector.arcTo(inner, -(centre + span / 2 + 3), span + 6);
      sector.closeSubpath();
      // 0.3 is the field level plainFlan uses by default; the two must stay equal or the cleared
      // band shows as a step.
      p.fillPath(sector, lv(0.3));
    };
    // The two bands differ by 2 units because top letters grow outwards from radius 71 and bottom
    // letters inwards from 84. Both have to be filled before the text is set.
    band(69, 85, -90, topSpan);
    if (!bottom.isEmpty()) band(71, 87, 90, bottomSpan);
  }
  arcText(p, top, f, st, 71, -90, true, lv(level), 1.0);
  if (!bottom.isEmpty()) arcText(p, bottom, f, sb, 84, 90, false, lv(level), 1.0);
  // Midway between the end of the top text and the start of the bottom one on the right side.
  // Spans of 190 and 120 end at 5 and start at 30 degrees, so the dots go to 17.5 and 162.5.
  const double gap = ((90 - bottomSpan / 2) + (-90 + topSpan / 2)) / 2;
  p.setBrush(lv(level));
  for (double a : {gap, 180 - gap}) p.drawEllipse(polar(77, a), 2.2, 2.2);
  p.setBrush(Qt::NoBrush);
}

// Seven ministries of the background, each with its own emblem in the centre.
void ministryCoin(Face& f, int which) {
  // `which` must be 0 to 6: it indexes both legend tables without a check. The tables and the
  // cases of the switch share one numbering, so a new coin needs an entry in each; 6 falls to the
  // default case.
  bimetalFlan(f, 61, metal::silver, metal::brass);
  QPainter& p = f.relief();
  const double lvl = 0.52;
  static const char* const tops[] = {"МИНИСТЕРСТВО ИНОСТРАННЫХ ДЕЛ", "МИНИСТЕРСТВО ВНУТРЕННИХ ДЕЛ",
                                     "МИНИСТЕРСТВО ОБРАЗОВАНИЯ", "МИНИСТЕРСТВО ЭКОНОМИЧЕСКОГО",
                                     "МИНИСТЕРСТВО ФИНАНСОВ", "МИНИСТЕРСТВО ЮСТИЦИИ",
                                     "МИНИСТЕРСТВО ОБОРОНЫ"};
  static const char* const bottoms[] = {"РОССИЙСКОЙ ФЕДЕРАЦИИ", "РОССИЙСКОЙ ФЕДЕРАЦИИ", "РОССИЙСКОЙ ФЕДЕРАЦИИ",
                                        "РАЗВИТИЯ И ТОРГОВЛИ",  "РОССИЙСКОЙ ФЕДЕРАЦИИ", "РОССИЙСКОЙ ФЕДЕРАЦИИ",
                                        "РОССИЙСКОЙ ФЕДЕРАЦИИ"};
  // At most 200 + 125 degrees of text leaves 35 or more for the two gaps that hold the dots.
  ringLegend(p, QString::fromUtf8(tops[which]), QString::fromUtf8(bottoms[which]), lvl + 0.02, 200, 125);
  centredText(p, QStringLiteral("2002"), sans(true), 10, {0, 55}, lv(lvl));
  EagleStyle e;
  e.level = lvl;
  switch (which) {
    case 0:  // crowned eagle with sceptre and orb
      eagle(p, {0, 0}, 0.92, e);
      break;
    case 1:  // wings lowered, crowned, over rays
      e.wingsUp = false;
      e.rays = true;
      eagle(p, {0, 2}, 0.95, e);
      break;
    case 2: {  // open book with a sprig
      // One page is described for the right side and mirrored through `sgn`. Both meet at x = 0,
      // where the rod below covers the joint as the spine.
      for (int sgn = -1; sgn <= 1; sgn += 2) {
        QPainterPath page;
        page.moveTo(0, 8);
        page.cubicTo(sgn * 14, 0, sgn * 30, 2, sgn * 40, 6);
        page.lineTo(sgn * 40, 32);
        page.cubicTo(sgn * 30, 28, sgn * 14, 28, 0, 36);
        page.closeSubpath();
        domed(p, page, lvl, lvl + 0.08);
        for (int i = 0; i < 5; ++i) {
          QPainterPath line;
          const double y = 12 + i * 4.6;
          line.moveTo(sgn * 6, y + 0.4);
          line.cubicTo(sgn * 16, y - 4, sgn * 28, y - 3, sgn * 35, y - 1);
          p.strokePath(line, QPen(lv(lvl - 0.02), 1.0));
        }
      }
      rod(p, {0, 8}, {0, 36}, 1.4, lvl + 0.1);
      sprig(p, {0, 4}, {-6, -44}, 6, 11, lvl + 0.04);
      sprig(p, {0, 4}, {14, -30}, 4, 9, lvl + 0.02, true);
      break;
    }
    case 3: {  // letters with a caduceus
      centredText(p, QStringLiteral("ЭР"), dejavuSerif(true), 52, {0, 20}, lv(lvl + 0.05));
      rod(p, {0, -44}, {0, 42}, 3.0, lvl + 0.14);
      QPainterPath snake;
      for (int sgn = -1; sgn <= 1; sgn += 2) {
        snake = QPainterPath();
        snake.moveTo(0, 36);
        // Each turn starts where the last one ended: y falls by 17 from 30, so the turns end at
        // 13, -4, -21 and -38, just below the staff's top. The two snakes bulge to opposite sides
        // and cross on the staff.
        for (int i = 0; i < 4; ++i) {
          const double y = 30 - i * 17;
          snake.cubicTo(sgn * 12, y, sgn * 12, y - 8, 0, y - 8.5);
          snake.cubicTo(-sgn * 12, y - 9, -sgn * 12, y - 17, 0, y - 17);
        }
        p.strokePath(snake, QPen(lv(lvl + 0.18), 2.6, Qt::SolidLine, Qt::RoundCap));
      }
      for (int sgn = -1; sgn <= 1; sgn += 2)
        for (int i = 0; i < 4; ++i) blade(p, {0, -40}, sgn > 0 ? -20 + i * 12.0 : -160 - i * 12.0, 22 - i * 3, 6, lvl + 0.16, lvl + 0.06);
      break;
    }
    case 4:  // crowned eagle without a shield, rays behind
      e.shield = false;
      e.rays = true;
      eagle(p, {0, 2}, 0.92, e);
      break;
    case 5:  // eagle with sword and wreath, no crowns
      e.crowns = false;
      e.regalia = false;
      e.swordWreath = true;
      eagle(p, {0, 2}, 0.95, e);
      break;
    default:  // wings lowered, sword and wreath
      e.wingsUp = false;
      e.regalia = false;
      e.swordWreath = true;
      eagle(p, {0, 2}, 0.92, e);
      break;
  }
}

}  // namespace

QImage background() {
  Scene s(1336, 775, 2);
  dottedFabric(s, 31);
  const double d = 312;
  Shadow sh;
  sh.opacity = 0.6;
  sh.contact = 0.6;
  sh.softness = 0.04;
  // Four above, three below between them; the last upper coin runs past the window's visible width.
  const QPointF centres[] = {{172, 188}, {502, 184}, {832, 190}, {1162, 186}, {337, 555}, {667, 560}, {997, 553}};
  // Says which ministry lies at each position. It must stay a permutation of 0 to 6 for every
  // emblem to appear once.
  const int order[] = {0, 1, 5, 3, 4, 2, 6};
  for (int i = 0; i < 7; ++i) {
    // Tilts each coin by up to 7 degrees either way. Hashing the index keeps a coin's tilt fixed
    // whatever else is drawn.
    Face f(s.work(d), (hashUnit(i, 0, 77) - 0.5) * 14);
    ministryCoin(f, order[i]);
    Finish fin;
    fin.seed = 100 + i;
    // Has to come before render, which takes the finish that is adjusted here for the coin's place
    // in the scene.
    s.aim(fin, centres[i]);
    s.placeCoin(f.render(fin), centres[i], sh);
  }
  return s.result(2.2, 7);
}

QImage topic01() {
  Scene s(671, 365, 3);
  whiteGround(s, 11);
  const double d = 322;
  // Side 0 is the value and side 1 the eagle; the index also varies the outline, tilt and seed, so
  // the two don't look like copies.
  for (int side = 0; side < 2; ++side) {
    Face f(s.work(d), side ? 6 : -4);
    // A hand-struck flan is never quite round.
    QPainterPath flan;
    for (int i = 0; i <= 180; ++i) {
      const double a = i * 2.0;
      // The noise makes small irregular dents and the sine, two waves per turn, a slight oval. The
      // radius stays between 96 and 99.8, inside the 100 unit disc that plainFlan fills, so the
      // outline never shows an unpainted edge.
      const double r = 99.0 - 2.2 * valueNoise(a / 40.0, side * 3.0, 5) - 0.8 * std::sin(a * M_PI / 90 + side);
      i == 0 ? flan.moveTo(polar(r, a)) : flan.lineTo(polar(r, a));
    }
    f.setOutline(flan);
    // The rim is kept at 0.46, well under the default 0.62, so it rises only a little above the
    // field.
    plainFlan(f, metal::copper, 90, 0.3, 0.46);
    QPainter& p = f.relief();
    // The beads reach from 86.4 to 89.6, just up to the foot of the rim's slope at 89.5. With 72
    // of them the centres are about 7.7 apart.
    beads(p, 88, 72, 1.6, 0.44);
    const double lvl = 0.5;
    if (side == 0) {
      // Ornamented cartouche with the value and the year, under a small crown.
      QPainterPath frame;
      frame.moveTo(-52, -30);
      frame.cubicTo(-30, -44, 30, -44, 52, -30);
      frame.cubicTo(62, -10, 62, 10, 52, 30);
      frame.cubicTo(30, 46, -30, 46, -52, 30);
      frame.cubicTo(-62, 10, -62, -10, -52, -30);
      p.strokePath(frame, QPen(lv(lvl + 0.06), 4.5));
      QTransform t;
      t.scale(0.88, 0.86);
      // The second line is the same frame shrunk towards the coin's centre, so editing the frame
      // moves both.
      p.strokePath(t.map(frame), QPen(lv(lvl), 1.5));
      // Volutes at the corners: a C-scroll ending in a curl.
      for (int sx = -1; sx <= 1; sx += 2)
        for (int sy = -1; sy <= 1; sy += 2) {
          QPainterPath scroll;
          const QPointF c(sx * 50, sy * 30);
          scroll.moveTo(c);
          // All offsets are multiplied by the corner's signs, so one scroll serves four corners.
          // The leaf's angle below can't be mirrored like that and is written out for each corner.
          scroll.cubicTo(c + QPointF(sx * 14, sy * 2), c + QPointF(sx * 16, sy * 16), c + QPointF(sx * 6, sy * 16));
          scroll.cubicTo(c + QPointF(sx * 0, sy * 16), c + QPointF(sx * 1, sy * 9), c + QPointF(sx * 6, sy * 10));
          p.strokePath(scroll, QPen(lv(lvl + 0.06), 3.2, Qt::SolidLine, Qt::RoundCap));
          QPainterPath knob;
          knob.addEllipse(c + QPointF(sx * 6, sy * 11.5), 2.4, 2.4);
          domed(p, knob, lvl + 0.04, lvl + 0.12);
          blade(p, c + QPointF(sx * 2, -sy * 2), sx > 0 ? (sy > 0 ? -40 : 40) : (sy > 0 ? -140 : 140), 13, 5.5, lvl + 0.06, lvl);
        }
      // Branches under the cartouche.
      laurelArc(p, 64, 148, 98, 9, lvl);
      laurelArc(p, 64, 32, 82, 9, lvl);
      crown(p, {0, -44}, 28, lvl + 0.04);
      centredText(p, QStringLiteral("ДЕНГА"), dejavuSerif(true), 29, {0, -3}, lv(lvl + 0.1), 84);
      centredText(p, QStringLiteral("1749"), dejavuSerif(true), 30, {0, 30}, lv(lvl + 0.1));
    } else {
      EagleStyle e;
      e.level = lvl;
      eagle(p, {0, 6}, 1.45, e);
    }
    // This coin changes much more of the finish than its seed, which is why it doesn't go through
    // placeSide.
    Finish fin;
    fin.wear = 0.9;
    fin.soften = 1.4;
    fin.scratches = 40;
    fin.depth = 0.8;
    fin.shine = 0.45;
    fin.reeds = 0;
    fin.seed = 20 + side;
    s.placeCoin(f.render(fin), {side == 0 ? 170.0 : 501.0, 182.0}, Shadow{});
  }
  return s.result(2.0, 1);
}

namespace {

// The census emblem: a group of figures, the year in a frame, legend and motto around.
// One side of a two-sided picture: drawn at the scene's working scale, tilted, finished with its own seed.
void placeSide(Scene& s, double diameter, double tilt, const std::function<void(Face&)>& draw, uint32_t seed,
               QPointF centre, const Shadow& shadow = Shadow{}) {
  Face f(s.work(diameter), tilt);
  // The callback has to finish the relief before render turns it into a picture. It gets the face
  // already scaled and tilted, so it works in plain coin units.
  draw(f);
  Finish fin;
  // Give each side of a picture its own seed, so both don't get the same random finish.
  fin.seed = seed;
  s.placeCoin(f.render(fin), centre, shadow);
}

void censusCoin(Face& f) {
  bimetalFlan(f, 61, metal::silver, metal::brass);
  QPainter& p = f.relief();
  const double lvl = 0.52;
  ringLegend(p, QStringLiteral("ВСЕРОССИЙСКАЯ ПЕРЕПИСЬ НАСЕЛЕНИЯ"), QStringLiteral("КАЖДЫЙ ИЗ НАС ВАЖЕН"), lvl, 200, 120);
  const struct {
    double x, h;
    bool skirt;
  } people[] = {{-42, 30, true}, {-27, 46, false}, {-10, 62, false}, {8, 56, true},
                {25, 44, false}, {40, 32, true}};
  for (const auto& m : people) {
    p.save();
    // The shift comes before the narrowing, so `m.x` stays in coin units and only the figure's own
    // width is cut to 0.82. All feet stand on y = 24, above the date's frame, which starts at 29.
    p.translate(m.x, 24);
    p.scale(0.82, 1);
    // The two figures taller than 50 are set higher than the rest, so the middle of the group
    // comes forward. People further right in the table are painted over their left neighbours.
    figure(p, {0, 0}, m.h, lvl + (m.h > 50 ? 0.06 : 0.02), 0, m.skirt);
    p.restore();
  }
  QPainterPath box;
  box.addRoundedRect(QRectF(-24, 29, 48, 18), 2, 2);
  p.fillPath(box, lv(lvl + 0.06));
  QPainterPath inner;
  inner.addRect(QRectF(-21.5, 31.5, 43, 13));
  // Sinks the inside almost to field level, leaving a raised frame 2.5 wide around the date.
  p.fillPath(inner, lv(0.32));
  centredText(p, QStringLiteral("2010"), sans(true), 14, {0, 43}, lv(lvl + 0.06));
}

}  // namespace

QImage topic02() {
  Scene s(663, 363, 3);
  whiteGround(s, 12);
  const double d = 326;
  placeSide(s, d, -2.5, [](Face& f) { tenRoubleReverse(f, QStringLiteral("2010")); }, 31, {168, 180});
  placeSide(s, d, 3, censusCoin, 32, {494, 180});
  return s.result(1.8, 2);
}

namespace {

void flameCoin(Face& f) {
  bimetalFlan(f, 61, metal::silver, metal::brass);
  QPainter& p = f.relief();
  const double lvl = 0.5;
  ringLegend(p, QStringLiteral("НИКТО НЕ ЗАБЫТ"), QStringLiteral("НИЧТО НЕ ЗАБЫТО"), lvl + 0.02, 150, 140);
  // "60" of striped ribbon behind the flame.
  QPainterPath sixty = textPath(QStringLiteral("60"), dejavu(true), 70);
  const QRectF br = sixty.boundingRect();
  // Moves the digits by their measured bounds, so their middle lands on (0, -12) whatever the
  // font's own offsets are.
  sixty.translate(-br.center().x(), -br.center().y() - 12);
  p.fillPath(sixty, lv(lvl - 0.02));
  p.save();
  p.setClipPath(sixty);
  for (int i = -24; i < 24; ++i) {
    QPainterPath stripe;
    stripe.addRect(QRectF(i * 5.0, -80, 2.4, 160));
    QTransform t;
    t.rotate(-40);
    // The stripe itself is turned, not the painter, so the clip and the gradient space stay as
    // they are. Stripes 2.4 wide every 5 units, 160 long, reach past the digits in all directions.
    p.fillPath(t.map(stripe), lv(lvl + 0.08));
  }
  p.restore();
  // Stroked after the clip is gone; inside it the outer half of the outline would be cut away.
  p.strokePath(sixty, QPen(lv(lvl + 0.1), 1.0));
  // The flame, rising in tongues from the star.
  QPainterPath flame;
  flame.moveTo(-13, 16);
  flame.cubicTo(-24, 2, -16, -14, -17, -26);
  flame.cubicTo(-11, -18, -9, -18, -8, -22);
  flame.cubicTo(-8, -34, -2, -42, 1, -54);
  flame.cubicTo(4, -40, 10, -34, 9, -24);
  flame.cubicTo(12, -26, 15, -30, 15, -36);
  flame.cubicTo(24, -18, 18, 2, 13, 16);
  flame.closeSubpath();
  // Higher than the ribbon digits, whose outline is at +0.1, so the flame stands in front. The
  // inner flame repeats this with a smaller, still higher shape.
  domed(p, flame, lvl + 0.14, lvl + 0.3);
  QPainterPath inner;
  inner.moveTo(-6, 14);
  inner.cubicTo(-12, 0, -4, -14, 0, -28);
  inner.cubicTo(4, -14, 12, 0, 6, 14);
  inner.closeSubpath();
  domed(p, inner, lvl + 0.2, lvl + 0.34);
  // Star with the years.
  facetedStar(p, {0, 28}, 34, lvl + 0.06, lvl + 0.22);
  centredText(p, QStringLiteral("1941-1945"), sans(true), 7.5, {0, 31}, lv(lvl + 0.3));
}

void soldierCoin(Face& f) {
  bimetalFlan(f, 61, metal::silver, metal::brass);
  QPainter& p = f.relief();
  const double lvl = 0.5;
  // Star outline whose lines run on across the ring.
  QPainterPath lines;
  QPointF pts[5];
  for (int i = 0; i < 5; ++i) pts[i] = polar(56, -90 + i * 72);
  for (int i = 0; i < 5; ++i) {
    // Joining every second of the five points gives the crossing lines of a pentagram.
    const QPointF a = pts[i], b = pts[(i + 2) % 5];
    const QPointF dir = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    // Runs 30 units past both points. The line passes 17.3 from the centre and is then 83.3 long
    // each way, so it ends near radius 85, well into the ring that starts at 61.
    lines.moveTo(a - dir * 30);
    lines.lineTo(b + dir * 30);
  }
  p.save();
  // Holds the lines inside the rim, which starts at 92, should the extension be made longer.
  p.setClipPath(circlePath({0, 0}, 90));
  p.strokePath(lines, QPen(lv(lvl + 0.04), 2.2));
  p.restore();
  // Must follow the star lines: `clearBand` flattens them where the letters go, and lines drawn
  // later would run through the text.
  ringLegend(p, QStringLiteral("55 ЛЕТ ВЕЛИКОЙ ПОБЕДЫ"), QStringLiteral("1941-1945"), lvl + 0.04, 150, 60, true);
  // Soldier in helmet and cape-coat, a submachine gun across his chest.
  QPainterPath coat;
  coat.moveTo(-28, 56);
  coat.cubicTo(-30, 30, -26, 2, -12, -4);
  coat.lineTo(12, -4);
  coat.cubicTo(26, 2, 30, 30, 28, 56);
  coat.closeSubpath();
  p.save();
  // The coat's lower corners lie at radius 62.6, beyond the seam, so the silver centre trims them.
  p.setClipPath(circlePath({0, 0}, 60));
  domed(p, coat, lvl + 0.04, lvl + 0.16);
  rod(p, {-6, -2}, {-10, 56}, 1.2, lvl + 0.2);
  p.restore();
  QPainterPath collar;
  collar.moveTo(-9, -6);
  collar.lineTo(0, 4);
  collar.lineTo(9, -6);
  collar.lineTo(7, -9);
  collar.lineTo(-7, -9);
  collar.closeSubpath();
  p.fillPath(collar, lv(lvl + 0.2));
  // Gun: barrel with its cooling jacket, drum and stock; the arms holding it.
  rod(p, {-22, 34}, {24, 8}, 4, lvl + 0.24);
  rod(p, {16, 12}, {30, 4}, 2.2, lvl + 0.26);
  QPainterPath drum;
  drum.addEllipse(QPointF(2, 26), 6.5, 6.5);
  domed(p, drum, lvl + 0.22, lvl + 0.3);
  rod(p, {-20, 6}, {-16, 28}, 6, lvl + 0.2);
  rod(p, {-16, 28}, {-6, 28}, 5.5, lvl + 0.22);
  rod(p, {20, 4}, {14, 16}, 6, lvl + 0.2);
  // Head in profile to the left under the helmet.
  QPainterPath neck;
  neck.addRect(-5, -14, 10, 8);
  p.fillPath(neck, lv(lvl + 0.14));
  QPainterPath head;
  head.moveTo(-9, -20);
  head.lineTo(-11.5, -16);  // nose
  head.lineTo(-9, -14);
  head.lineTo(-9.5, -11);   // lips
  head.quadTo(-8, -7, -2, -8);
  head.quadTo(8, -9, 8, -18);
  head.lineTo(-8, -23);
  head.closeSubpath();
  domed(p, head, lvl + 0.14, lvl + 0.26);
  QPainterPath helmet;
  helmet.moveTo(-12, -21);
  helmet.cubicTo(-12, -38, 12, -40, 13, -22);
  helmet.lineTo(16, -14);
  helmet.lineTo(10, -16);
  helmet.lineTo(9, -20);
  helmet.closeSubpath();
  // Comes after the head to cover its plain upper edge; the rod that follows marks the brim.
  domed(p, helmet, lvl + 0.18, lvl + 0.32);
  rod(p, {-12, -21}, {10, -20}, 1.6, lvl + 0.3);
  rod(p, {6, -16}, {2, -8}, 1.0, lvl + 0.22);
}

void cosmonautCoin(Face& f) {
  bimetalFlan(f, 61, metal::silver, metal::brass);
  QPainter& p = f.relief();
  const double lvl = 0.5;
  ringLegend(p, QStringLiteral("ПЕРВЫЙ ПОЛЁТ ЧЕЛОВЕКА В КОСМОС"), QStringLiteral("12 АПРЕЛЯ 1961 ГОДА"), lvl + 0.02, 200, 125);
  // Suit shoulders and the helmet's neck ring.
  QPainterPath suit;
  suit.moveTo(-52, 40);
  suit.quadTo(-46, 14, -20, 12);
  suit.lineTo(20, 12);
  suit.quadTo(46, 14, 52, 40);
  suit.lineTo(52, 62);
  suit.lineTo(-52, 62);
  suit.closeSubpath();
  p.save();
  // The suit is drawn down to y = 62 with square corners and would spill onto the brass ring
  // without this clip.
  p.setClipPath(circlePath({0, 0}, 60));
  domed(p, suit, lvl, lvl + 0.1);
  p.restore();
  QPainterPath ring;
  ring.addEllipse(QPointF(0, 15), 26, 7.5);
  // Painted before the helmet, whose lower edge at y = 18 then overlaps it, so the helmet seems to
  // sit in the ring.
  domed(p, ring, lvl + 0.12, lvl + 0.2);
  for (int sgn = -1; sgn <= 1; sgn += 2) rod(p, {sgn * 14.0, 24}, {sgn * 20.0, 56}, 3, lvl + 0.14);
  // Helmet with the country's letters across the brow, a raised seal round the face.
  QPainterPath helmet;
  helmet.addEllipse(QPointF(0, -14), 29, 32);
  domed(p, helmet, lvl + 0.08, lvl + 0.3);
  QPainterPath seal;
  seal.addEllipse(QPointF(0, -8), 18.5, 21.5);
  p.fillPath(seal, lv(lvl + 0.24));
  QPainterPath opening;
  opening.addEllipse(QPointF(0, -8), 16, 19);
  // A smaller ellipse, much lower than the seal, leaves a raised lip 2.5 wide and a hollow from
  // which the face rises.
  p.fillPath(opening, lv(lvl + 0.04));
  centredText(p, QStringLiteral("СССР"), sans(true), 9, {0, -33.5}, lv(lvl + 0.36));
  // Face, modelled: cheeks, brows, eyes, nose and a light smile.
  QPainterPath faceShape;
  faceShape.moveTo(0, -24);
  faceShape.cubicTo(10, -24, 14, -16, 13, -8);
  faceShape.cubicTo(12, 2, 6, 9, 0, 9);
  faceShape.cubicTo(-6, 9, -12, 2, -13, -8);
  faceShape.cubicTo(-14, -16, -10, -24, 0, -24);
  // The face spans +0.1 to +0.26; the features below are placed around these levels, sockets and
  // mouth lower, brows and nose higher. Raising the face alone would sink them into it.
  domed(p, faceShape, lvl + 0.1, lvl + 0.26);
  for (int sgn = -1; sgn <= 1; sgn += 2) {
    QPainterPath cheek;
    cheek.addEllipse(QPointF(sgn * 7, -3), 4.5, 4);
    domed(p, cheek, lvl + 0.22, lvl + 0.28);
    QPainterPath socket;
    socket.addEllipse(QPointF(sgn * 5.2, -11), 3.4, 2.2);
    // The socket goes in first as a flat hollow, and the eye, slightly smaller and higher, then
    // bulges out of it.
    p.fillPath(socket, lv(lvl + 0.17));
    QPainterPath eye;
    eye.addEllipse(QPointF(sgn * 5.0, -10.8), 1.9, 1.2);
    domed(p, eye, lvl + 0.19, lvl + 0.23);
    QPainterPath brow;
    brow.moveTo(sgn * 9, -14);
    brow.quadTo(sgn * 5.5, -16.5, sgn * 2, -14.5);
    p.strokePath(brow, QPen(lv(lvl + 0.29), 1.6, Qt::SolidLine, Qt::RoundCap));
  }
  QPainterPath nose;
  nose.moveTo(-1.3, -13);
  nose.lineTo(1.3, -13);
  nose.lineTo(2.6, -4);
  nose.quadTo(0, -2.5, -2.6, -4);
  nose.closeSubpath();
  domed(p, nose, lvl + 0.24, lvl + 0.33);
  QPainterPath smile;
  smile.moveTo(-5, 1);
  smile.quadTo(0, 4, 5, 1);
  p.strokePath(smile, QPen(lv(lvl + 0.14), 1.2, Qt::SolidLine, Qt::RoundCap));
  QPainterPath lip;
  lip.addEllipse(QPointF(0, 3.6), 3.2, 1.1);
  p.fillPath(lip, lv(lvl + 0.25));
  // Facsimile signature across the suit.
  QPainterPath sig;
  sig.moveTo(-30, 40);
  sig.cubicTo(-26, 28, -20, 30, -22, 42);
  sig.cubicTo(-18, 34, -14, 34, -12, 42);
  sig.cubicTo(-8, 32, -4, 40, 0, 38);
  sig.cubicTo(6, 34, 6, 44, 10, 40);
  sig.cubicTo(14, 34, 18, 40, 22, 37);
  sig.cubicTo(26, 34, 30, 38, 34, 36);
  // Starts a separate stroke, the flourish under the name; without the move it would be joined to
  // the last letter.
  sig.moveTo(-24, 46);
  sig.cubicTo(-6, 43, 14, 44, 30, 43);
  p.strokePath(sig, QPen(lv(lvl + 0.2), 1.5, Qt::SolidLine, Qt::RoundCap));
}

}  // namespace

QImage topic03() {
  Scene s(500, 250, 3);
  ochreGround(s, 13);
  const double d = 236;
  Shadow sh;
  sh.opacity = 0.5;
  placeSide(s, d, 2, [](Face& f) { tenRoubleReverse(f, QStringLiteral("2005")); }, 41, {124, 124}, sh);
  // The centres are 251 apart and the coins 236 across, so 15 pixels of ground stay free between
  // them.
  placeSide(s, d, -3, flameCoin, 42, {375, 124}, sh);
  return s.result(2.2, 3);
}

QImage topic04() {
  Scene s(366, 207, 3);
  whiteGround(s, 14);
  const double d = 176;
  placeSide(s, d, -1.5, [](Face& f) { tenRoubleReverse(f, QStringLiteral("2000")); }, 51, {95, 103});
  placeSide(s, d, 2.5, soldierCoin, 52, {273, 103});
  return s.result(1.6, 4, 0.85);
}

QImage topic05() {
  Scene s(500, 250, 3);
  whiteGround(s, 15);
  const double d = 232;
  // Here the picture side stands on the left and the value on the right, the other way round from
  // topics 2 to 4.
  placeSide(s, d, 3, cosmonautCoin, 61, {124, 124});
  placeSide(s, d, -2, [](Face& f) { tenRoubleReverse(f, QStringLiteral("2001")); }, 62, {375, 124});
  return s.result(1.8, 5);
}

}  // namespace draw
