#pragma once

// Internal: one widget that draws a run of consecutive controls of a window that take no focus and no
// keys (shapes, lines, labels, canvases), so that a run of 42 cells costs one widget instead of 42.
//
// The layer covers the content surface; its mask is the union of its shown members' rectangles, so
// the pointer reaches it only over a member, and reaches the widgets below it everywhere else. It
// draws its members in creation order, each translated to its own rectangle and clipped to it. Pointer
// events are hit-tested to the topmost shown member at that point (later members lie above earlier
// ones), as Qt would pick the topmost of separate widgets: presses, moves and releases go to the member
// the press reached (Qt's implicit grab), Enter and Exit follow the member under the pointer, the cursor
// and the tooltip are that member's. When a member is shown, hidden or moved, its window re-checks what
// lies under a resting pointer and the layer hovers what lies there now, with Enter and Exit as Qt gives
// them to widgets that appear under the pointer or vanish from it.

#include <QRegion>
#include <QWidget>
#include <vector>

namespace platform {

class Control;
class LayerMember;
class ViewSite;

class PaintingLayer : public QWidget {
 public:
  PaintingLayer(QWidget& surface, ViewSite& site);
  ~PaintingLayer() override;

  void Append(LayerMember& member);
  // A member going away gets no Exit, as a deleted widget gets no leave event.
  void Remove(LayerMember& member);

  // A member's look, rectangle (`old`: where it was) or being seen changed.
  void Repaint(const LayerMember& member);
  void MemberMoved(const LayerMember& member, const QRect& old);
  void MemberShownChanged(const LayerMember& member);
  // A member's cursor changed (its tooltip is read when asked for).
  void MemberCursorChanged(const LayerMember& member);

  // The mask grows at once when a member is shown or moved; it shrinks once control returns to the
  // event loop, so that many changes in one handler cost one computation. This computes it now.
  void FlushMask();
  // The content surface changed size.
  void FitSurface();

  // The layer's hit test: the control of the topmost shown member at a point of the content surface,
  // or null.
  Control* MemberAt(QPoint at) const;
  // The pointer rests at a point of this layer: the member there is hovered from now on.
  void HoverAt(QPoint at);
  // The pointer rests over another view: no member is hovered.
  void Unhover();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  LayerMember* TopmostAt(QPoint at) const;
  void ScheduleMask();
  void Grow(const QRect& area);
  void Shrink();
  void SetHovered(LayerMember* member);
  void ApplyCursor();
  void Forget(const LayerMember& member);  // no longer hovered or pressed

  ViewSite& site_;
  std::vector<LayerMember*> members_;  // creation order
  LayerMember* hovered_ = nullptr;
  LayerMember* pressed_ = nullptr;
  bool maskDirty_ = true;
  bool maskScheduled_ = false;
};

}  // namespace platform
