/*
 * Draws a run of controls in one masked widget and passes pointer events on to them. Members
 * report changes of look, place and visibility; the layer widens its mask at once and queues the
 * narrowing. Pointer and tooltip events bring the mask up to date first, then search the members
 * from the top down. The hovered and pressed members are remembered between events and must be
 * forgotten when a member leaves, since the layer does not own its members.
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
#include "platform/widgets/text_support.h"

namespace platform {

PaintingLayer::PaintingLayer(QWidget* surface) : QWidget(surface) {
  setGeometry(QRect(QPoint(0, 0), surface->size()));
  // Without tracking, moves would arrive only while a button is held, and hover could not follow
  // the pointer from member to member.
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

PaintingLayer::~PaintingLayer() {
  // The members outlive the layer here, so their pointers back to it are cleared.
  for (Control* member : members_) member->layer_ = nullptr;
}

void PaintingLayer::Append(Control& member) {
  members_.push_back(&member);
  member.layer_ = this;
  if (Sees(member)) Grow(member.viewRect_);
}

void PaintingLayer::Remove(Control& member) {
  std::erase(members_, &member);
  member.layer_ = nullptr;
  Forget(member);  // a control going away gets no Exit, as a deleted widget gets no leave event
  update(member.viewRect_);
  Shrink();
}

// Taking C from A, B, C, D returns C and D and leaves A and B, so the stacking order survives in
// both parts. A control that is not a member yields an empty list.
std::vector<Control*> PaintingLayer::TakeFrom(Control& member) {
  auto from = std::find(members_.begin(), members_.end(), &member);
  std::vector<Control*> taken(from, members_.end());
  members_.erase(from, members_.end());
  for (Control* c : taken) {
    c->layer_ = nullptr;
    Forget(*c);  // the pointer-inside flag stays with the control
    if (Sees(*c)) update(c->viewRect_);
  }
  Shrink();
  return taken;
}

void PaintingLayer::Forget(const Control& member) {
  if (hovered_ == &member) {
    hovered_ = nullptr;
    ApplyCursor();
  }
  if (pressed_ == &member) pressed_ = nullptr;
}

bool PaintingLayer::Sees(const Control& member) const {
  return member.placed_ && member.IsShown();
}

void PaintingLayer::Repaint(const Control& member) {
  if (Sees(member) && isVisible()) update(member.viewRect_);
}

void PaintingLayer::MemberMoved(const Control& member, const QRect& old) {
  if (!Sees(member)) return;
  if (isVisible()) update(old);
  Grow(member.viewRect_);
  Shrink();
}

// A member that gets hidden loses the hover but stays the pressed one, so the release of a held
// button still reaches it.
void PaintingLayer::MemberShownChanged(const Control& member) {
  if (Sees(member)) {
    Grow(member.viewRect_);
    return;
  }
  if (hovered_ == &member) {
    hovered_ = nullptr;  // the control posts its own Exit
    ApplyCursor();
  }
  if (isVisible()) update(member.viewRect_);
  Shrink();
}

// The mask grows at once, so that a member is drawn as soon as it is shown; it shrinks later (a mask
// too large only holds back the pointer from the widgets below it until then).
void PaintingLayer::Grow(const QRect& area) {
  const QRect inside = area & rect();
  if (inside.isEmpty()) return;
  // This asks whether the layer itself was hidden, not whether it is on screen, so a layer in a
  // window not yet shown can go on to the union below. A hidden layer starts over with this one
  // rectangle as its mask.
  if (isHidden()) {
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

void PaintingLayer::MemberCursorChanged(const Control& member) {
  if (hovered_ == &member) ApplyCursor();
}

Control* PaintingLayer::MemberAt(QPoint at) const {
  for (auto it = members_.rbegin(); it != members_.rend(); ++it) {
    if (Sees(**it) && (*it)->viewRect_.contains(at)) return *it;
  }
  return nullptr;
}

void PaintingLayer::FlushMask() {
  if (!maskDirty_) return;
  maskDirty_ = false;
  QRegion shown;
  for (Control* member : members_) {
    if (Sees(*member)) shown += member->viewRect_;
  }
  shown &= rect();
  // Qt takes an empty mask as no mask at all, which would let the layer catch the pointer over the
  // whole surface, so it is hidden instead.
  if (shown.isEmpty()) {
    hide();
    return;
  }
  if (mask() != shown) setMask(shown);
  if (isHidden()) show();
}

void PaintingLayer::ScheduleMask() {
  // Many requests in one handler share a single queued call. If an event has flushed the mask
  // meanwhile, that call finds nothing dirty; if the layer is deleted first, Qt drops it.
  if (maskScheduled_) return;
  maskScheduled_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        maskScheduled_ = false;
        FlushMask();
      },
      Qt::QueuedConnection);
}

void PaintingLayer::FitSurface() {
  if (parentWidget() == nullptr || parentWidget()->size() == size()) return;
  setGeometry(QRect(QPoint(0, 0), parentWidget()->size()));
  maskDirty_ = true;
  // Members outside the old bounds may now lie inside, so the mask is computed without waiting.
  FlushMask();
}

void PaintingLayer::SetHovered(Control* member) {
  if (member == hovered_) return;
  Control* old = hovered_;
  // The new state is set before any handler runs. The Leave handler may hide or remove the new
  // member, hence the second check before Enter is delivered.
  hovered_ = member;
  ApplyCursor();
  if (old != nullptr) old->DeliverMouse(QEvent::Leave, 0, 0, false);
  if (member != nullptr && hovered_ == member) member->DeliverMouse(QEvent::Enter, 0, 0, false);
}

void PaintingLayer::ApplyCursor() {
  ShowCursorOf(*this, hovered_ != nullptr ? hovered_->cursor_ : MouseCursor::StandardPointer);
}

void PaintingLayer::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  // Creation order puts later members on top, matching the reverse search in MemberAt.
  for (Control* member : members_) {
    if (!Sees(*member)) continue;
    const QRect r = member->viewRect_;
    if (!r.intersects(area)) continue;
    painter.save();
    // The translation comes before the clip, so both the clip and the member's painting use
    // coordinates that start at its own corner.
    painter.translate(r.topLeft());
    painter.setClipRect(QRect(QPoint(0, 0), r.size()));
    member->PaintView(painter);
    painter.restore();
  }
}

bool PaintingLayer::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Enter: {
      FlushMask();
      auto* enter = static_cast<QEnterEvent*>(event);
      SetHovered(MemberAt(enter->position().toPoint()));
      return true;
    }
    case QEvent::Leave:
      SetHovered(nullptr);
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
      FlushMask();
      auto* mouse = static_cast<QMouseEvent*>(event);
      // A move reports no button of its own, so it is let through here; presses and releases of
      // other buttons get Qt's default handling.
      if (event->type() != QEvent::MouseMove && mouse->button() != Qt::LeftButton)
        return QWidget::event(event);
      const QPointF at = mouse->position();
      const bool buttons = mouse->buttons() != Qt::NoButton;
      Control* target = nullptr;
      // With no button held, a move updates the hover. While one is held, moves go to the pressed
      // member even outside its rectangle, and the hover stays as it was.
      if (event->type() == QEvent::MouseMove && !buttons) {
        target = MemberAt(at.toPoint());
        SetHovered(target);
      } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        target = pressed_ = MemberAt(at.toPoint());
      } else {
        target = pressed_ != nullptr ? pressed_ : MemberAt(at.toPoint());
        // Cleared before delivery, so the release handler already sees no pressed member.
        if (event->type() == QEvent::MouseButtonRelease) pressed_ = nullptr;
      }
      // Positions become relative to the member: with its left at 40 and top at 10, a press at
      // (45, 12) arrives as (5, 2).
      if (target != nullptr)
        target->DeliverMouse(event->type(), at.x() - target->left_, at.y() - target->top_, buttons);
      event->accept();
      return true;
    }
    case QEvent::ToolTip: {
      FlushMask();
      auto* help = static_cast<QHelpEvent*>(event);
      Control* member = MemberAt(help->pos());
      if (member != nullptr && !member->helpTag_.empty()) {
        // Given the member's rectangle, Qt hides the tip once the pointer leaves that member, even
        // if it is still over the layer.
        QToolTip::showText(help->globalPos(), text::ToDisplay(member->helpTag_), this, member->viewRect_);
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
