/*
 * Draws many controls on one widget laid over the surface and passes them the pointer events that
 * widgets of their own would get. members_ is in stacking order: painting runs forwards and the
 * hit test backwards, so the member drawn last is hit first. The widget's mask covers the
 * rectangles of the seen members, which leaves the pointer elsewhere to the widgets below.
 * Removing or hiding a member only marks the mask as outdated; a queued call or the next pointer
 * event recomputes it.
 */
#include "platform/widgets/painting_layer.h"

#include <QEnterEvent>
#include <QHelpEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "platform/widgets/control.h"
#include "platform/widgets/control_view.h"
#include "platform/widgets/text_support.h"

namespace platform {

PaintingLayer::PaintingLayer(QWidget& surface, ViewSite& site) : QWidget(&surface), site_(site) {
  setGeometry(QRect(QPoint(0, 0), surface.size()));
  // Moves without a pressed button arrive only with tracking on, and the hover depends on them.
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  // Stays hidden until Grow gets the first seen member.
  hide();
}

PaintingLayer::~PaintingLayer() {
  // The members are not owned and can outlive the layer, so each is told that it goes.
  for (LayerMember* member : members_) member->LayerGone();
}

void PaintingLayer::Append(LayerMember& member) {
  members_.push_back(&member);
  if (member.Seen()) Grow(member.Rect());
}

void PaintingLayer::Remove(LayerMember& member) {
  // Taken out before the rest, so that neither a hit test nor the next mask can find it again.
  std::erase(members_, &member);
  Forget(member);
  update(member.Rect());
  Shrink();
}

// Drops the raw pointers to a member that is leaving. Unlike SetHovered it sends the member no
// Leave event.
void PaintingLayer::Forget(const LayerMember& member) {
  if (hovered_ == &member) {
    hovered_ = nullptr;
    ApplyCursor();
    site_.LayerHovers(*this, false);
  }
  if (pressed_ == &member) pressed_ = nullptr;
}

void PaintingLayer::Repaint(const LayerMember& member) {
  if (member.Seen() && isVisible()) update(member.Rect());
}

void PaintingLayer::MemberMoved(const LayerMember& member, const QRect& old) {
  if (!member.Seen()) return;
  if (isVisible()) update(old);
  // Until the mask is recomputed it covers both the old and the new place.
  Grow(member.Rect());
  Shrink();
  site_.ViewsChanged();
}

void PaintingLayer::MemberShownChanged(const LayerMember& member) {
  if (member.Seen()) {
    Grow(member.Rect());
  } else {
    if (hovered_ == &member) {  // the control posts its own Exit
      hovered_ = nullptr;
      ApplyCursor();
      site_.LayerHovers(*this, false);
    }
    if (isVisible()) update(member.Rect());
    Shrink();
  }
  site_.ViewsChanged();
}

// The mask grows at once, so that a member is drawn as soon as it is shown; it shrinks later (a mask
// too large only holds back the pointer from the widgets below it until then).
void PaintingLayer::Grow(const QRect& area) {
  const QRect inside = area & rect();
  if (inside.isEmpty()) return;
  // Asks whether the layer itself was hidden, not whether it is on screen. In a window not yet
  // shown isVisible() is false for every member, and testing that would replace the mask each time
  // and lose the earlier members.
  if (isHidden()) {
    // Replaces the mask instead of adding to it, because the one left from before the layer was
    // hidden is outdated.
    setMask(QRegion(inside));
    show();
    return;
  }
  const QRegion now = mask();
  if (!QRegion(inside).subtracted(now).isEmpty()) setMask(now.united(inside));  // contains() means overlaps
  update(inside);
}

void PaintingLayer::Shrink() {
  maskDirty_ = true;
  ScheduleMask();
}

void PaintingLayer::MemberCursorChanged(const LayerMember& member) {
  if (hovered_ == &member) ApplyCursor();
}

LayerMember* PaintingLayer::TopmostAt(QPoint at) const {
  for (auto it = members_.rbegin(); it != members_.rend(); ++it) {
    if ((*it)->Seen() && (*it)->Rect().contains(at)) return *it;
  }
  return nullptr;
}

Control* PaintingLayer::MemberAt(QPoint at) const {
  LayerMember* member = TopmostAt(at);
  return member != nullptr ? &member->Owner().Viewed() : nullptr;
}

void PaintingLayer::HoverAt(QPoint at) {
  SetHovered(TopmostAt(at));
}

void PaintingLayer::Unhover() {
  SetHovered(nullptr);
}

void PaintingLayer::FlushMask() {
  if (!maskDirty_) return;
  maskDirty_ = false;
  QRegion shown;
  for (LayerMember* member : members_) {
    if (member->Seen()) shown += member->Rect();
  }
  shown &= rect();
  // Hidden rather than given an empty mask, which Qt treats as no mask: the layer would then catch
  // the pointer everywhere.
  if (shown.isEmpty()) {
    hide();
    return;
  }
  if (mask() != shown) setMask(shown);
  if (isHidden()) show();
}

void PaintingLayer::ScheduleMask() {
  // Several changes before the event loop runs again share one queued call. With the layer as its
  // context, the call is dropped if the layer goes first.
  if (maskScheduled_) return;
  maskScheduled_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Cleared before the flush, so that a change made during it can queue another.
        maskScheduled_ = false;
        FlushMask();
      },
      Qt::QueuedConnection);
}

