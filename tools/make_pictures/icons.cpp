// The legend and day-cell icons, 24 x 24. A cell puts its icon at its lower left with the day number just to
// the right, so each icon keeps to x 1..22; a thin light halo keeps it readable on every cell colour.
#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <cmath>
#include <vector>

#include "art.h"

namespace make_pictures {
namespace {

constexpr int kSize = 24;

void Halo(QPainter& p, const QPainterPath& shape, qreal width = 2.4) {
  p.strokePath(shape, QPen(Hex(0xFFFFFF, 150), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// A filled shape with a halo, a darker edge and a soft highlight.
void Badge(QPainter& p, const QPainterPath& shape, const QBrush& fill, QRgb edge, bool haloed = true) {
  if (haloed) Halo(p, shape);
  p.fillPath(shape, fill);
  p.strokePath(shape, QPen(Hex(edge), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Highlight(QPainter& p, QRectF where, qreal angle) {
  p.save();
  p.translate(where.center());
  p.rotate(angle);
  p.setPen(Qt::NoPen);
  p.setBrush(Hex(0xFFFFFF, 150));
  p.drawEllipse(QRectF(-where.width() / 2, -where.height() / 2, where.width(), where.height()));
  p.restore();
}

// A line drawing (the sex signs, the forbid bar) turned into a filled outline, so it takes halo and edge.
void Glyph(QPainter& p, const QPainterPath& lines, qreal width, QRgb fill, QRgb edge) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  const QPainterPath shape = stroker.createStroke(lines).simplified();
  Badge(p, shape, Hex(fill), edge);
}

QLinearGradient Shade(QRgb light, QRgb dark) {
  QLinearGradient g(QPointF(5, 3), QPointF(17, 21));
  g.setColorAt(0, Hex(light));
  g.setColorAt(1, Hex(dark));
  return g;
}

Art Draw(const char* file, void (*paint)(QPainter&)) {
  QImage image = NewImage(kSize, kSize);
  QPainter p(&image);
  Smooth(p);
  paint(p);
  p.end();
  return {file, image};
}

// Two lobes on a square turned by 45 degrees: a clean, symmetric heart.
QPainterPath HeartPath(QPointF centre, qreal diagonal) {
  const qreal d = diagonal;
  QPainterPath square;
  square.moveTo(centre + QPointF(0, -d / 2));
  square.lineTo(centre + QPointF(d / 2, 0));
  square.lineTo(centre + QPointF(0, d / 2));
  square.lineTo(centre + QPointF(-d / 2, 0));
  square.closeSubpath();
  const qreal r = d / (2 * std::sqrt(2.0));
  return square.united(Circle(centre + QPointF(-d / 4, -d / 4), r))
      .united(Circle(centre + QPointF(d / 4, -d / 4), r))
      .simplified();
}

void PaintHeart(QPainter& p) {
  Badge(p, HeartPath({12, 12.6}, 15.4), Shade(0xF06079, 0xC41E41), 0x8A1530);
  Highlight(p, QRectF(5.6, 6.4, 4.2, 2.6), -40);
}

void PaintMale(QPainter& p) {
  const QPointF ring(9.6, 14.2);
  const qreal r = 5.3;
  QPainterPath lines = Circle(ring, r);
  const QPointF tip(20.0, 3.8);
  const qreal out = r / std::sqrt(2.0);
  lines.moveTo(ring + QPointF(out, -out));
  lines.lineTo(tip);
  lines.moveTo(tip + QPointF(-5.6, 0));
  lines.lineTo(tip);
  lines.lineTo(tip + QPointF(0, 5.6));
  Glyph(p, lines, 2.5, 0x3B82D0, 0x1D4C86);
}

void PaintFemale(QPainter& p) {
  const QPointF ring(12, 8.6);
  const qreal r = 5.4;
  QPainterPath lines = Circle(ring, r);
  lines.moveTo(12, 8.6 + r);
  lines.lineTo(12, 21.6);
  lines.moveTo(8.2, 18.0);
  lines.lineTo(15.8, 18.0);
  Glyph(p, lines, 2.5, 0xE2579A, 0x9A2A62);
}

void PaintForbid(QPainter& p) {
  const QPointF centre(12, 12);
  p.setPen(Qt::NoPen);
  p.setBrush(Hex(0xFFFFFF, 215));
  p.drawEllipse(centre, 8.4, 8.4);
  QPainterPath lines = Circle(centre, 8.2);
  const qreal bar = 8.2 / std::sqrt(2.0);
  lines.moveTo(centre + QPointF(-bar, -bar));
  lines.lineTo(centre + QPointF(bar, bar));
  Glyph(p, lines, 2.6, 0xD9413A, 0x8C201B);
}

// A drop: a point on top, a round belly below.
void PaintMenses(QPainter& p) {
  QPainterPath drop;
  drop.moveTo(12, 2.2);
  drop.cubicTo(13.8, 5.4, 18.6, 9.6, 18.6, 14.6);
  drop.arcTo(QRectF(5.4, 8.0, 13.2, 13.2), 0, -180);
  drop.cubicTo(5.4, 9.6, 10.2, 5.4, 12, 2.2);
  drop.closeSubpath();
  Badge(p, drop, Shade(0xFF9DB3, 0xE9557A), 0xB23658);
  Highlight(p, QRectF(7.4, 12.2, 2.4, 4.6), 20);
}

// An egg cell: a round cell with its clear outer layer and nucleus, ringed by small follicle cells.
void PaintOvulation(QPainter& p) {
  const QPointF centre(12, 12);
  Halo(p, Circle(centre, 9.6));
  p.setPen(Qt::NoPen);
  p.setBrush(Hex(0xEAF8C0, 200));
  p.drawEllipse(centre, 9.6, 9.6);
  p.setPen(QPen(Hex(0x86AE22), 0.6));
  p.setBrush(Hex(0xC9E86A));
  for (int i = 0; i < 14; ++i) {
    const qreal angle = (i * 360.0 / 14) * M_PI / 180;
    p.drawEllipse(centre + 8.5 * QPointF(std::cos(angle), std::sin(angle)), 1.15, 1.15);
  }
  QRadialGradient fill(centre + QPointF(-2, -2), 8.5);
  fill.setColorAt(0, Hex(0xE2F79B));
  fill.setColorAt(0.7, Hex(colour::kOvulation));
  fill.setColorAt(1, Hex(0x9CC81A));
  Badge(p, Circle(centre, 7.2), fill, 0x587F0C);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Hex(0xFFFFFF, 170), 1.0));
  p.drawEllipse(centre, 5.4, 5.4);
  p.setPen(QPen(Hex(0x587F0C), 0.9));
  p.setBrush(Hex(0x7FA817));
  p.drawEllipse(QPointF(13.2, 11.0), 2.2, 2.2);
  Highlight(p, QRectF(7.8, 8.2, 2.6, 1.6), -40);
}

// A small blossom for the fertile days.
void PaintFertile(QPainter& p) {
  const QPointF centre(12, 12);
  std::vector<QPointF> petals;
  QPainterPath outline;
  for (int i = 0; i < 5; ++i) {
    const qreal angle = (-90 + 72 * i) * M_PI / 180;
    petals.push_back(centre + 5.0 * QPointF(std::cos(angle), std::sin(angle)));
    outline = outline.united(Circle(petals.back(), 4.3));
  }
  Halo(p, outline);
  for (const QPointF& at : petals) {
    QRadialGradient fill(at, 4.4);
    fill.setColorAt(0, Hex(0xF8FB9A));
    fill.setColorAt(1, Hex(colour::kFertile));
    Badge(p, Circle(at, 4.3), fill, 0x8F9412, false);
  }
  p.setPen(QPen(Hex(0xA8720B), 0.9));
  p.setBrush(Hex(colour::kToday));
  p.drawEllipse(centre, 2.9, 2.9);
}

}  // namespace

std::vector<Art> LegendIcons() {
  return {Draw("heart.png", PaintHeart),   Draw("male.png", PaintMale),  Draw("female.png", PaintFemale),
          Draw("forbid.png", PaintForbid), Draw("men.png", PaintMenses), Draw("ovu.png", PaintOvulation),
          Draw("fer.png", PaintFertile)};
}

}  // namespace make_pictures
