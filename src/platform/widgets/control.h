#pragma once

// The control base. Every control class derives from Control and plugs in like this:
//
//   struct StaticTextDesign {              // the class's design block: the common part first,
//     ControlDesign control;               // then the class's own properties, each optional
//     std::optional<std::string> text;
//   };
//   class StaticText : public Control {
//    public:
//     StaticText() { UsePaintingLayer(); }                      // its view, chosen once
//     void ApplyDesign(const StaticTextDesign& d) { if (d.text) SetText(*d.text); }  // own part only
//     void SetText(const std::string& t) { text_ = t; Repaint(); }   // store, then push
//    protected:
//     void PaintView(QPainter& painter) override;               // draws it in its own coordinates
//   };
//
// - The view (control_view.h): the constructor chooses one, once, by the class. AttachWidget(widget)
//   hands over a widget of its own, made parentless, for a class that takes focus or keys; New<T>() then
//   makes it a child of the window's content surface (creation order is stacking order). UseLateWidget()
//   is for a class whose widget waits until the control can be seen: MakeWidget then makes it from the
//   stored values. UsePaintingLayer() is for a class that takes no focus and no keys (shapes, lines,
//   labels, canvases): PaintView draws it, on one painting layer that draws each run of consecutive such
//   controls of a window in creation order. A control without a view (a timer) chooses none. Whatever
//   the view, the control stores every value and pushes it; getters never read Qt.
// - The design block: Window::SetProperties(control, XDesign{...}) applies `design.control` (name and
//   index of an unregistered control, geometry, flags), then calls control.ApplyDesign(design), then
//   gives the control its parent and shows what should be seen. ApplyDesign applies only the class's
//   own optional members that are set.
// - Events: each event E has OnE(handler), a protected virtual HandleE that by default calls RaiseE,
//   and RaiseE that calls the handler. Handlers take the raising control first, typed as the class the
//   handler names (checked once, when it is attached): OnE stores Bind<F, Args...>(handler). Calls
//   from Qt into program code go through Deliver(), never directly, so that exceptions are caught and
//   the order of events holds; events that the program causes itself (SetValue raising Action) are
//   raised at once, without Deliver.
// - The pointer events (Enter, Exit, Down, Up, Drag, Move) come from the view; a class only chooses
//   what an unclaimed press does (a custom widget ignores it, a line edit edits). A widget whose presses
//   land on a child (a scroll area's viewport) hands it to WatchPointerOf().
// - Hooks: WidgetRect() (the view's rectangle, e.g. inflated for a line), TakesFocus() (focus only for
//   controls that take it), AnswersReturn()/AnswerReturn() (the default button). Call
//   UpdateGeometry() or UpdateFocusPolicy() when what a hook returns changes.
// - Events derived from a handler's effect, and timer actions, are posted
//   (Runtime::Current().GetDispatcher().Post): they run once no handler is running, never inside a
//   nested loop such as a message box.
// - Constructors must neither use GetWindow() nor attach handlers typed as a subclass: the window is
//   set by New<T>() right after construction, and the dynamic type is complete only then.

#include <QRect>
#include <QWidget>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/exceptions.h"
#include "platform/widgets/control_view.h"

class QPainter;

namespace platform {

class Window;

inline constexpr int kNotInArray = std::numeric_limits<int>::min();

enum class MouseCursor { StandardPointer, FingerPointer, ArrowNorthwestSoutheast, IBeam, Watch };

// The common part of every design block; only the optional members that are set are applied.
struct ControlDesign {
  std::string name;
  int index = kNotInArray;
  int left = 0, top = 0, width = 0, height = 0;  // window coordinates
  std::string initialParent;                     // "" = the window; "bg(3)" a member of an array
  std::optional<bool> visible, enabled, tabStop;
  std::optional<bool> lockLeft, lockTop, lockRight, lockBottom;
  std::optional<int> tabIndex;
  std::optional<std::string> helpTag;
};

namespace detail {
template <class F>
struct CallableTraits : CallableTraits<decltype(&std::remove_cvref_t<F>::operator())> {};
template <class C, class R, class A, class... As>
struct CallableTraits<R (C::*)(A, As...) const> {
  using First = A;
};
template <class C, class R, class A, class... As>
struct CallableTraits<R (C::*)(A, As...)> {
  using First = A;
};
template <class R, class A, class... As>
struct CallableTraits<R (*)(A, As...)> {
  using First = A;
};
// The class of the control a handler takes as its first argument.
template <class F>
using HandlerSelf = std::remove_cvref_t<typename CallableTraits<F>::First>;
}  // namespace detail

class Control : private ViewOwner {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  int Index() const { return index_; }  // kNotInArray outside an array
  void SetIndex(int index) { index_ = index; }

