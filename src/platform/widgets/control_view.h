#pragma once

// Internal: the one view through which a control is seen, chosen once by its class (control.h):
//
// - WidgetView: a widget of its own, made with the control (controls that take focus or keys), or
//   made when the control can first be seen (popups, lists, group boxes), so that a window does not
//   build widgets nobody sees.
// - LayerMember: drawn, with the consecutive controls of its kind, by one painting layer of its window
//   (painting_layer.h): labels, shapes, lines and canvases, which take no focus and no keys.
//
// The control pushes what is seen to its view (rectangle, being seen, enabled, tooltip, cursor, focus
// rule, repaints); the view keeps what it is told and never reads the control's members. A view reaches
// its control only through ViewOwner and its window only through ViewSite.

#include <QPointF>
#include <QtCore/qnamespace.h>
#include <QPointer>
#include <QRect>
#include <memory>
#include <string>

class QObject;
class QPainter;
class QWidget;

namespace platform {

class Control;
class PaintingLayer;
enum class MouseCursor;

// Shows the cursor over the widget (StandardPointer: the widget's parent's).
void ShowCursorOf(QWidget& widget, MouseCursor cursor);

// What a view asks of its control.
class ViewOwner {
 public:
  virtual Control& Viewed() = 0;
  // Draws the control in its own coordinates (the view rectangle's top left is 0, 0).
  virtual void DrawView(QPainter& painter) = 0;
  // The widget of a control whose widget is made late, made from the control's stored values.
  virtual QWidget* MakeView() = 0;
  // A pointer event (a QEvent type) that reached the view, at a point in window coordinates. True
  // when the control took it: a claimed press and what follows it.
  virtual bool PointerEvent(int type, QPointF at, bool buttonsDown) = 0;

 protected:
  ~ViewOwner() = default;
};

// What a view asks of its window.
class ViewSite {
 public:
  // The content surface: every view is a direct child of it, its coordinates are window coordinates.
  virtual QWidget& Surface() = 0;
  // Built, not closing, and shown or being shown: a late widget may be made.
  virtual bool ShowsControls() const = 0;
  // The lowest view lying above the control's place in the stacking order, or null when none does.
  virtual QWidget* ViewAbove(const Control& control) const = 0;
  // Puts a widget made late into the Tab order, after the widget of the control made before it.
  virtual void PutInTabOrder(const Control& control) = 0;
  // The layer that draws the next control of a run of consecutive drawn controls.
  virtual PaintingLayer& LayerForNext() = 0;
  // A widget comes between: the next drawn control starts a new layer.
  virtual void BreakLayerRun() = 0;
  // A view was shown, hidden or moved: what lies under a resting pointer may have changed.
  virtual void ViewsChanged() = 0;
  // The pointer was seen over a view, or the surface itself, at a point of the content area.
  virtual void PointerSeen(const QWidget& over, QPoint at) = 0;
  // A layer's member is under the pointer now (true), or no longer (false).
  virtual void LayerHovers(PaintingLayer& layer, bool hovers) = 0;

 protected:
  ~ViewSite() = default;
};

class ControlView {
 public:
  ControlView() = default;
  virtual ~ControlView() = default;
  ControlView(const ControlView&) = delete;
  ControlView& operator=(const ControlView&) = delete;

  // The widget that shows the control: its own, or the one made late once it is made; null for a
  // layer's member.
  virtual QWidget* Widget() const { return nullptr; }
  // What shows the control on the content surface now (its widget or its layer), for stacking.
  virtual QWidget* OnSurface() const = 0;

  // The window adopted the control.
  virtual void Adopt(ViewSite& site) = 0;
  // The rectangle in window coordinates, as Control::WidgetRect gives it.
  virtual void SetRect(const QRect& rect) = 0;
  // Whether the control is to be seen: given its design or registered, and shown with its parents.
  virtual void SetSeen(bool seen) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual void SetToolTip(const std::string& text) = 0;
  virtual void SetCursor(MouseCursor cursor) = 0;
  virtual void SetFocusPolicy(Qt::FocusPolicy policy) { (void)policy; }
  virtual void Repaint() = 0;
  // The window shows its controls now.
  virtual void WindowShows() {}
};

// A widget of its own, made with the control, or made when the control can first be seen (shown, in
// a shown window, inside the content area): until then the view keeps what it is told, then the
// control makes the widget from its values and the view puts it in its creation-order place.
class WidgetView : public ControlView {
 public:
  // Takes over the widget, made without a parent.
  WidgetView(ViewOwner& owner, QWidget* widget);
  // The widget is made late, by ViewOwner::MakeView.
  explicit WidgetView(ViewOwner& owner);
  ~WidgetView() override;

  QWidget* Widget() const override { return widget_.data(); }
  QWidget* OnSurface() const override { return widget_.data(); }
  void Adopt(ViewSite& site) override;
  void SetRect(const QRect& rect) override;
  void SetSeen(bool seen) override;
  void SetEnabled(bool enabled) override;
  void SetToolTip(const std::string& text) override;
  void SetCursor(MouseCursor cursor) override;
  void SetFocusPolicy(Qt::FocusPolicy policy) override;
  void Repaint() override;
  void WindowShows() override;

  // A part of the widget that receives the presses itself (a scroll area's viewport): its pointer
  // events are the control's too.
  void WatchPointerOf(QWidget& part);

 private:
  class Filter;

  void Attach(QWidget* widget);
  void MakeWhenSeen();

  ViewOwner& owner_;
  ViewSite* site_ = nullptr;
  std::unique_ptr<Filter> filter_;
  QPointer<QWidget> widget_;
  // What the widget shows, kept for a widget made late.
  QRect rect_;
  bool seen_ = false, enabled_ = true;
  std::string toolTip_;
  MouseCursor cursor_{};
  Qt::FocusPolicy focus_ = Qt::NoFocus;
};

class LayerMember : public ControlView {
 public:
  explicit LayerMember(ViewOwner& owner) : owner_(owner) {}
  ~LayerMember() override;

  QWidget* OnSurface() const override;
  void Adopt(ViewSite& site) override;
  void SetRect(const QRect& rect) override;
  void SetSeen(bool seen) override;
  void SetEnabled(bool enabled) override;
  void SetToolTip(const std::string& text) override { toolTip_ = text; }  // the layer reads it when asked
  void SetCursor(MouseCursor cursor) override;
  void Repaint() override;

  // For the layer.
  ViewOwner& Owner() const { return owner_; }
  const QRect& Rect() const { return rect_; }  // its size never negative
  bool Seen() const { return seen_; }
  const std::string& ToolTip() const { return toolTip_; }
  MouseCursor Cursor() const { return cursor_; }
  void LayerGone() { layer_ = nullptr; }

 private:
  ViewOwner& owner_;
  PaintingLayer* layer_ = nullptr;
  QRect rect_;
  bool seen_ = false;
  std::string toolTip_;
  MouseCursor cursor_{};
};

}  // namespace platform
