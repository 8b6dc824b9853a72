// The background and the pictures of topics 1 to 5.
#include "grounds.h"
#include "motifs.h"
#include "raster.h"
#include "scenes.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace draw {

namespace {

QPointF polar(double r, double deg) { return {r * std::cos(deg * M_PI / 180), r * std::sin(deg * M_PI / 180)}; }

// Ring legend of a bimetallic coin: `top` over the centre, `bottom` under it, a dot in each gap.
void ringLegend(QPainter& p, const QString& top, const QString& bottom, double level, double topMax = 190,
                double bottomMax = 120) {
  const QFont f = sans(true);
  const double st = fitArc(top, f, 14.5, 71, topMax, 1.0);
  arcText(p, top, f, st, 71, -90, true, lv(level), 1.0);
  const double topSpan = arcSpan(top, f, st, 71, 1.0);
  double bottomSpan = 0;
  if (!bottom.isEmpty()) {
    const double sb = fitArc(bottom, f, 14.5, 84, bottomMax, 1.0);
    arcText(p, bottom, f, sb, 84, 90, false, lv(level), 1.0);
    bottomSpan = arcSpan(bottom, f, sb, 84, 1.0);
  }
  const double gap = ((90 - bottomSpan / 2) + (-90 + topSpan / 2)) / 2;
  p.setBrush(lv(level));
  for (double a : {gap, 180 - gap}) p.drawEllipse(polar(77, a), 2.2, 2.2);
  p.setBrush(Qt::NoBrush);
}

// Seven ministries of the background, each with its own emblem in the centre.
void ministryCoin(Face& f, int which) {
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

Shadow whiteShadow() { return Shadow{}; }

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
  const int order[] = {0, 1, 5, 3, 4, 2, 6};
  for (int i = 0; i < 7; ++i) {
    Face f(s.work(d));
    ministryCoin(f, order[i]);
    Finish fin;
    fin.seed = 100 + i;
    s.placeCoin(f.render(fin), centres[i], sh);
  }
  return s.result(2.2, 7);
}

QImage topic01() {
  Scene s(671, 365, 3);
  whiteGround(s, 11);
  const double d = 322;
  for (int side = 0; side < 2; ++side) {
    Face f(s.work(d));
    // A hand-struck flan is never quite round.
    QPainterPath flan;
    for (int i = 0; i <= 180; ++i) {
      const double a = i * 2.0;
      const double r = 99.0 - 2.2 * valueNoise(a / 40.0, side * 3.0, 5) - 0.8 * std::sin(a * M_PI / 90 + side);
      i == 0 ? flan.moveTo(polar(r, a)) : flan.lineTo(polar(r, a));
    }
    f.setOutline(flan);
    plainFlan(f, metal::copper, 90, 0.3, 0.46);
    QPainter& p = f.relief();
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
      p.strokePath(t.map(frame), QPen(lv(lvl), 1.5));
      for (int sx = -1; sx <= 1; sx += 2)
        for (int sy = -1; sy <= 1; sy += 2) {
          QPainterPath scroll;
          const QPointF c(sx * 56, sy * 33);
          scroll.moveTo(c);
          for (int i = 1; i < 30; ++i) {
            const double a = i * 0.42;
            const double r = 1 + i * 0.33;
            scroll.lineTo(c + QPointF(sx * r * std::cos(a), sy * r * std::sin(a)));
          }
          p.strokePath(scroll, QPen(lv(lvl + 0.05), 2.6, Qt::SolidLine, Qt::RoundCap));
          blade(p, c, sx > 0 ? (sy > 0 ? 60 : -60) : (sy > 0 ? 120 : -120), 16, 6, lvl + 0.05, lvl);
        }
      for (int sx = -1; sx <= 1; sx += 2) sprig(p, {sx * 8.0, 46}, {sx * 40.0, 58}, 3, 8, lvl, true);
      crown(p, {0, -48}, 24, lvl + 0.04);
      centredText(p, QStringLiteral("ДЕНГА"), dejavuSerif(true), 29, {0, -3}, lv(lvl + 0.1), 84);
      centredText(p, QStringLiteral("1749"), dejavuSerif(true), 30, {0, 30}, lv(lvl + 0.1));
    } else {
      EagleStyle e;
      e.level = lvl;
      eagle(p, {0, 6}, 1.45, e);
    }
    Finish fin;
    fin.wear = 0.9;
    fin.soften = 1.4;
    fin.scratches = 40;
    fin.depth = 0.8;
    fin.shine = 0.45;
    fin.reeds = 0;
    fin.seed = 20 + side;
    s.placeCoin(f.render(fin), {side == 0 ? 170.0 : 501.0, 182.0}, whiteShadow());
  }
  return s.result(2.0, 1);
}

