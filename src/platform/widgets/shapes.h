#pragma once

#include <optional>

#include "platform/core/color.h"
#include "platform/widgets/control.h"

class QPainter;

namespace platform {

struct OvalDesign {
  ControlDesign control;
  std::optional<Color> fillColor, borderColor;
  std::optional<double> borderWidth;
};

struct RectangleDesign {
  ControlDesign control;
  std::optional<Color> fillColor, borderColor, topLeftColor, bottomRightColor;
  std::optional<double> borderWidth;
};

struct RoundRectangleDesign {
  ControlDesign control;
  std::optional<Color> fillColor, borderColor;
  std::optional<double> borderWidth;
  std::optional<int> ovalWidth, ovalHeight;
};

struct LineDesign {
  ControlDesign control;
  std::optional<int> x1, y1, x2, y2;
  std::optional<Color> lineColor;
  std::optional<double> borderWidth;
};

// The common part of the filled shapes: a fill and a border drawn inside the control's rectangle.
class Shape : public Control {
 public:
  Color FillColor() const { return fillColor_; }
  void SetFillColor(Color color);
  Color BorderColor() const { return borderColor_; }
  void SetBorderColor(Color color);
  double BorderWidth() const { return borderWidth_; }  // 0: no border
  void SetBorderWidth(double width);

 protected:
  Shape();
  template <class D>
  void ApplyShapeDesign(const D& d) {
    if (d.fillColor) SetFillColor(*d.fillColor);
    if (d.borderColor) SetBorderColor(*d.borderColor);
    if (d.borderWidth) SetBorderWidth(*d.borderWidth);
  }
  virtual void PaintShape(QPainter& painter) const = 0;
  void PaintView(QPainter& painter) override;

 private:
  Color fillColor_ = Color::FromRgb(0xFFFFFF);
  Color borderColor_{};
  double borderWidth_ = 1;
};

class Oval : public Shape {
 public:
  void ApplyDesign(const OvalDesign& design) { ApplyShapeDesign(design); }

 protected:
  void PaintShape(QPainter& painter) const override;
};

// When TopLeftColor or BottomRightColor is set, the top and left edges take the first and the bottom
// and right edges the second; an edge whose colour was never set takes BorderColor.
class Rectangle : public Shape {
 public:
  void ApplyDesign(const RectangleDesign& design);

  Color TopLeftColor() const { return topLeftColor_.value_or(BorderColor()); }
  void SetTopLeftColor(Color color);
  Color BottomRightColor() const { return bottomRightColor_.value_or(BorderColor()); }
  void SetBottomRightColor(Color color);

 protected:
  void PaintShape(QPainter& painter) const override;

 private:
  std::optional<Color> topLeftColor_, bottomRightColor_;
};

class RoundRectangle : public Shape {
 public:
  void ApplyDesign(const RoundRectangleDesign& design);

  int OvalWidth() const { return ovalWidth_; }  // the corner ellipse
  void SetOvalWidth(int width);
  int OvalHeight() const { return ovalHeight_; }
  void SetOvalHeight(int height);

 protected:
  void PaintShape(QPainter& painter) const override;

 private:
  int ovalWidth_ = 16, ovalHeight_ = 16;
};

// A line between two points in window coordinates; Left and Top follow the first point. A line of
// Width or Height 0 is drawn: its widget is wider than the line by the border width on each side.
class Line : public Control {
 public:
  Line();
  void ApplyDesign(const LineDesign& design);

  int X1() const { return Left(); }
  int Y1() const { return Top(); }
  int X2() const { return Left() + dx_; }
  int Y2() const { return Top() + dy_; }
  void SetX1(int x);
  void SetY1(int y);
  void SetX2(int x);
  void SetY2(int y);
  Color LineColor() const { return lineColor_; }
  void SetLineColor(Color color);
  void SetBorderWidth(double width);

 protected:
  QRect WidgetRect() const override;
  void PaintView(QPainter& painter) override;

 private:
  int Margin() const;

  int dx_ = 0, dy_ = 0;  // the second point from the first: moving the line moves both
  Color lineColor_{};
  double borderWidth_ = 1;
};

}  // namespace platform
