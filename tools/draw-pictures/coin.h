// Struck-metal coins: a face is designed as a height map plus colour layers in
// a unit space (centre 0,0, radius 100) and then lit like a studio photograph.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <cmath>
#include <cstdint>
#include <memory>

namespace draw {

namespace metal {
inline const QColor silver(192, 194, 198);
inline const QColor nickel(184, 186, 190);
inline const QColor brass(204, 170, 98);
inline const QColor paleBrass(210, 178, 108);
inline const QColor copper(132, 82, 54);
inline const QColor gold(238, 186, 78);
}  // namespace metal

struct Finish {
  double depth = 1.0;       // relief height
  double soften = 0.6;      // rounding of relief edges, in units of the radius/100
  double shine = 1.0;       // strength of reflections
  double wear = 0.0;        // 0 new .. 1 worn flat, with patina in recesses
  double fieldLevel = 0.3;  // height of the field, for mirror fields
  bool proof = false;       // mirror field, frosted relief
  int reeds = -1;           // ribs on the edge; -1 picks from the size, 0 none
  int scratches = 14;       // hairlines from circulation
  uint32_t seed = 1;
  // Where the coin lies under the camera, -1 .. 1 across the picture: moves the reflections.
  double viewX = 0, viewY = 0;
};

class Face {
 public:
  // `rotation` turns the design (not the light), as a coin lies at random on the table.
  explicit Face(int diameter, double rotation = 0);
  ~Face();
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;

  int diameter() const { return d_; }
  // Grey level is height; starts at 0 everywhere.
  QPainter& relief();
  // Metal colour under the light; starts silver.
  QPainter& colour();
  // Matte colour printed over the metal; starts transparent.
  QPainter& print();
  // Replaces the round outline, for worn or clipped flans.
  void setOutline(const QPainterPath& path);

  QImage render(const Finish& f);

 private:
  QPainter& open(std::unique_ptr<QPainter>& p, QImage& img);
  int d_;
  double rot_;
  QImage relief_, colour_, print_, outline_;
  std::unique_ptr<QPainter> pr_, pc_, pp_;
};

// A grey brush of the given height.
QBrush lv(double h);
QColor lvc(double h);

QFont face(const char* family, bool bold = false);
inline QFont sans(bool bold = true) { return face("Liberation Sans", bold); }
inline QFont serif(bool bold = true) { return face("Liberation Serif", bold); }
inline QFont dejavu(bool bold = true) { return face("DejaVu Sans", bold); }
inline QFont dejavuSerif(bool bold = true) { return face("DejaVu Serif", bold); }

// Outline of a text at `size` units, baseline at y = 0, starting at x = 0.
QPainterPath textPath(const QString& s, const QFont& f, double size);
double textWidth(const QString& s, const QFont& f, double size);
// Text centred on `at` (the middle of its baseline), optionally squeezed to `maxWidth`.
void centredText(QPainter& p, const QString& s, const QFont& f, double size, QPointF at, const QBrush& b,
                 double maxWidth = 0);
// Text set on a circle around the origin. On top the letters stand outward with their baseline on
// `radius`; at the bottom they stand inward with their baseline on `radius`. `centreDeg` is the angle
// of the text's middle (screen angle, clockwise from the right: -90 top, 90 bottom).
void arcText(QPainter& p, const QString& s, const QFont& f, double size, double radius, double centreDeg,
             bool top, const QBrush& b, double spacing = 0);
// The angle in degrees a text takes on a circle.
double arcSpan(const QString& s, const QFont& f, double size, double radius, double spacing = 0);

QPainterPath starPath(QPointF c, double outer, double inner, double rotDeg = -90);
QPainterPath circlePath(QPointF c, double r);

// A composition at a larger working scale, reduced at the end for clean edges.
struct Shadow {
  double dx = 0.025, dy = 0.04;  // offsets as fractions of the diameter
  double softness = 0.045;
  double opacity = 0.42;
  double contact = 0.45;         // tight dark shadow where the coin touches the ground
};

class Scene {
 public:
  Scene(int width, int height, int scale);
  ~Scene();
  int width() const { return w_; }
  int height() const { return h_; }
  int scale() const { return s_; }
  // Working-scale pixels of a coin of `diameter` output pixels.
  int work(double diameter) const { return int(std::lround(diameter * s_)); }
  QImage& canvas();
  // Painter in output pixel units.
  QPainter& painter();
  void endPainter();
  // Sets the finish's view for a coin centred at `centre` (output pixels).
  void aim(Finish& f, QPointF centre) const {
    f.viewX = centre.x() / w_ * 2 - 1;
    f.viewY = centre.y() / h_ * 2 - 1;
  }
  void placeCoin(const QImage& coin, QPointF centre, const Shadow& shadow);
  // Reduced to the output size with film grain and, for soft pictures, some blur.
  QImage result(double grain, uint32_t seed, double softFocus = 0);

 private:
  int w_, h_, s_;
  QImage canvas_;
  std::unique_ptr<QPainter> painter_;
};

}  // namespace draw