namespace {

// The census emblem: a group of figures, the year in a frame, legend and motto around.
void censusCoin(Face& f) {
  bimetalFlan(f, 61, metal::silver, metal::brass);
  QPainter& p = f.relief();
  const double lvl = 0.52;
  ringLegend(p, QStringLiteral("ВСЕРОССИЙСКАЯ ПЕРЕПИСЬ НАСЕЛЕНИЯ"), QStringLiteral("КАЖДЫЙ ИЗ НАС ВАЖЕН"), lvl, 200, 120);
  const struct {
    double x, h, lean;
    bool skirt;
  } people[] = {{-30, 44, 0.05, false}, {-17, 54, 0.02, true}, {-3, 64, 0, false}, {12, 56, -0.02, true},
                {26, 46, -0.05, false}, {38, 30, -0.08, true}, {-41, 28, 0.1, false}};
  for (const auto& m : people) figure(p, {m.x, 24}, m.h, lvl + (m.h > 50 ? 0.06 : 0.0), m.lean, m.skirt);
  QPainterPath box;
  box.addRoundedRect(QRectF(-24, 29, 48, 18), 2, 2);
  p.fillPath(box, lv(lvl + 0.06));
  QPainterPath inner;
  inner.addRect(QRectF(-21.5, 31.5, 43, 13));
  p.fillPath(inner, lv(0.32));
  centredText(p, QStringLiteral("2010"), sans(true), 14, {0, 43}, lv(lvl + 0.06));
}

}  // namespace

QImage topic02() {
  Scene s(663, 363, 3);
  whiteGround(s, 12);
  const double d = 326;
  {
    Face f(s.work(d));
    tenRoubleReverse(f, QStringLiteral("2010"));
    Finish fin;
    fin.seed = 31;
    s.placeCoin(f.render(fin), {168, 180}, whiteShadow());
  }
  {
    Face f(s.work(d));
    censusCoin(f);
    Finish fin;
    fin.seed = 32;
    s.placeCoin(f.render(fin), {494, 180}, whiteShadow());
  }
  return s.result(1.8, 2);
}

