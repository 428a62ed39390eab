#pragma once

#include <optional>
#include <string>

#include "platform/core/color.h"
#include "platform/widgets/control.h"
#include "platform/widgets/text_support.h"

namespace platform {

struct StaticTextDesign {
  ControlDesign control;
  std::optional<std::string> text, textFont;
  std::optional<double> textSize;
  std::optional<Color> textColor;
  std::optional<bool> bold, italic, underline, multiline;
  std::optional<int> textAlign;  // 0 left, 1 centre, 2 right
};

// A label. CR breaks lines; a single-line text does not wrap and is clipped. Offers the pointer events.
class StaticText : public Control, public FontProperties {
 public:
  StaticText();
  void ApplyDesign(const StaticTextDesign& design);

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  Color TextColor() const { return textColor_; }
  void SetTextColor(Color color);
  int TextAlign() const { return textAlign_; }
  void SetTextAlign(int align);
  bool Multiline() const { return multiline_; }
  void SetMultiline(bool multiline);
  // The flags with which the text is drawn into the control's rectangle (QPainter::drawText).
  int DrawFlags() const;

 protected:
  void FontChanged() override;
  void PaintView(QPainter& painter) override;

 private:
  std::string text_;
  Color textColor_{};
  int textAlign_ = 0;
  bool multiline_ = false;
};

}  // namespace platform