  Window& GetWindow() const;                          // NilObjectException when made outside a window
  Control* ParentControl() const { return parent_; }  // null: the window itself

  // Window coordinates. Moving a control moves every control inside it by the same distance;
  // resizing moves nothing.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);

  // Stored only: the windows are not resizable.
  bool LockLeft() const { return lockLeft_; }
  bool LockTop() const { return lockTop_; }
  bool LockRight() const { return lockRight_; }
  bool LockBottom() const { return lockBottom_; }
  void SetLockLeft(bool value) { lockLeft_ = value; }
  void SetLockTop(bool value) { lockTop_ = value; }
  void SetLockRight(bool value) { lockRight_ = value; }
  void SetLockBottom(bool value) { lockBottom_ = value; }

  // The control's own flag; IsShown() also needs every design parent to be visible.
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool IsShown() const;

  // The control's own flag, not inherited. A disabled control takes no mouse or key events.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  const std::string& HelpTag() const { return helpTag_; }  // the tooltip; empty means none
  void SetHelpTag(const std::string& text);

  // The cursor shown while the pointer is over this control only.
  platform::MouseCursor MouseCursor() const { return cursor_; }
  void SetMouseCursor(platform::MouseCursor cursor);

  int TabIndex() const { return tabIndex_; }

  // Open: once, for the design's controls after all of them exist (in creation order, before the
  // window's Open); for a control made later, when it is registered.
  template <class F>
  void OnOpen(F handler) {
    open_ = Bind<F>(std::move(handler));
  }
  // bool(Me&, x, y), x and y from the control's top left. True claims the press: MouseDrag and
  // MouseUp of that press follow. False leaves it unclaimed.
  template <class F>
  void OnMouseDown(F handler) {
    mouseDown_ = Bind<F, int, int>(std::move(handler));
  }
  template <class F>
  void OnMouseUp(F handler) {
    mouseUp_ = Bind<F, int, int>(std::move(handler));
  }
  template <class F>
  void OnMouseDrag(F handler) {
    mouseDrag_ = Bind<F, int, int>(std::move(handler));
  }
  template <class F>
  void OnMouseMove(F handler) {
    mouseMove_ = Bind<F, int, int>(std::move(handler));
  }
  template <class F>
  void OnMouseEnter(F handler) {
    mouseEnter_ = Bind<F>(std::move(handler));
  }
  // Also raised (posted) when the control stops being shown while the pointer is over it.
  template <class F>
  void OnMouseExit(F handler) {
    mouseExit_ = Bind<F>(std::move(handler));
  }

  // The widget that shows the control: its own, or the one made when it could first be seen. Null
  // until then, for a control drawn by its window's painting layer and for one without a view.
  QWidget* Widget() const { return view_ ? view_->Widget() : nullptr; }

 protected:
  Control();

  // The view, chosen once by the class in its constructor (see the top of this file).
  // A widget of its own, made without a parent; the control owns it from here on.
  void AttachWidget(QWidget* widget);
  // A widget made by MakeWidget, from the stored values, once the control can be seen: shown, in a
  // shown window, inside the content area. Until then Widget() is null and the class keeps its values.
  void UseLateWidget();
  virtual QWidget* MakeWidget() { return nullptr; }
  // Drawn by PaintView on its window's painting layer.
  void UsePaintingLayer();
  // Draws the control in its own coordinates (the view rectangle's top left is 0, 0), with a painter
  // clipped to that rectangle.
  virtual void PaintView(QPainter& painter) { (void)painter; }
  // Asks the view to draw the control again.
  void Repaint();
  // The view's rectangle in the control's own coordinates: 0, 0 and the size of WidgetRect().
  QRect ViewRect() const;
  // A part of its own widget that receives the presses itself (a scroll area's viewport): its presses,
  // moves and releases become the control's pointer events too, in the control's coordinates.
  void WatchPointerOf(QWidget* part);