namespace {

void flameCoin(Face& f) {
  bimetalFlan(f, 61, metal::silver, metal::brass);
  QPainter& p = f.relief();
  const double lvl = 0.5;
  ringLegend(p, QStringLiteral("НИКТО НЕ ЗАБЫТ"), QStringLiteral("НИЧТО НЕ ЗАБЫТО"), lvl + 0.02, 150, 140);
  // "60" of striped ribbon behind the flame.
  QPainterPath sixty = textPath(QStringLiteral("60"), dejavu(true), 72);
  const QRectF br = sixty.boundingRect();
  sixty.translate(-br.center().x(), -br.center().y() - 8);
  p.fillPath(sixty, lv(lvl));
  p.save();
  p.setClipPath(sixty);
  for (int i = -20; i < 20; ++i) {
    QPainterPath stripe;
    stripe.addRect(QRectF(i * 6.0, -80, 3.0, 160));
    QTransform t;
    t.rotate(-35);
    p.fillPath(t.map(stripe), lv(lvl + 0.07));
  }
  p.restore();
  // Star with the years, the flame rising from it.
  facetedStar(p, {0, 28}, 27, lvl + 0.02, lvl + 0.16);
  centredText(p, QStringLiteral("1941-1945"), sans(true), 7.5, {0, 31}, lv(lvl + 0.2));
  QPainterPath flame;
  flame.moveTo(-11, 14);
  flame.cubicTo(-22, -2, -8, -14, -12, -30);
  flame.cubicTo(-4, -22, -2, -24, 0, -46);
  flame.cubicTo(4, -30, 12, -26, 10, -36);
  flame.cubicTo(20, -20, 16, -4, 11, 14);
  flame.closeSubpath();
  domed(p, flame, lvl + 0.08, lvl + 0.22);
  QPainterPath inner;
  inner.moveTo(-5, 12);
  inner.cubicTo(-10, 0, -2, -10, 0, -22);
  inner.cubicTo(4, -10, 10, 0, 5, 12);
  inner.closeSubpath();
  p.fillPath(inner, lv(lvl + 0.13));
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
    const QPointF a = pts[i], b = pts[(i + 2) % 5];
    const QPointF dir = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    lines.moveTo(a - dir * 30);
    lines.lineTo(b + dir * 30);
  }
  p.save();
  p.setClipPath(circlePath({0, 0}, 90));
  p.strokePath(lines, QPen(lv(lvl + 0.04), 2.2));
  p.restore();
  ringLegend(p, QStringLiteral("55 ЛЕТ ВЕЛИКОЙ ПОБЕДЫ"), QStringLiteral("1941-1945"), lvl + 0.04, 150, 60);
  // Soldier in helmet and greatcoat, rifle over the shoulder.
  QPainterPath coat;
  coat.moveTo(-16, 52);
  coat.lineTo(-19, 4);
  coat.quadTo(-18, -10, -8, -14);
  coat.lineTo(8, -14);
  coat.quadTo(18, -10, 19, 4);
  coat.lineTo(17, 52);
  coat.closeSubpath();
  domed(p, coat, lvl + 0.04, lvl + 0.16);
  rod(p, {-12, 0}, {-4, 18}, 5, lvl + 0.18);
  rod(p, {13, 0}, {10, 22}, 5, lvl + 0.18);
  rod(p, {14, 28}, {24, -44}, 2.4, lvl + 0.2);
  QPainterPath head;
  head.addEllipse(QPointF(0, -21), 7, 8.5);
  domed(p, head, lvl + 0.1, lvl + 0.22);
  QPainterPath helmet;
  helmet.moveTo(-10, -22);
  helmet.cubicTo(-10, -38, 10, -38, 10, -22);
  helmet.lineTo(11.5, -20);
  helmet.lineTo(-11.5, -20);
  helmet.closeSubpath();
  domed(p, helmet, lvl + 0.14, lvl + 0.26);
  rod(p, {-6, -7}, {6, -7}, 2, lvl + 0.16);
  for (int i = 0; i < 3; ++i) rod(p, {-16.0 + i * 2, 30.0 + i * 6}, {16.0 - i * 2, 30.0 + i * 6}, 0.8, lvl + 0.1);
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
  p.setClipPath(circlePath({0, 0}, 60));
  domed(p, suit, lvl, lvl + 0.1);
  p.restore();
  QPainterPath ring;
  ring.addEllipse(QPointF(0, 12), 24, 7);
  p.fillPath(ring, lv(lvl + 0.14));
  // Helmet with the country's letters across the brow.
  QPainterPath helmet;
  helmet.addEllipse(QPointF(0, -16), 27, 30);
  domed(p, helmet, lvl + 0.08, lvl + 0.28);
  QPainterPath opening;
  opening.addEllipse(QPointF(0, -10), 17, 20);
  p.fillPath(opening, lv(lvl + 0.02));
  centredText(p, QStringLiteral("СССР"), sans(true), 9, {0, -33}, lv(lvl + 0.32));
  // Face: smiling, eyes, nose.
  QPainterPath faceShape;
  faceShape.addEllipse(QPointF(0, -8), 13.5, 17);
  domed(p, faceShape, lvl + 0.06, lvl + 0.22);
  for (int sgn = -1; sgn <= 1; sgn += 2) {
    p.setBrush(lv(lvl + 0.1));
    p.drawEllipse(QPointF(sgn * 5.2, -13), 2.4, 1.4);
    rod(p, {sgn * 8.0, -17.5}, {sgn * 2.5, -17}, 1.2, lvl + 0.22);
  }
  p.setBrush(Qt::NoBrush);
  rod(p, {0, -13}, {0, -5}, 2.2, lvl + 0.26);
  QPainterPath smile;
  smile.moveTo(-6, 0);
  smile.quadTo(0, 5, 6, 0);
  p.strokePath(smile, QPen(lv(lvl + 0.1), 1.5, Qt::SolidLine, Qt::RoundCap));
  // Facsimile signature across the suit.
  QPainterPath sig;
  sig.moveTo(-30, 40);
  sig.cubicTo(-26, 28, -20, 30, -22, 42);
  sig.cubicTo(-18, 34, -14, 34, -12, 42);
  sig.cubicTo(-8, 32, -4, 40, 0, 38);
  sig.cubicTo(6, 34, 6, 44, 10, 40);
  sig.cubicTo(14, 34, 18, 40, 22, 37);
  sig.cubicTo(26, 34, 30, 38, 34, 36);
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
  {
    Face f(s.work(d));
    tenRoubleReverse(f, QStringLiteral("2005"));
    Finish fin;
    fin.seed = 41;
    s.placeCoin(f.render(fin), {124, 124}, sh);
  }
  {
    Face f(s.work(d));
    flameCoin(f);
    Finish fin;
    fin.seed = 42;
    s.placeCoin(f.render(fin), {375, 124}, sh);
  }
  return s.result(2.2, 3);
}

QImage topic04() {
  Scene s(366, 207, 3);
  whiteGround(s, 14);
  const double d = 176;
  {
    Face f(s.work(d));
    tenRoubleReverse(f, QStringLiteral("2000"));
    Finish fin;
    fin.seed = 51;
    s.placeCoin(f.render(fin), {95, 103}, whiteShadow());
  }
  {
    Face f(s.work(d));
    soldierCoin(f);
    Finish fin;
    fin.seed = 52;
    s.placeCoin(f.render(fin), {273, 103}, whiteShadow());
  }
  return s.result(1.6, 4, 1.1);
}

QImage topic05() {
  Scene s(500, 250, 3);
  whiteGround(s, 15);
  const double d = 232;
  {
    Face f(s.work(d));
    cosmonautCoin(f);
    Finish fin;
    fin.seed = 61;
    s.placeCoin(f.render(fin), {124, 124}, whiteShadow());
  }
  {
    Face f(s.work(d));
    tenRoubleReverse(f, QStringLiteral("2001"));
    Finish fin;
    fin.seed = 62;
    s.placeCoin(f.render(fin), {375, 124}, whiteShadow());
  }
  return s.result(1.8, 5);
}

}  // namespace draw
