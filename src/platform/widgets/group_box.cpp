#include "platform/widgets/group_box.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace platform {
namespace {

// Qt's raster engine hands the fill of an image drawn over 96 rows or more to its thread pool and
// waits for it. A group box's frame is such a fill, and starting and waking those threads costs far
// more than the fill: the frame is drawn in bands of fewer rows instead, to the same pixels.
class BandedFrameStyle : public QProxyStyle {
 public:
  static constexpr int kBand = 64;

  explicit BandedFrameStyle(QStyle* base) : QProxyStyle(base) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element != PE_FrameGroupBox || option->rect.height() <= kBand) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    const QRect frame = option->rect;
    for (int top = frame.top(); top <= frame.bottom(); top += kBand) {
      painter->save();
      painter->setClipRect(QRect(frame.left(), top, frame.width(), kBand), Qt::IntersectClip);
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      painter->restore();
    }
  }
};

// One for all group boxes, over a style of the application's own kind; none when the application's
// style cannot be made again by name.
QStyle* GroupBoxStyle() {
  static QPointer<QStyle> style;
  if (style.isNull() && qApp != nullptr) {
    if (QStyle* base = QStyleFactory::create(QApplication::style()->name())) {
      style = new BandedFrameStyle(base);
      style->setParent(qApp);
    }
  }
  return style.data();
}

}  // namespace

GroupBox::GroupBox() {
  UseLateWidget();  // the mini calendar's frame waits until it is first shown
}

QWidget* GroupBox::MakeWidget() {
  auto* box = new QGroupBox();
  if (QStyle* style = GroupBoxStyle()) box->setStyle(style);
  box->setFont(Font());
  box->setTitle(text::CaptionText(caption_));
  return box;
}

void GroupBox::ApplyDesign(const GroupBoxDesign& d) {
  if (d.caption) SetCaption(*d.caption);
  ApplyFontDesign(d);
}

void GroupBox::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (auto* box = static_cast<QGroupBox*>(Widget())) box->setTitle(text::CaptionText(caption));
}

void GroupBox::FontChanged() {
  if (QWidget* box = Widget()) box->setFont(Font());
}

}  // namespace platform
