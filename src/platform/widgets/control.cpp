/*
 * Manages a control's place, visibility, focus and pointer events, whether it is drawn on a shared
 * layer or has a QWidget. The widget may be attached at once or made later, on demand; the
 * control's own fields hold the state, so SetUpLateWidget can replay it, and from then on the
 * setters address the widget instead of the layer. Positions are in window coordinates, which is
 * why moving a control moves its children too. Pointer events pass through DeliverMouse, which
 * decides whether they are claimed and runs the handlers through the window's dispatcher, so a
 * window is required.
 */
#include "platform/widgets/control.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/widgets/painting_layer.h"
#include "platform/widgets/text_support.h"
#include "platform/widgets/window.h"

namespace platform {

// Turns the Qt pointer events of one control's widget into the control's events. It sees every event
// before the widget: a claimed press is eaten, an unclaimed one goes on to the widget.
class ControlMouseFilter : public QObject {
 public:
  explicit ControlMouseFilter(Control& control) : control_(control) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    QWidget* widget = control_.widget_.data();
    switch (event->type()) {
      case QEvent::Enter:
      case QEvent::Leave:
        // Enter and leave count only for the control's main widget; crossing the edge of a watched
        // part is not entering or leaving the control.
        if (watched == widget) control_.DeliverMouse(event->type(), 0, 0, false);
        return false;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Moves are exempt because Qt reports no button() for them, even during a drag.
        if (event->type() != QEvent::MouseMove && mouse->button() != Qt::LeftButton) return false;
        QPointF at = mouse->position();
        if (watched != widget && widget != nullptr) {
          // A part reports positions in its own coordinates. mapTo requires the control's widget
          // to be an ancestor of that part.
          at = static_cast<QWidget*>(watched)->mapTo(widget, at);
        }
        return control_.DeliverMouse(event->type(), at.x(), at.y(), mouse->buttons() != Qt::NoButton);
      }
      default:
        return false;
    }
  }

 private:
  Control& control_;
};

// The widget of a control drawn on its own: the same painting as on a layer.
class Control::OwnView : public QWidget {
 public:
  explicit OwnView(Control& owner) : owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    owner_.PaintView(painter);
  }

 private:
  Control& owner_;
};

void ShowCursorOf(QWidget& widget, MouseCursor cursor) {
  switch (cursor) {
    case platform::MouseCursor::StandardPointer:
      // Unsetting lets the parent widget's cursor show through, rather than forcing an arrow.
      widget.unsetCursor();
      break;
    case platform::MouseCursor::FingerPointer:
      widget.setCursor(Qt::PointingHandCursor);
      break;
    case platform::MouseCursor::ArrowNorthwestSoutheast:
      widget.setCursor(Qt::SizeFDiagCursor);
      break;
    case platform::MouseCursor::IBeam:
      widget.setCursor(Qt::IBeamCursor);
      break;
    case platform::MouseCursor::Watch:
      widget.setCursor(Qt::WaitCursor);
      break;
  }
}

Control::Control() = default;

Control::~Control() {
  if (layer_ != nullptr) layer_->Remove(*this);
  // The mouse filter is a member, destroyed after this body, so it outlives the widget. Without a
  // widget this deletes null, which does nothing.
  delete widget_.data();
}

// Asking for the widget can create it, and a painted control then leaves its layer. Code that only
// needs to know whether one exists tests widget_ instead.
QWidget* Control::Widget() const {
  if (!widget_ && painted_) const_cast<Control*>(this)->MakeOwnWidget();
  if (!widget_ && lazy_) const_cast<Control*>(this)->MakeLazyWidget();
  return widget_.data();
}

bool Control::WantsLazyWidget() const {
  if (!lazy_ || widget_ || window_ == nullptr || !placed_ || !IsShown()) return false;
  if (!window_->ShowsControls()) return false;
  // At least one pixel must overlap: in a window 300 wide, a control 80 wide qualifies at left -79
  // or 299, but not at -80 or 300.
  return QRect(0, 0, window_->Width(), window_->Height()).intersects(WidgetRect());
}

void Control::MakeLazyWidget() {
  MakeWidget();
  if (!widget_) return;
  if (window_ == nullptr) return;  // the window adopts it with the other widgets
  window_->PlaceLazyWidget(*this);
  SetUpLateWidget();
}

void Control::MakeOwnWidget() {
  AttachWidget(new OwnView(*this));
  if (window_ == nullptr) return;  // the window adopts it with the other widgets
  window_->PlaceOwnWidget(*this);
  layerShown_ = false;
  SetUpLateWidget();
}

