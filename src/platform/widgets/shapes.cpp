#include "platform/widgets/shapes.h"

#include <QPainter>
#include <QWidget>
#include <cmath>

#include "platform/widgets/text_support.h"

namespace platform {

class Shape::View : public QWidget {
 public:
  explicit View(Shape& owner) : owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    owner_.PaintShape(painter);
  }

 private:
  Shape& owner_;
};

Shape::Shape() {
  AttachWidget(new View(*this));
}

void Shape::SetFillColor(Color color) {
  fillColor_ = color;
  Widget()->update();
}

void Shape::SetBorderColor(Color color) {
  borderColor_ = color;
  Widget()->update();
}

void Shape::SetBorderWidth(double width) {
  borderWidth_ = width;
  Widget()->update();
}

namespace {

// The rectangle on which a border of that width is centred so that it lies inside the control.
QRectF InsetFor(const QWidget& widget, double border) {
  double half = border / 2;
  return QRectF(widget.rect()).adjusted(half, half, -half, -half);
}

QPen BorderPen(Color color, double width) {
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
  painter.drawEllipse(InsetFor(*Widget(), std::max(BorderWidth(), 0.0)));
}

void Rectangle::ApplyDesign(const RectangleDesign& d) {
  ApplyShapeDesign(d);
  if (d.topLeftColor) SetTopLeftColor(*d.topLeftColor);
  if (d.bottomRightColor) SetBottomRightColor(*d.bottomRightColor);
}

void Rectangle::SetTopLeftColor(Color color) {
  topLeftColor_ = color;
  Widget()->update();
}

void Rectangle::SetBottomRightColor(Color color) {
  bottomRightColor_ = color;
  Widget()->update();
}

void Rectangle::PaintShape(QPainter& painter) const {
  QRect all = Widget()->rect();
  painter.fillRect(all, text::ToQColor(FillColor()));
  int w = static_cast<int>(std::lround(BorderWidth()));
  if (w <= 0) return;
  QColor bottomRight = text::ToQColor(BottomRightColor());
  QColor topLeft = text::ToQColor(TopLeftColor());
  painter.fillRect(QRect(all.left(), all.bottom() - w + 1, all.width(), w), bottomRight);
  painter.fillRect(QRect(all.right() - w + 1, all.top(), w, all.height()), bottomRight);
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
  Widget()->update();
}

void RoundRectangle::SetOvalHeight(int height) {
  ovalHeight_ = height;
  Widget()->update();
}

void RoundRectangle::PaintShape(QPainter& painter) const {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(text::ToQColor(FillColor()));
  painter.setPen(BorderPen(BorderColor(), BorderWidth()));
  painter.drawRoundedRect(InsetFor(*Widget(), std::max(BorderWidth(), 0.0)), ovalWidth_ / 2.0,
                          ovalHeight_ / 2.0);
}

// ---------------------------------------------------------------------------------------------
// Line

class Line::View : public QWidget {
 public:
  explicit View(Line& owner) : owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    if (owner_.borderWidth_ <= 0) return;
    QPainter painter(this);
    painter.setPen(
        QPen(text::ToQColor(owner_.lineColor_), owner_.borderWidth_, Qt::SolidLine, Qt::SquareCap));
    QPoint origin(x(), y());
    painter.drawLine(QPoint(owner_.X1(), owner_.Y1()) - origin, QPoint(owner_.X2(), owner_.Y2()) - origin);
  }

 private:
  Line& owner_;
};

Line::Line() {
  AttachWidget(new View(*this));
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
  Widget()->update();
}

void Line::SetBorderWidth(double width) {
  borderWidth_ = width;
  UpdateGeometry();
  Widget()->update();
}

int Line::Margin() const {
  return std::max(1, static_cast<int>(std::ceil(borderWidth_)));
}

QRect Line::WidgetRect() const {
  int m = Margin();
  QRect box = QRect(QPoint(X1(), Y1()), QPoint(X2(), Y2())).normalized();
  return box.adjusted(-m, -m, m, m);
}

}  // namespace platform
