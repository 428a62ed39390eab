#include "platform/widgets/control.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <cmath>

#include "platform/widgets/window.h"

namespace platform {

// Turns the Qt pointer events of one control's widget into the control's events. It sees every event
// before the widget: a claimed press is eaten, an unclaimed one goes on to the widget.
class ControlMouseFilter : public QObject {
 public:
  explicit ControlMouseFilter(Control& control) : control_(control) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    QWidget* widget = control_.Widget();
    switch (event->type()) {
      case QEvent::Enter:
      case QEvent::Leave:
        if (watched == widget) control_.DeliverMouse(event->type(), 0, 0, false);
        return false;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (event->type() != QEvent::MouseMove && mouse->button() != Qt::LeftButton) return false;
        QPointF at = mouse->position();
        if (watched != widget && widget != nullptr) {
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

namespace {

QString ToDisplayText(const std::string& text) {
  return QString::fromStdString(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

}  // namespace

Control::Control() = default;

Control::~Control() {
  delete widget_.data();
}

Window& Control::GetWindow() const {
  if (window_ == nullptr) throw NilObjectException("The control " + name_ + " belongs to no window.");
  return *window_;
}

void Control::AttachWidget(QWidget* widget) {
  widget_ = widget;
  mouseFilter_ = std::make_unique<ControlMouseFilter>(*this);
  widget->installEventFilter(mouseFilter_.get());
  widget->setMouseTracking(true);
  widget->setFocusPolicy(Qt::NoFocus);
}

void Control::WatchPointerOf(QWidget* part) {
  part->installEventFilter(mouseFilter_.get());
  part->setMouseTracking(true);
}

void Control::SetLeft(int left) {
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

bool Control::IsShown() const {
  for (const Control* c = this; c != nullptr; c = c->parent_) {
    if (!c->visible_) return false;
  }
  return true;
}

void Control::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (widget_) widget_->setEnabled(enabled);
}

void Control::SetHelpTag(const std::string& text) {
  helpTag_ = text;
  if (widget_) widget_->setToolTip(ToDisplayText(text));
}

void Control::SetMouseCursor(platform::MouseCursor cursor) {
  cursor_ = cursor;
  if (!widget_) return;
  switch (cursor) {
    case platform::MouseCursor::StandardPointer:
      widget_->unsetCursor();
      break;
    case platform::MouseCursor::FingerPointer:
      widget_->setCursor(Qt::PointingHandCursor);
      break;
    case platform::MouseCursor::ArrowNorthwestSoutheast:
      widget_->setCursor(Qt::SizeFDiagCursor);
      break;
    case platform::MouseCursor::IBeam:
      widget_->setCursor(Qt::IBeamCursor);
      break;
    case platform::MouseCursor::Watch:
      widget_->setCursor(Qt::WaitCursor);
      break;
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
  if (widget_) widget_->setGeometry(WidgetRect());
  UpdateFocusPolicy();
}

void Control::UpdateFocusPolicy() {
  if (!widget_ || window_ == nullptr) return;
  // A control that lies wholly outside the content area is never reached by Tab or a click.
  bool inside = QRect(0, 0, window_->Width(), window_->Height()).intersects(WidgetRect());
  if (!TakesFocus() || !inside) {
    widget_->setFocusPolicy(Qt::NoFocus);
  } else {
    widget_->setFocusPolicy(tabStop_ ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

bool Control::Deliver(const std::function<void()>& call) const {
  return GetWindow().runtime_.GetDispatcher().Deliver(call);
}

void Control::SetParent(Control* parent) {
  if (parent_ == parent) return;
  for (Control* p = parent; p != nullptr; p = p->parent_) {
    if (p == this) throw RuntimeException("The control " + name_ + " cannot lie inside itself.");
  }
  if (parent_ != nullptr) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
}

void Control::SyncShown() {
  SyncOneShown();
  for (Control* child : children_) child->SyncShown();
}

void Control::SyncOneShown() {
  bool shown = placed_ && IsShown();
  if (widget_) widget_->setVisible(shown);
  if (shown || !pointerInside_) return;
  // Qt's own leave event is unreliable for a widget hidden under the pointer.
  pointerInside_ = false;
  std::weak_ptr<int> alive = life_;
  GetWindow().runtime_.GetDispatcher().Post([this, alive] {
    if (!alive.expired()) HandleMouseExit();
  });
}

bool Control::DeliverMouse(int type, double x, double y, bool buttonsDown) {
  int localX = static_cast<int>(std::floor(x)) + (widget_ ? widget_->x() : left_) - left_;
  int localY = static_cast<int>(std::floor(y)) + (widget_ ? widget_->y() : top_) - top_;
  switch (type) {
    case QEvent::Enter:
      if (!enabled_ || pointerInside_) return false;
      pointerInside_ = true;
      Deliver([this] { HandleMouseEnter(); });
      return false;
    case QEvent::Leave:
      if (!pointerInside_) return false;
      pointerInside_ = false;
      Deliver([this] { HandleMouseExit(); });
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      if (!enabled_) return false;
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
      if (!pressClaimed_) return false;
      Deliver([&] { HandleMouseDrag(localX, localY); });
      return true;
    case QEvent::MouseButtonRelease:
      if (!pressClaimed_) return false;
      pressClaimed_ = false;
      Deliver([&] { HandleMouseUp(localX, localY); });
      return true;
    default:
      return false;
  }
}

}  // namespace platform
