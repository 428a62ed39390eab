// The window backdrops, the mini calendar's frame and the product icon.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "art.h"

namespace make_pictures {
namespace {

QLinearGradient Vertical(qreal top, qreal bottom, QRgb from, QRgb to) {
  QLinearGradient g(QPointF(0, top), QPointF(0, bottom));
  g.setColorAt(0, Hex(from));
  g.setColorAt(1, Hex(to));
  return g;
}

// A pale sage gradient with two broad, faint light waves: some depth, and text stays easy to read on it.
QImage Backdrop(int width, int height) {
  QImage image = NewImage(width, height);
  QPainter p(&image);
  Smooth(p);
  p.fillRect(image.rect(), Vertical(0, height, 0xF7F7EF, 0xE2E8D3));
  p.setPen(Qt::NoPen);
  for (int wave = 0; wave < 2; ++wave) {
    const qreal base = height * (0.55 + 0.22 * wave);
    const qreal swing = height * 0.10;
    QPainterPath band;
    band.moveTo(0, height);
    for (int x = 0; x <= width; x += 6) {
      band.lineTo(x, base - swing * std::sin((x / qreal(width)) * M_PI * (1.2 + 0.5 * wave) + wave));
    }
    band.lineTo(width, height);
    band.closeSubpath();
    QLinearGradient light(QPointF(0, base - swing), QPointF(0, height));
    light.setColorAt(0, Hex(0xFFFFFF, 46));
    light.setColorAt(1, Hex(0xFFFFFF, 0));
    p.fillPath(band, light);
  }
  p.end();
  return image.convertToFormat(QImage::Format_RGB32);
}

// The mini calendar's frame: a dark header band behind its light instruction text, then a soft light body
// around the header bar and the white sheet of days that lie over it.
Art MiniCalendarFrame() {
  constexpr int kWidth = 167;
  constexpr int kHeight = 236;
  constexpr qreal kHeaderBottom = 80;  // the middle of the header bar
  QImage image = NewImage(kWidth, kHeight);
  QPainter p(&image);
  Smooth(p);
  QPainterPath panel;
  panel.addRoundedRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1), 9, 9);
  p.fillPath(panel, Vertical(0, kHeight, 0xEEF0E4, 0xD9DEC9));
  p.save();
  p.setClipPath(panel);
  p.fillRect(QRectF(0, 0, kWidth, kHeaderBottom), Vertical(0, kHeaderBottom, 0x5C5F45, 0x45472F));
  p.fillRect(QRectF(0, kHeaderBottom, kWidth, 1), Hex(0x9CA383));
  p.restore();
  p.strokePath(panel, QPen(Hex(0x2F3123), 1.0));
  // Three dots in the calendar's colours close the bottom edge.
  const QRgb dots[] = {colour::kMenses, colour::kFertile, colour::kOvulation};
  for (int i = 0; i < 3; ++i) {
    p.setPen(QPen(Hex(0x7D8466), 0.8));
    p.setBrush(Hex(dots[i]));
    p.drawEllipse(QPointF(kWidth / 2.0 + 11 * (i - 1), 227.5), 2.7, 2.7);
  }
  p.end();
  return {"Picture 6.png", image};
}

QPainterPath Segment(QPointF centre, qreal inner, qreal outer, qreal from, qreal span) {
  QPainterPath path;
  path.arcMoveTo(QRectF(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer), from);
  path.arcTo(QRectF(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer), from, -span);
  path.arcTo(QRectF(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner), from - span, span);
  path.closeSubpath();
  return path;
}

// The product icon: a ring of 28 days in the calendar's colours around a heart, on pure white, which the
// about box draws transparent.
Art ProductIcon() {
  constexpr int kWidth = 133;
  constexpr int kHeight = 130;
  QImage image = NewImage(kWidth, kHeight, Hex(0xFFFFFF));
  QPainter p(&image);
  Smooth(p);
  const QPointF centre(kWidth / 2.0, kHeight / 2.0);
  constexpr int kDays = 28;
  constexpr qreal kStep = 360.0 / kDays;
  for (int day = 0; day < kDays; ++day) {
    QRgb fill = 0xD2EBBF;
    QRgb edge = 0x8FAE76;
    if (day < 5) fill = colour::kMenses, edge = 0xC2446A;
    if (day >= 9 && day <= 15) fill = colour::kFertile, edge = 0xA9AE1C;
    if (day == 13) fill = colour::kOvulation, edge = 0x6C9410;
    const qreal from = 90 - day * kStep - 0.9;
    p.setPen(QPen(Hex(edge), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Hex(fill));
    p.drawPath(Segment(centre, 45, 60, from, kStep - 1.8));
  }
  QPainterPath heart;
  const qreal d = 50;
  const QPointF c = centre + QPointF(0, 5);
  heart.moveTo(c + QPointF(0, -d / 2));
  heart.lineTo(c + QPointF(d / 2, 0));
  heart.lineTo(c + QPointF(0, d / 2));
  heart.lineTo(c + QPointF(-d / 2, 0));
  heart.closeSubpath();
  const qreal r = d / (2 * std::sqrt(2.0));
  heart = heart.united(Circle(c + QPointF(-d / 4, -d / 4), r)).united(Circle(c + QPointF(d / 4, -d / 4), r));
  QLinearGradient red(c + QPointF(-25, -28), c + QPointF(20, 27));
  red.setColorAt(0, Hex(0xF06079));
  red.setColorAt(1, Hex(0xC41E41));
  p.setPen(QPen(Hex(0x8A1530), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(red);
  p.drawPath(heart.simplified());
  p.setPen(Qt::NoPen);
  p.setBrush(Hex(0xFFFFFF, 140));
  p.save();
  p.translate(c + QPointF(-17, -17));
  p.rotate(-40);
  p.drawEllipse(QRectF(-7.5, -4.2, 15, 8.4));
  p.restore();
  p.end();
  return {"cycicon.png", image.convertToFormat(QImage::Format_RGB32)};
}

}  // namespace

std::vector<Art> PanelPictures() {
  return {{"backg1vd1.gif", Backdrop(702, 335)},  // the main window
          {"backg1vd.gif", Backdrop(462, 418)},   // the preferences and help windows
          MiniCalendarFrame(),
          ProductIcon()};
}

}  // namespace make_pictures