void PaintingLayer::FitSurface() {
  if (parentWidget() == nullptr || parentWidget()->size() == size()) return;
  setGeometry(QRect(QPoint(0, 0), parentWidget()->size()));
  // A member cut off at the old edge may show more now, so the mask is recomputed even if no
  // member changed.
  maskDirty_ = true;
  FlushMask();
}

void PaintingLayer::SetHovered(LayerMember* member) {
  if (member == hovered_) return;
  LayerMember* old = hovered_;
  hovered_ = member;
  ApplyCursor();
  // The site hears only when hovering begins or ends, not when the pointer passes from one member
  // to another.
  if (old == nullptr || member == nullptr) site_.LayerHovers(*this, member != nullptr);
  if (old != nullptr) old->Owner().PointerEvent(QEvent::Leave, QPointF(), false);
  // The Leave handler may have moved the hover or removed this member, which resets hovered_;
  // Enter is sent only if it still holds.
  if (member != nullptr && hovered_ == member) member->Owner().PointerEvent(QEvent::Enter, QPointF(), false);
}

void PaintingLayer::ApplyCursor() {
  ShowCursorOf(*this, hovered_ != nullptr ? hovered_->Cursor() : MouseCursor::StandardPointer);
}

void PaintingLayer::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  for (LayerMember* member : members_) {
    if (!member->Seen()) continue;
    const QRect r = member->Rect();
    if (!r.intersects(area)) continue;
    painter.save();
    // Each member draws from its own (0, 0): for one at (40, 20) that point lands on (40, 20) of
    // the layer. The clip keeps it inside its rectangle.
    painter.translate(r.topLeft());
    painter.setClipRect(QRect(QPoint(0, 0), r.size()));
    member->Owner().DrawView(painter);
    painter.restore();
  }
}

bool PaintingLayer::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Enter: {
      FlushMask();
      const QPoint at = static_cast<QEnterEvent*>(event)->position().toPoint();
      site_.PointerSeen(*this, at);
      SetHovered(TopmostAt(at));
      return true;
    }
    case QEvent::Leave:
      SetHovered(nullptr);
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
      // Brings the mask up to date before the hit test, as an earlier change may still be waiting
      // for its queued call.
      FlushMask();
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (event->type() != QEvent::MouseMove && mouse->button() != Qt::LeftButton)
        return QWidget::event(event);
      const QPointF at = mouse->position();  // the layer covers the surface: window coordinates
      const bool buttons = mouse->buttons() != Qt::NoButton;
      LayerMember* target = nullptr;
      // The hover follows the pointer only while no button is down.
      if (event->type() == QEvent::MouseMove && !buttons) {
        site_.PointerSeen(*this, at.toPoint());
        target = TopmostAt(at.toPoint());
        SetHovered(target);
      } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        target = pressed_ = TopmostAt(at.toPoint());
      } else {
        // A drag and its release go to the member that was pressed, even when the pointer has left
        // its rectangle.
        target = pressed_ != nullptr ? pressed_ : TopmostAt(at.toPoint());
        // Cleared before the event is delivered, so a handler that runs long or removes the member
        // leaves no stale press behind.
        if (event->type() == QEvent::MouseButtonRelease) pressed_ = nullptr;
      }
      if (target != nullptr) target->Owner().PointerEvent(event->type(), at, buttons);
      event->accept();
      return true;
    }
    case QEvent::ToolTip: {
      FlushMask();
      auto* help = static_cast<QHelpEvent*>(event);
      LayerMember* member = TopmostAt(help->pos());
      if (member != nullptr && !member->ToolTip().empty()) {
        // The rectangle makes Qt hide the tip once the pointer leaves this member, although it is
        // still over the same widget.
        QToolTip::showText(help->globalPos(), text::ToDisplay(member->ToolTip()), this, member->Rect());
      } else {
        QToolTip::hideText();
      }
      return true;
    }
    default:
      return QWidget::event(event);
  }
}

}  // namespace platform
