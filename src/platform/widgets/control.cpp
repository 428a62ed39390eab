#include "platform/widgets/control.h"

#include <QEvent>
#include <algorithm>
#include <cmath>

#include "platform/widgets/window.h"

namespace platform {

Control::Control() = default;

Control::~Control() = default;

void Control::ChooseView(std::unique_ptr<ControlView> view) {
  if (view_) throw RuntimeException("The control " + name_ + " has chosen its view already.");
  view_ = std::move(view);
}

void Control::AttachWidget(QWidget* widget) {
  ViewOwner& owner = *this;
  ChooseView(std::make_unique<WidgetView>(owner, widget));
}

void Control::UseLateWidget() {
  ViewOwner& owner = *this;
  ChooseView(std::make_unique<WidgetView>(owner));
}

void Control::UsePaintingLayer() {
  ViewOwner& owner = *this;
  ChooseView(std::make_unique<LayerMember>(owner));
}

void Control::WatchPointerOf(QWidget* part) {
  if (auto* own = dynamic_cast<WidgetView*>(view_.get())) own->WatchPointerOf(*part);
}

void Control::JoinWindow(Window& window, ViewSite& site) {
  window_ = &window;
  if (!view_) return;
  view_->Adopt(site);
  UpdateGeometry();
}

void Control::Repaint() {
  if (view_) view_->Repaint();
}

QRect Control::ViewRect() const {
  const QRect rect = WidgetRect();
  return QRect(0, 0, std::max(rect.width(), 0), std::max(rect.height(), 0));
}

Window& Control::GetWindow() const {
  if (window_ == nullptr) throw NilObjectException("The control " + name_ + " belongs to no window.");
  return *window_;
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
  if (view_) view_->SetEnabled(enabled);
}

void Control::SetHelpTag(const std::string& text) {
  helpTag_ = text;
  if (view_) view_->SetToolTip(text);
}

void Control::SetMouseCursor(platform::MouseCursor cursor) {
  cursor_ = cursor;
  if (view_) view_->SetCursor(cursor);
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

// The focus rule first: a widget made late as it moves into sight takes its place in the Tab order by it.
void Control::UpdateGeometry() {
  UpdateFocusPolicy();
  if (view_) view_->SetRect(WidgetRect());
}

void Control::UpdateFocusPolicy() {
  if (!view_ || window_ == nullptr) return;
  // A control that lies wholly outside the content area is never reached by Tab or a click.
  const bool inside = QRect(0, 0, window_->Width(), window_->Height()).intersects(WidgetRect());
  if (!TakesFocus() || !inside) {
    view_->SetFocusPolicy(Qt::NoFocus);
  } else {
    view_->SetFocusPolicy(tabStop_ ? Qt::StrongFocus : Qt::ClickFocus);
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
  const bool shown = mayBeSeen_ && IsShown();
  if (!shown && pointerInside_) {
    // Posted before the view hides, so that it comes before an Enter of what lies under the pointer
    // now; Qt's own leave event is unreliable for a widget hidden under the pointer.
    pointerInside_ = false;
    std::weak_ptr<int> alive = life_;
    GetWindow().runtime_.GetDispatcher().Post([this, alive] {
      if (!alive.expired()) HandleMouseExit();
    });
  }
  if (view_) view_->SetSeen(shown);
}

bool Control::PointerEvent(int type, QPointF at, bool buttonsDown) {
  const int localX = static_cast<int>(std::floor(at.x())) - left_;
  const int localY = static_cast<int>(std::floor(at.y())) - top_;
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
