#pragma once

// Internal: one widget that draws a run of consecutive controls of a window that take no focus and no
// keys (shapes, lines, labels, canvases), so that a run of 42 cells costs one widget instead of 42.
//
// The layer covers the content surface; its mask is the union of its shown members' rectangles, so
// the pointer reaches it only over a member, and reaches the widgets below it everywhere else. It
// draws its members in creation order, each translated to its own rectangle and clipped to it, with
// the same painting code that a widget of the control's own would run. Pointer events are hit-tested
// to the topmost shown member at that point (later members lie above earlier ones), as Qt would pick
// the topmost of separate widgets: presses, moves and releases go to the member the press reached
// (Qt's implicit grab), Enter and Exit follow the member under the pointer, the cursor and the tooltip
// are that member's.

#include <QRegion>
#include <QWidget>
#include <vector>

namespace platform {

class Control;
enum class MouseCursor;

// Shows the cursor over the widget (StandardPointer: the widget's parent's).
void ShowCursorOf(QWidget& widget, MouseCursor cursor);

class PaintingLayer : public QWidget {
 public:
  explicit PaintingLayer(QWidget* surface);
  ~PaintingLayer() override;

  void Append(Control& member);
  void Remove(Control& member);
  // Takes out `member` and the members after it, in order: they move to other views.
  std::vector<Control*> TakeFrom(Control& member);

  // A member's look, rectangle (`old`: where it was) or being shown changed.
  void Repaint(const Control& member);
  void MemberMoved(const Control& member, const QRect& old);
  void MemberShownChanged(const Control& member);
  // A member's cursor changed (its tooltip is read when asked for).
  void MemberCursorChanged(const Control& member);

  // The mask grows at once when a member is shown or moved; it shrinks once control returns to the
  // event loop, so that many changes in one handler cost one computation. This computes it now.
  void FlushMask();
  // The content surface changed size.
  void FitSurface();

  // The topmost shown member at a point of the content surface, or null.
  Control* MemberAt(QPoint at) const;
  // The member under the pointer, and the member that the held button's press reached.
  Control* Hovered() const { return hovered_; }
  Control* Pressed() const { return pressed_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  bool Sees(const Control& member) const;
  void ScheduleMask();
  void Grow(const QRect& area);
  void Shrink();
  void SetHovered(Control* member);
  void ApplyCursor();
  void Forget(const Control& member);  // no longer hovered or pressed

  std::vector<Control*> members_;  // creation order
  Control* hovered_ = nullptr;
  Control* pressed_ = nullptr;
  bool maskDirty_ = true;
  bool maskScheduled_ = false;
};

}  // namespace platform