// A widget made once the window has adopted the control gets what Adopt and the setters give the others.
void Control::SetUpLateWidget() {
  QWidget* view = widget_.data();
  view->setEnabled(enabled_);
  if (!helpTag_.empty()) view->setToolTip(text::ToDisplay(helpTag_));
  ShowCursorOf(*view, cursor_);
  // widget_ is already set, so UpdateGeometry takes its widget branch and cannot start making the
  // widget again. It runs before setVisible so that the widget first appears in its right place.
  UpdateGeometry();
  window_->PutInTabOrder(*this);
  // Qt keeps a child added to a visible window hidden until it is shown explicitly.
  view->setVisible(placed_ && IsShown());
}

void Control::Repaint() {
  if (widget_) {
    widget_->update();
  } else if (layer_ != nullptr) {
    layer_->Repaint(*this);
  }
}

Window& Control::GetWindow() const {
  if (window_ == nullptr) throw NilObjectException("The control " + name_ + " belongs to no window.");
  return *window_;
}

void Control::AttachWidget(QWidget* widget) {
  widget_ = widget;
  mouseFilter_ = std::make_unique<ControlMouseFilter>(*this);
  widget->installEventFilter(mouseFilter_.get());
  // Without tracking, Qt sends moves only while a button is held, and MouseMove would never be
  // raised.
  widget->setMouseTracking(true);
  // No focus until UpdateFocusPolicy can judge the control against its window.
  widget->setFocusPolicy(Qt::NoFocus);
}

// Call this after AttachWidget, which creates the filter.
void Control::WatchPointerOf(QWidget* part) {
  part->installEventFilter(mouseFilter_.get());
  part->setMouseTracking(true);
}

void Control::SetLeft(int left) {
  // Going through MoveBy carries the children along: from left 10 to 25 is a shift of 15, so a
  // child at 12 lands at 27.
  MoveBy(left - left_, 0);
}

void Control::SetTop(int top) {
  MoveBy(0, top - top_);
}

void Control::SetWidth(int width) {
  width_ = width;
  UpdateGeometry();
}

void Control::SetHeight(int height) {
  height_ = height;
  UpdateGeometry();
}

void Control::MoveBy(int dx, int dy) {
  left_ += dx;
  top_ += dy;
  UpdateGeometry();
  for (Control* child : children_) child->MoveBy(dx, dy);
}

void Control::SetVisible(bool visible) {
  visible_ = visible;
  SyncShown();
}

// A hidden ancestor hides the control without touching its own visible_ flag, so showing the
// ancestor again restores each child as it was.
bool Control::IsShown() const {
  for (const Control* c = this; c != nullptr; c = c->parent_) {
    if (!c->visible_) return false;
  }
  return true;
}

void Control::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (widget_) {
    widget_->setEnabled(enabled);
  } else {
    Repaint();  // a label draws paler while disabled
  }
}

void Control::SetHelpTag(const std::string& text) {
  helpTag_ = text;
  if (widget_) widget_->setToolTip(text::ToDisplay(text));  // a layer reads it when asked
}

void Control::SetMouseCursor(platform::MouseCursor cursor) {
  cursor_ = cursor;
  if (widget_) {
    ShowCursorOf(*widget_, cursor);
  } else if (layer_ != nullptr) {
    layer_->MemberCursorChanged(*this);
  }
}

void Control::SetTabStop(bool value) {
  tabStop_ = value;
  UpdateFocusPolicy();
}

void Control::RaiseOpen() {
  if (open_) open_();
}

bool Control::RaiseMouseDown(int x, int y) {
  // Without a handler the press is unclaimed, so no drag or mouse-up event follows it.
  return mouseDown_ ? mouseDown_(x, y) : false;
}

void Control::RaiseMouseUp(int x, int y) {
  if (mouseUp_) mouseUp_(x, y);
}

void Control::RaiseMouseDrag(int x, int y) {
  if (mouseDrag_) mouseDrag_(x, y);
}

void Control::RaiseMouseMove(int x, int y) {
  if (mouseMove_) mouseMove_(x, y);
}

void Control::RaiseMouseEnter() {
  if (mouseEnter_) mouseEnter_();
}

void Control::RaiseMouseExit() {
  if (mouseExit_) mouseExit_();
}

void Control::UpdateGeometry() {
  const QRect wanted = WidgetRect();
  const QRect old = viewRect_;
  viewRect_ = QRect(wanted.topLeft(), QSize(std::max(wanted.width(), 0), std::max(wanted.height(), 0)));
  if (widget_) {
    widget_->setGeometry(wanted);
  } else if (layer_ != nullptr && old != viewRect_) {
    layer_->MemberMoved(*this, old);
  } else if (WantsLazyWidget()) {
    MakeLazyWidget();  // moved into sight
    // Making the widget runs UpdateGeometry again through SetUpLateWidget, and that nested call
    // sets the focus policy.
    return;
  }
  UpdateFocusPolicy();
}

