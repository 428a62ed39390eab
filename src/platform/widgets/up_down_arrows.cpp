/*
 * Paints two arrow buttons in one widget and turns a mouse press into the owner's Up or Down
 * event. The press picks the half, stores it for painting and passes the event through the owner's
 * Deliver to HandleUp or HandleDown, which by default call the stored handler. The release just
 * draws the button raised again.
 */
#include "platform/widgets/up_down_arrows.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace platform {

// The style's spin-box arrows, one above the other, each on a button face.
class UpDownArrows::View : public QWidget {
 public:
  explicit View(UpDownArrows& owner) : owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    int half = height() / 2;
    DrawHalf(painter, QRect(0, 0, width(), half), QStyle::PE_IndicatorSpinUp, pressed_ == 1);
    // The lower half takes the odd pixel: a height of 15 gives 7 and 8.
    DrawHalf(painter, QRect(0, half, width(), height() - half), QStyle::PE_IndicatorSpinDown, pressed_ == 2);
  }
  void mousePressEvent(QMouseEvent* event) override {
    bool up = event->position().y() < height() / 2.0;
    pressed_ = up ? 1 : 2;
    update();
    owner_.Deliver([this, up] { up ? owner_.HandleUp() : owner_.HandleDown(); });
  }
  void mouseReleaseEvent(QMouseEvent*) override {
    pressed_ = 0;
    update();
  }

 private:
  void DrawHalf(QPainter& painter, QRect area, QStyle::PrimitiveElement arrow, bool down) {
    QStyleOptionButton face;
    face.initFrom(this);
    face.rect = area;
    if (down) face.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &face, &painter, this);
    QStyleOption indicator;
    indicator.initFrom(this);
    // The arrow is inset by one pixel on each side, which leaves the edge of the button face
    // visible.
    indicator.rect = area.adjusted(1, 1, -1, -1);
    style()->drawPrimitive(arrow, &indicator, &painter, this);
  }

  UpDownArrows& owner_;
  int pressed_ = 0;  // 1 upper half, 2 lower half
};

UpDownArrows::UpDownArrows() {
  AttachWidget(new View(*this));
}

void UpDownArrows::ApplyDesign(const UpDownArrowsDesign& d) {
  if (d.acceptFocus) SetAcceptFocus(*d.acceptFocus);
}

void UpDownArrows::SetAcceptFocus(bool value) {
  acceptFocus_ = value;
  // TakesFocus answers from acceptFocus_, so the policy is worked out again once the new value is
  // stored.
  UpdateFocusPolicy();
}

void UpDownArrows::RaiseUp() {
  if (up_) up_();
}

void UpDownArrows::RaiseDown() {
  if (down_) down_();
}

}  // namespace platform
