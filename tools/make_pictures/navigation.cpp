// The small buttons: month arrows and the today control with their hover forms, the mini calendar's arrows
// and close box, and the calendar button beside the date field. A hover form lights the button up in the
// today colour, so the pointer's target is plain.
#include <QLinearGradient>

#include "art.h"

namespace make_pictures {
namespace {

enum class Look { Normal, Hover };

QLinearGradient Vertical(qreal top, qreal bottom, QRgb from, QRgb to) {
  QLinearGradient g(QPointF(0, top), QPointF(0, bottom));
  g.setColorAt(0, Hex(from));
  g.setColorAt(1, Hex(to));
  return g;
}

// A round button face; the hover face glows in the today colour.
void Face(QPainter& p, QPointF centre, qreal radius, Look look) {
  const qreal top = centre.y() - radius;
  const qreal bottom = centre.y() + radius;
  const bool hover = look == Look::Hover;
  p.setPen(QPen(Hex(hover ? 0xA66F08 : 0x66704E), 1.0));
  p.setBrush(hover ? Vertical(top, bottom, 0xFFDE7A, 0xF0A21C) : Vertical(top, bottom, 0xFFFFFB, 0xE3E7D6));
  p.drawEllipse(centre, radius, radius);
}

// A rounded triangle pointing left (-1) or right (+1).
void Triangle(QPainter& p, QPointF centre, int direction, qreal width, qreal height, QRgb ink) {
  const qreal tip = centre.x() + direction * width * 0.55;
  const qreal back = centre.x() - direction * width * 0.45;
  QPolygonF points{QPointF(tip, centre.y()), QPointF(back, centre.y() - height / 2),
                   QPointF(back, centre.y() + height / 2)};
  p.setPen(QPen(Hex(ink), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Hex(ink));
  p.drawPolygon(points);
}

template <typename Paint>
Art Draw(const char* file, int width, int height, Paint paint) {
  QImage image = NewImage(width, height);
  QPainter p(&image);
  Smooth(p);
  paint(p);
  p.end();
  return {file, image};
}

// The month grid's arrows sit on its sage frame: a light round face carries them.
Art MonthArrow(const char* file, int width, int direction, Look look) {
  return Draw(file, width, 14, [=](QPainter& p) {
    const QPointF centre(width / 2.0, 7);
    Face(p, centre, 5.4, look);
    Triangle(p, centre + QPointF(0.4 * direction, 0), direction, 4.4, 5.6, colour::kInk);
  });
}

Art Today(const char* file, Look look) {
  return Draw(file, 14, 14, [=](QPainter& p) {
    const QPointF centre(7, 7);
    Face(p, centre, 5.4, look);
    p.setPen(QPen(Hex(look == Look::Hover ? colour::kInk : 0xA66F08), 0.9));
    p.setBrush(Hex(look == Look::Hover ? 0xFFFFFF : colour::kToday));
    p.drawEllipse(centre, 2.4, 2.4);
  });
}

// The mini calendar's arrows sit on its light header bar: bare triangles, lit by a round face on hover.
Art MiniArrow(const char* file, int width, int direction, Look look) {
  return Draw(file, width, 14, [=](QPainter& p) {
    const QPointF centre(width / 2.0, 7);
    if (look == Look::Hover) Face(p, centre, 5.6, look);
    Triangle(p, centre + QPointF(0.4 * direction, 0), direction, 4.8, 6.4,
             look == Look::Hover ? colour::kInk : 0x5C624A);
  });
}

Art Close() {
  return Draw("close.png", 16, 14, [](QPainter& p) {
    const QPointF c(8, 7);
    p.setPen(QPen(Hex(0x9A3A38), 1.0));
    p.setBrush(Vertical(1.4, 12.6, 0xF2A3A0, 0xD65E5B));
    p.drawEllipse(c, 5.6, 5.6);
    p.setPen(QPen(Hex(0xFFFFFF), 1.5, Qt::SolidLine, Qt::RoundCap));
    const qreal a = 2.3;
    p.drawLine(c + QPointF(-a, -a), c + QPointF(a, a));
    p.drawLine(c + QPointF(-a, a), c + QPointF(a, -a));
  });
}

// A small calendar page: rings on top, a coloured header and a few day squares, one of them marked.
Art CalendarPage() {
  return Draw("calendar.png", 24, 24, [](QPainter& p) {
    const QRectF page(3.5, 4.5, 17, 16.5);
    p.setPen(QPen(Hex(0x5E6848), 1.0));
    p.setBrush(Vertical(page.top(), page.bottom(), 0xFFFFFF, 0xEEF1E4));
    p.drawRoundedRect(page, 2.6, 2.6);
    QPainterPath header;
    header.addRoundedRect(page, 2.6, 2.6);
    p.save();
    p.setClipPath(header);
    p.fillRect(QRectF(page.left(), page.top(), page.width(), 4.5), Vertical(4.5, 9, 0xF98DA6, 0xE9577A));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(page, 2.6, 2.6);
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 4; ++col) {
        const bool marked = row == 1 && col == 2;
        p.setBrush(Hex(marked ? colour::kToday : 0xA4AC90));
        p.drawRoundedRect(QRectF(5.6 + 3.6 * col, 10.8 + 3.2 * row, 2.4, 2.2), 0.5, 0.5);
      }
    }
    p.setPen(QPen(Hex(colour::kInk), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8.5, 2.6), QPointF(8.5, 6.4));
    p.drawLine(QPointF(15.5, 2.6), QPointF(15.5, 6.4));
  });
}

}  // namespace

std::vector<Art> NavigationPictures() {
  return {MonthArrow("mesant.png", 12, -1, Look::Normal),
          MonthArrow("mesantn.png", 12, -1, Look::Hover),
          MonthArrow("mesprox.png", 14, +1, Look::Normal),
          MonthArrow("mesproxn.png", 14, +1, Look::Hover),
          Today("hoy.png", Look::Normal),
          Today("hoyn.png", Look::Hover),
          MiniArrow("mesantp.png", 12, -1, Look::Normal),
          MiniArrow("mesantpn.png", 12, -1, Look::Hover),
          MiniArrow("mesproxp.png", 14, +1, Look::Normal),
          MiniArrow("mesproxpn.png", 14, +1, Look::Hover),
          Close(),
          CalendarPage()};
}

}  // namespace make_pictures