void Control::UpdateFocusPolicy() {
  // MakeOwnWidget comes back here through UpdateGeometry, but by then widget_ is set, so the
  // nesting ends after one level.
  if (!widget_ && painted_ && window_ != nullptr && TakesFocus()) MakeOwnWidget();  // a layer takes no focus
  if (!widget_ || window_ == nullptr) return;
  // A control that lies wholly outside the content area is never reached by Tab or a click.
  bool inside = QRect(0, 0, window_->Width(), window_->Height()).intersects(WidgetRect());
  if (!TakesFocus() || !inside) {
    widget_->setFocusPolicy(Qt::NoFocus);
  } else {
    // StrongFocus accepts Tab and clicks; ClickFocus leaves the control out of the Tab order but
    // still clickable into focus.
    widget_->setFocusPolicy(tabStop_ ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

bool Control::Deliver(const std::function<void()>& call) const {
  return GetWindow().runtime_.GetDispatcher().Deliver(call);
}

void Control::SetParent(Control* parent) {
  if (parent_ == parent) return;
  // The check runs before any link changes, so a refused call leaves the tree intact. If A lies in
  // B, giving B the parent A walks from A to B and throws.
  for (Control* p = parent; p != nullptr; p = p->parent_) {
    if (p == this) throw RuntimeException("The control " + name_ + " cannot lie inside itself.");
  }
  if (parent_ != nullptr) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
}

void Control::SyncShown() {
  SyncOneShown();
  // The children's own flags are unchanged, but whether they show depends on this control, so the
  // whole subtree is synchronised.
  for (Control* child : children_) child->SyncShown();
}

void Control::SyncOneShown() {
  bool shown = placed_ && IsShown();
  if (WantsLazyWidget()) MakeLazyWidget();
  if (widget_) {
    widget_->setVisible(shown);
  } else if (layer_ != nullptr && shown != layerShown_) {
    layerShown_ = shown;
    layer_->MemberShownChanged(*this);
  }
  if (shown || !pointerInside_) return;
  // Qt's own leave event is unreliable for a widget hidden under the pointer.
  pointerInside_ = false;
  // The exit is posted, not run inside this call, and the control may be destroyed before its
  // turn; the weak pointer then stops the call.
  std::weak_ptr<int> alive = life_;
  GetWindow().runtime_.GetDispatcher().Post([this, alive] {
    if (!alive.expired()) HandleMouseExit();
  });
}

bool Control::DeliverMouse(int type, double x, double y, bool buttonsDown) {
  // Converts from widget to control coordinates, since the widget may start elsewhere: with the
  // widget at 17 and the control at 20, an x of 5.7 gives 5 + 17 - 20 = 2. floor keeps a drag just
  // outside negative, turning -0.5 into -1 where a cast would give 0.
  int localX = static_cast<int>(std::floor(x)) + (widget_ ? widget_->x() : left_) - left_;
  int localY = static_cast<int>(std::floor(y)) + (widget_ ? widget_->y() : top_) - top_;
  switch (type) {
    case QEvent::Enter:
      if (!enabled_ || pointerInside_) return false;
      pointerInside_ = true;
      Deliver([this] { HandleMouseEnter(); });
      return false;
    case QEvent::Leave:
      // enabled_ is not tested, so a control disabled under the pointer still gets the exit that
      // matches its enter.
      if (!pointerInside_) return false;
      pointerInside_ = false;
      Deliver([this] { HandleMouseExit(); });
      return false;
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press, so it has to count as a press.
    case QEvent::MouseButtonDblClick: {
      if (!enabled_) return false;
      // Stays false when the handler does not finish, leaving the press to the widget.
      bool claimed = false;
      Deliver([&] { claimed = HandleMouseDown(localX, localY); });
      pressClaimed_ = claimed;
      return claimed;
    }
    case QEvent::MouseMove:
      if (!enabled_) return false;
      if (!buttonsDown) {
        Deliver([&] { HandleMouseMove(localX, localY); });
        return false;
      }
      // Drags follow only a claimed press; otherwise the widget handles the movement itself, such
      // as selecting text.
      if (!pressClaimed_) return false;
      Deliver([&] { HandleMouseDrag(localX, localY); });
      return true;
    case QEvent::MouseButtonRelease:
      // A claimed press gets its mouse-up even if the control was disabled meanwhile, and the
      // claim is dropped before the handler runs.
      if (!pressClaimed_) return false;
      pressClaimed_ = false;
      Deliver([&] { HandleMouseUp(localX, localY); });
      return true;
    default:
      return false;
  }
}

}  // namespace platform