  virtual void HandleOpen() { RaiseOpen(); }
  virtual bool HandleMouseDown(int x, int y) { return RaiseMouseDown(x, y); }
  virtual void HandleMouseUp(int x, int y) { RaiseMouseUp(x, y); }
  virtual void HandleMouseDrag(int x, int y) { RaiseMouseDrag(x, y); }
  virtual void HandleMouseMove(int x, int y) { RaiseMouseMove(x, y); }
  virtual void HandleMouseEnter() { RaiseMouseEnter(); }
  virtual void HandleMouseExit() { RaiseMouseExit(); }
  void RaiseOpen();
  bool RaiseMouseDown(int x, int y);
  void RaiseMouseUp(int x, int y);
  void RaiseMouseDrag(int x, int y);
  void RaiseMouseMove(int x, int y);
  void RaiseMouseEnter();
  void RaiseMouseExit();

  // The widget's rectangle in the content surface; the control's own rectangle by default.
  virtual QRect WidgetRect() const { return QRect(left_, top_, width_, height_); }
  // Whether the control takes keyboard focus at all (text fields do); none by default.
  virtual bool TakesFocus() const { return false; }
  // The default button: answers the Return key of its window when shown and enabled.
  virtual bool AnswersReturn() const { return false; }
  virtual void AnswerReturn() {}

  // Pushes the stored rectangle, or the focus rule, to the widget again (after a hook's input changed).
  void UpdateGeometry();
  void UpdateFocusPolicy();

  // Runs a call from Qt into program code through the dispatcher; true when it returned normally.
  bool Deliver(const std::function<void()>& call) const;

  // A handler taking its control first (as the class it names) and then Args, as a call of Args only.
  template <class F, class... Args>
  auto Bind(F handler) {
    using Self = detail::HandlerSelf<F>;
    static_assert(std::is_base_of_v<Control, Self>, "a handler takes its control first");
    auto* self = dynamic_cast<Self*>(this);
    if (self == nullptr) throw TypeMismatchException("Handler for another class of control: " + name_);
    return [self, handler = std::move(handler)](Args... args) { return handler(*self, args...); };
  }

 private:
  friend class Window;

  // ViewOwner: what the view asks of the control.
  Control& Viewed() override { return *this; }
  void DrawView(QPainter& painter) override { PaintView(painter); }
  QWidget* MakeView() override { return MakeWidget(); }
  bool PointerEvent(int type, QPointF at, bool buttonsDown) override;

  void ChooseView(std::unique_ptr<ControlView> view);
  void JoinWindow(Window& window, ViewSite& site);  // made by the window's New<T>()
  void SyncShown();  // this control and every control inside it
  void SyncOneShown();
  void MoveBy(int dx, int dy);
  void SetParent(Control* parent);

  std::string name_;
  int index_ = kNotInArray;
  Window* window_ = nullptr;
  Control* parent_ = nullptr;
  std::vector<Control*> children_;  // design children, in the order they got this parent
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool lockLeft_ = false, lockTop_ = false, lockRight_ = false, lockBottom_ = false;
  bool visible_ = true, enabled_ = true;
  bool tabStop_ = true;  // False keeps the Tab key away from the control
  int tabIndex_ = 0;
  std::string helpTag_;
  platform::MouseCursor cursor_ = platform::MouseCursor::StandardPointer;
  bool registered_ = false;
  bool mayBeSeen_ = false;  // registered or given its design: from then on its view may show it
  bool opened_ = false;
  bool pointerInside_ = false;
  bool pressClaimed_ = false;
  std::unique_ptr<ControlView> view_;  // null for a control without one
  std::shared_ptr<int> life_ = std::make_shared<int>(0);  // posted events check that the control lives

  std::function<void()> open_, mouseEnter_, mouseExit_;
  std::function<bool(int, int)> mouseDown_;
  std::function<void(int, int)> mouseUp_, mouseDrag_, mouseMove_;
};

}  // namespace platform
