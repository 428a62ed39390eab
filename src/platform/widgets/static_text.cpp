#include "platform/widgets/static_text.h"

#include <QPainter>
#include <QWidget>

namespace platform {

class StaticText::View : public QWidget {
 public:
  explicit View(StaticText& owner) : owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (!isEnabled()) painter.setOpacity(0.45);  // the stored colour stays as set
    painter.setPen(text::ToQColor(owner_.textColor_));
    painter.setFont(owner_.Font());
    Qt::Alignment align = owner_.textAlign_ == 1   ? Qt::AlignHCenter
                          : owner_.textAlign_ == 2 ? Qt::AlignRight
                                                   : Qt::AlignLeft;
    int flags = static_cast<int>(align | Qt::AlignTop);
    flags |= owner_.multiline_ ? Qt::TextWordWrap : Qt::TextSingleLine;
    painter.drawText(rect(), flags, text::ToDisplay(owner_.text_));
  }

 private:
  StaticText& owner_;
};

StaticText::StaticText() {
  AttachWidget(new View(*this));
}

void StaticText::ApplyDesign(const StaticTextDesign& d) {
  if (d.text) SetText(*d.text);
  ApplyFontDesign(d);
  if (d.textColor) SetTextColor(*d.textColor);
  if (d.multiline) SetMultiline(*d.multiline);
  if (d.textAlign) SetTextAlign(*d.textAlign);
}

void StaticText::SetText(const std::string& text) {
  text_ = text;
  Widget()->update();
}

void StaticText::SetTextColor(Color color) {
  textColor_ = color;
  Widget()->update();
}

void StaticText::SetTextAlign(int align) {
  textAlign_ = align;
  Widget()->update();
}

void StaticText::SetMultiline(bool multiline) {
  multiline_ = multiline;
  Widget()->update();
}

void StaticText::FontChanged() {
  Widget()->update();
}

}  // namespace platform
