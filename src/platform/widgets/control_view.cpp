#include "platform/widgets/control_view.h"

#include <QEnterEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>

#include "platform/widgets/control.h"
#include "platform/widgets/painting_layer.h"
#include "platform/widgets/text_support.h"

namespace platform {

void ShowCursorOf(QWidget& widget, MouseCursor cursor) {
  switch (cursor) {
    case MouseCursor::StandardPointer:
      widget.unsetCursor();
      break;
    case MouseCursor::FingerPointer:
      widget.setCursor(Qt::PointingHandCursor);
      break;
    case MouseCursor::ArrowNorthwestSoutheast:
      widget.setCursor(Qt::SizeFDiagCursor);
      break;
    case MouseCursor::IBeam:
      widget.setCursor(Qt::IBeamCursor);
      break;
    case MouseCursor::Watch:
      widget.setCursor(Qt::WaitCursor);
      break;
  }
}

// ---------------------------------------------------------------------------------------------
// WidgetView

// Turns the Qt pointer events of the widget, and of the parts of it that take presses themselves, into
// the control's events. It sees every event before the widget: a claimed press is eaten, an unclaimed
// one goes on to the widget.
class WidgetView::Filter : public QObject {
 public:
  explicit Filter(WidgetView& view) : view_(view) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    QWidget* widget = view_.widget_.data();
    switch (event->type()) {
      case QEvent::Enter: {
        if (watched != widget) return false;
        const QPointF at = widget->mapToParent(static_cast<QEnterEvent*>(event)->position());
        if (view_.site_ != nullptr) view_.site_->PointerSeen(*widget, at.toPoint());
        view_.owner_.PointerEvent(QEvent::Enter, at, false);
        return false;
      }
      case QEvent::Leave:
        if (watched == widget) view_.owner_.PointerEvent(QEvent::Leave, QPointF(), false);
        return false;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (event->type() != QEvent::MouseMove && mouse->button() != Qt::LeftButton) return false;
        QPointF at = mouse->position();
        if (watched != widget) at = static_cast<QWidget*>(watched)->mapTo(widget, at);
        at = widget->mapToParent(at);
        const bool buttons = mouse->buttons() != Qt::NoButton;
        if (event->type() == QEvent::MouseMove && !buttons && view_.site_ != nullptr) {
          view_.site_->PointerSeen(*widget, at.toPoint());
        }
        return view_.owner_.PointerEvent(event->type(), at, buttons);
      }
      default:
        return false;
    }
  }

 private:
  WidgetView& view_;
};

WidgetView::WidgetView(ViewOwner& owner, QWidget* widget) : owner_(owner) {
  Attach(widget);
}

WidgetView::WidgetView(ViewOwner& owner) : owner_(owner) {}

WidgetView::~WidgetView() {
  filter_.reset();  // nothing the widget does while it goes reaches the control, partly gone already
  delete widget_.data();
}

void WidgetView::Attach(QWidget* widget) {
  widget_ = widget;
  filter_ = std::make_unique<Filter>(*this);
  widget->installEventFilter(filter_.get());
  widget->setMouseTracking(true);
  widget->setFocusPolicy(Qt::NoFocus);
}

void WidgetView::WatchPointerOf(QWidget& part) {
  part.installEventFilter(filter_.get());
  part.setMouseTracking(true);
}

void WidgetView::Adopt(ViewSite& site) {
  site_ = &site;
  site.BreakLayerRun();  // a widget made late will lie between the views before and after it
  if (widget_ == nullptr) return;
  widget_->setParent(&site.Surface());  // the newest sibling lies above the others
  widget_->hide();
}

void WidgetView::SetRect(const QRect& rect) {
  rect_ = rect;
  if (widget_ == nullptr) {
    MakeWhenSeen();  // moved into sight
  } else if (widget_->geometry() != rect) {
    widget_->setGeometry(rect);
    if (site_ != nullptr && !widget_->isHidden()) site_->ViewsChanged();
  }
}

void WidgetView::SetSeen(bool seen) {
  seen_ = seen;
  if (widget_ == nullptr) {
    MakeWhenSeen();
    return;
  }
  const bool was = !widget_->isHidden();
  widget_->setVisible(seen);  // every time: Qt's hidden state is an output, never an input
  if (site_ != nullptr && was != seen) site_->ViewsChanged();
}

void WidgetView::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (widget_ != nullptr) widget_->setEnabled(enabled);
}

void WidgetView::SetToolTip(const std::string& text) {
  toolTip_ = text;
  if (widget_ != nullptr) widget_->setToolTip(text::ToDisplay(text));
}

void WidgetView::SetCursor(MouseCursor cursor) {
  cursor_ = cursor;
  if (widget_ != nullptr) ShowCursorOf(*widget_, cursor);
}

void WidgetView::SetFocusPolicy(Qt::FocusPolicy policy) {
  focus_ = policy;
  if (widget_ != nullptr) widget_->setFocusPolicy(policy);
}

void WidgetView::Repaint() {
  if (widget_ != nullptr) widget_->update();
}

void WidgetView::WindowShows() {
  if (widget_ == nullptr) MakeWhenSeen();
}

void WidgetView::MakeWhenSeen() {
  if (site_ == nullptr || !seen_ || !site_->ShowsControls()) return;
  if (!site_->Surface().rect().intersects(rect_)) return;
  QWidget* widget = owner_.MakeView();
  if (widget == nullptr) return;
  Attach(widget);
  widget->setParent(&site_->Surface());
  widget->hide();
  if (QWidget* above = site_->ViewAbove(owner_.Viewed())) widget->stackUnder(above);
  widget->setEnabled(enabled_);
  if (!toolTip_.empty()) widget->setToolTip(text::ToDisplay(toolTip_));
  ShowCursorOf(*widget, cursor_);
  widget->setGeometry(rect_);
  widget->setFocusPolicy(focus_);
  site_->PutInTabOrder(owner_.Viewed());
  widget->show();
  site_->ViewsChanged();
}

// ---------------------------------------------------------------------------------------------
// LayerMember

LayerMember::~LayerMember() {
  if (layer_ != nullptr) layer_->Remove(*this);
}

QWidget* LayerMember::OnSurface() const {
  return layer_;
}

void LayerMember::Adopt(ViewSite& site) {
  layer_ = &site.LayerForNext();
  layer_->Append(*this);
}

void LayerMember::SetRect(const QRect& rect) {
  const QRect sized(rect.topLeft(), QSize(std::max(rect.width(), 0), std::max(rect.height(), 0)));
  if (sized == rect_) return;
  const QRect old = rect_;
  rect_ = sized;
  if (layer_ != nullptr) layer_->MemberMoved(*this, old);
}

void LayerMember::SetSeen(bool seen) {
  if (seen == seen_) return;
  seen_ = seen;
  if (layer_ != nullptr) layer_->MemberShownChanged(*this);
}

void LayerMember::SetEnabled(bool enabled) {
  (void)enabled;
  Repaint();  // a label draws paler while disabled
}

void LayerMember::SetCursor(MouseCursor cursor) {
  cursor_ = cursor;
  if (layer_ != nullptr) layer_->MemberCursorChanged(*this);
}

void LayerMember::Repaint() {
  if (layer_ != nullptr) layer_->Repaint(*this);
}

}  // namespace platform
