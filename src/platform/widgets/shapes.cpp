/*
 * Draws ovals, rectangles, rounded rectangles and lines as controls that share a painting layer.
 * Setters store a value and ask for a repaint; PaintView() later reads the stored values, and for
 * the filled shapes passes on to each one's PaintShape(). A line keeps its second point as an
 * offset from Left and Top, and derives its widget's rectangle from both points and its border
 * width.
 */
#include "platform/widgets/shapes.h"

#include <QPainter>
#include <cmath>

#include "platform/widgets/text_support.h"

namespace platform {

Shape::Shape() {
  UsePaintingLayer();
}

void Shape::PaintView(QPainter& painter) {
  PaintShape(painter);
}

void Shape::SetFillColor(Color color) {
  fillColor_ = color;
  Repaint();
}

void Shape::SetBorderColor(Color color) {
  borderColor_ = color;
  Repaint();
}

void Shape::SetBorderWidth(double width) {
  borderWidth_ = width;
  Repaint();
}

namespace {

// The rectangle on which a border of that width is centred so that it lies inside the control.
QRectF InsetFor(const QRect& rect, double border) {
  // Qt centres a stroke on its outline: with a border of 4, a 100 by 50 rectangle becomes 96 by 46
  // starting at (2, 2), and the stroke fills the outer 4 pixels exactly.
  double half = border / 2;
  return QRectF(rect).adjusted(half, half, -half, -half);
}

QPen BorderPen(Color color, double width) {
  // A QPen of width 0 would still draw a one-pixel line, so no border needs NoPen.
  if (width <= 0) return Qt::NoPen;
  QPen pen(text::ToQColor(color), width);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

}  // namespace

void Oval::PaintShape(QPainter& painter) const {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(text::ToQColor(FillColor()));
  painter.setPen(BorderPen(BorderColor(), BorderWidth()));
  // A negative width counts as 0 here; otherwise the inset would push the oval outside the
  // control.
  painter.drawEllipse(InsetFor(ViewRect(), std::max(BorderWidth(), 0.0)));
}

void Rectangle::ApplyDesign(const RectangleDesign& d) {
  ApplyShapeDesign(d);
  if (d.topLeftColor) SetTopLeftColor(*d.topLeftColor);
  if (d.bottomRightColor) SetBottomRightColor(*d.bottomRightColor);
}

void Rectangle::SetTopLeftColor(Color color) {
  topLeftColor_ = color;
  Repaint();
}

void Rectangle::SetBottomRightColor(Color color) {
  bottomRightColor_ = color;
  Repaint();
}

void Rectangle::PaintShape(QPainter& painter) const {
  QRect all = ViewRect();
  painter.fillRect(all, text::ToQColor(FillColor()));
  // Edges are whole pixels: a width of 0.4 draws none, 1.5 draws 2.
  int w = static_cast<int>(std::lround(BorderWidth()));
  if (w <= 0) return;
  QColor bottomRight = text::ToQColor(BottomRightColor());
  QColor topLeft = text::ToQColor(TopLeftColor());
  // QRect::bottom() is the last row inside, hence the + 1: at height 20 and w = 2 the strip covers
  // rows 18 and 19.
  painter.fillRect(QRect(all.left(), all.bottom() - w + 1, all.width(), w), bottomRight);
  painter.fillRect(QRect(all.right() - w + 1, all.top(), w, all.height()), bottomRight);
  // The top and left strips stop w short, which leaves the top right and bottom left corners to
  // the bottom right colour.
  painter.fillRect(QRect(all.left(), all.top(), all.width() - w, w), topLeft);
  painter.fillRect(QRect(all.left(), all.top(), w, all.height() - w), topLeft);
}

void RoundRectangle::ApplyDesign(const RoundRectangleDesign& d) {
  ApplyShapeDesign(d);
  if (d.ovalWidth) SetOvalWidth(*d.ovalWidth);
  if (d.ovalHeight) SetOvalHeight(*d.ovalHeight);
}

void RoundRectangle::SetOvalWidth(int width) {
  ovalWidth_ = width;
  Repaint();
}

void RoundRectangle::SetOvalHeight(int height) {
  ovalHeight_ = height;
  Repaint();
}

void RoundRectangle::PaintShape(QPainter& painter) const {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(text::ToQColor(FillColor()));
  painter.setPen(BorderPen(BorderColor(), BorderWidth()));
  // The oval sizes are whole diameters and Qt takes radii, so 16 gives a corner radius of 8.
  painter.drawRoundedRect(InsetFor(ViewRect(), std::max(BorderWidth(), 0.0)), ovalWidth_ / 2.0,
                          ovalHeight_ / 2.0);
}

// ---------------------------------------------------------------------------------------------
// Line

Line::Line() {
  UsePaintingLayer();
}

void Line::PaintView(QPainter& painter) {
  if (borderWidth_ <= 0) return;
  painter.setPen(QPen(text::ToQColor(lineColor_), borderWidth_, Qt::SolidLine, Qt::SquareCap));
  // The points are in window coordinates but the painter starts at the widget's corner: with
  // border 1, a first point of (10, 10) on a line running right is drawn at (1, 1).
  const QPoint origin = WidgetRect().topLeft();
  painter.drawLine(QPoint(X1(), Y1()) - origin, QPoint(X2(), Y2()) - origin);
}

void Line::ApplyDesign(const LineDesign& d) {
  if (d.x1) SetX1(*d.x1);
  if (d.y1) SetY1(*d.y1);
  if (d.x2) SetX2(*d.x2);
  if (d.y2) SetY2(*d.y2);
  if (d.lineColor) SetLineColor(*d.lineColor);
  if (d.borderWidth) SetBorderWidth(*d.borderWidth);
}

void Line::SetX1(int x) {
  // Must come before SetLeft(), because X2() is computed from Left(). Moving X1 from 10 to 15 with
  // X2 at 30 makes dx_ 15, and the second point stays put.
  dx_ = X2() - x;
  SetLeft(x);
  UpdateGeometry();
}

void Line::SetY1(int y) {
  dy_ = Y2() - y;
  SetTop(y);
  UpdateGeometry();
}

void Line::SetX2(int x) {
  dx_ = x - X1();
  UpdateGeometry();
}

void Line::SetY2(int y) {
  dy_ = y - Y1();
  UpdateGeometry();
}

void Line::SetLineColor(Color color) {
  lineColor_ = color;
  Repaint();
}

void Line::SetBorderWidth(double width) {
  borderWidth_ = width;
  // The width also sets the margin, so the widget's rectangle changes along with the look.
  UpdateGeometry();
  Repaint();
}

int Line::Margin() const {
  // The corner of a square cap on a slanted line reaches about 0.71 widths from the end point, so
  // a full width rounded up holds it.
  return std::max(1, static_cast<int>(std::ceil(borderWidth_)));
}

QRect Line::WidgetRect() const {
  int m = Margin();
  // Either point may lie further left or higher, hence normalized(). A level line from (10, 10) to
  // (30, 10) gives a box 21 by 1, and 23 by 3 with a margin of 1.
  QRect box = QRect(QPoint(X1(), Y1()), QPoint(X2(), Y2())).normalized();
  return box.adjusted(-m, -m, m, m);
}

}  // namespace platform
