/*
 * Draws a label by hand: the setters store a value and ask for a repaint, and PaintView takes
 * colour, font, flags and text from the stored state at each paint, so nothing has to be kept in
 * step between paints.
 */
#include "platform/widgets/static_text.h"

#include <QPainter>

namespace platform {

StaticText::StaticText() {
  UsePaintingLayer();
}

void StaticText::PaintView(QPainter& painter) {
  if (!Enabled()) painter.setOpacity(0.45);  // the stored colour stays as set
  painter.setPen(text::ToQColor(textColor_));
  painter.setFont(Font());
  painter.drawText(ViewRect(), DrawFlags(), text::ToDisplay(text_));
}

int StaticText::DrawFlags() const {
  // Values other than 1 and 2 fall through to left, which lets SetTextAlign store its argument
  // unchecked.
  const Qt::Alignment align = textAlign_ == 1   ? Qt::AlignHCenter
                              : textAlign_ == 2 ? Qt::AlignRight
                                                : Qt::AlignLeft;
  return static_cast<int>(align | Qt::AlignTop) | (multiline_ ? Qt::TextWordWrap : Qt::TextSingleLine);
}

void StaticText::ApplyDesign(const StaticTextDesign& d) {
  // Fields absent from the design leave the current value alone.
  if (d.text) SetText(*d.text);
  ApplyFontDesign(d);
  if (d.textColor) SetTextColor(*d.textColor);
  if (d.multiline) SetMultiline(*d.multiline);
  if (d.textAlign) SetTextAlign(*d.textAlign);
}

void StaticText::SetText(const std::string& text) {
  text_ = text;
  Repaint();
}

void StaticText::SetTextColor(Color color) {
  textColor_ = color;
  Repaint();
}

void StaticText::SetTextAlign(int align) {
  textAlign_ = align;
  Repaint();
}

void StaticText::SetMultiline(bool multiline) {
  multiline_ = multiline;
  Repaint();
}

void StaticText::FontChanged() {
  Repaint();
}

}  // namespace platform
