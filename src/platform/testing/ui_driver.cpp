#include "platform/testing/ui_driver.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "platform/widgets/control.h"
#include "platform/widgets/painting_layer.h"
#include "platform/widgets/runtime.h"
#include "platform/widgets/text_field.h"
#include "platform/widgets/window.h"

namespace platform::testing {
namespace {

QPoint Centre(const Control& control) {
  return QPoint(control.Width() / 2, control.Height() / 2);
}

QWindow* Up(const QWindow* window) {
  return window->parent() != nullptr ? window->parent() : window->transientParent();
}

// The shown modal window that keeps the user away from `target`, as Qt decides it (the newest modal
// window first): none when the target is a modal window or lies within one; an application-modal window
// blocks every other window, a window-modal one its own family: the windows it lies within and every
// window within them.
const QWindow* BlockingWindow(const QWindow* target) {
  if (target == nullptr) return nullptr;
  std::vector<const QWindow*> modals;
  if (QWindow* newest = QGuiApplication::modalWindow()) modals.push_back(newest);
  for (const QWindow* window : QGuiApplication::topLevelWindows()) {
    if (window != QGuiApplication::modalWindow() && window->isVisible() && window->isModal())
      modals.push_back(window);
  }
  for (const QWindow* modal : modals) {
    if (modal == target || modal->isAncestorOf(target, QWindow::IncludeTransients)) return nullptr;
    if (modal->modality() == Qt::ApplicationModal) return modal;
    for (const QWindow* mine = target; mine != nullptr; mine = Up(mine)) {
      for (const QWindow* its = modal; its != nullptr; its = Up(its))
        if (its == mine) return modal;
    }
  }
  return nullptr;
}

void RefuseWhenBlocked(const QWidget* widget, const std::string& what) {
  if (widget == nullptr) return;
  const QWindow* target = widget->window()->windowHandle();
  if (const QWindow* modal = BlockingWindow(target)) {
    throw RuntimeException("No user could reach " + what + " in the window \"" +
                           target->title().toStdString() + "\": the modal window \"" +
                           modal->title().toStdString() + "\" blocks it.");
  }
}

// What a pointer at a point of the window's content area reaches: the widget there as Qt finds it
// (childAt respects masks), and the control that widget shows there: a layer's topmost member, or
// the control whose widget it is or lies in. Outside the content area nothing.
struct Reached {
  QWidget* widget = nullptr;
  Control* control = nullptr;
};

Reached ReachAt(Window& window, QPoint at) {
  QWidget* surface = window.ContentWidget();
  if (!surface->rect().contains(at)) return {};
  QWidget* widget = surface->childAt(at);
  if (widget == nullptr) return {surface, nullptr};
  QWidget* view = widget;
  while (view->parentWidget() != surface) view = view->parentWidget();
  if (auto* layer = dynamic_cast<PaintingLayer*>(view)) return {widget, layer->MemberAt(at)};
  for (int i = 0; i < window.ControlCount(); ++i) {
    if (window.ControlAt(i).Widget() == view) return {widget, &window.ControlAt(i)};
  }
  return {widget, nullptr};
}

// The widgets from `widget` up to the surface, innermost first, the surface included.
std::vector<QWidget*> Chain(QWidget* widget, const QWidget* surface) {
  std::vector<QWidget*> chain;
  for (QWidget* w = widget; w != nullptr; w = w == surface ? nullptr : w->parentWidget()) chain.push_back(w);
  return chain;
}

bool Holds(const std::vector<QWidget*>& widgets, const QWidget* widget) {
  return std::find(widgets.begin(), widgets.end(), widget) != widgets.end();
}

// A point of the control (in its coordinates) in a widget of its window.
QPoint InWidget(const QWidget& widget, const Control& control, QPoint at) {
  return widget.mapFrom(control.GetWindow().ContentWidget(), at + QPoint(control.Left(), control.Top()));
}

// Whether a click gives the widget the focus: its focus rule, and its focus proxy's, take clicks.
bool TakesClickFocus(const QWidget& widget) {
  const QWidget* proxy = &widget;
  while (proxy->focusProxy() != nullptr) proxy = proxy->focusProxy();
  return (widget.focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus &&
         (proxy->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus;
}

// What Qt does for a press that the window system delivers, before the widget sees it: the innermost
// enabled widget at the point, up to the window, that takes the focus by click gets it; the search
// stops at a widget that has the focus already.
void GiveFocusAsAClickDoes(QWidget& pressed, QPoint local) {
  for (QWidget* widget = &pressed; widget != nullptr; widget = widget->parentWidget()) {
    if (widget->isEnabled() && widget->rect().contains(local) && TakesClickFocus(*widget)) {
      widget->setFocus(Qt::MouseFocusReason);
      return;
    }
    if (widget->isWindow()) return;
    const QWidget* focused = widget->focusProxy() != nullptr ? widget->focusProxy() : widget;
    if (focused->hasFocus()) return;
    local += widget->pos();
  }
}

// Appends to `path` the actions down to the first one named for the item, depth first in the order
// shown; false when there is none.
bool FindInMenus(const QList<QAction*>& actions, const QString& name, std::vector<QAction*>& path) {
  for (QAction* action : actions) {
    path.push_back(action);
    if (action->objectName() == name) return true;
    if (QMenu* menu = action->menu(); menu != nullptr && FindInMenus(menu->actions(), name, path)) {
      return true;
    }
    path.pop_back();
  }
  return false;
}

QMenuBar* BarOf(Window& window) {
  auto* frame = qobject_cast<QMainWindow*>(window.FrameWidget());
  return frame != nullptr ? qobject_cast<QMenuBar*>(frame->menuWidget()) : nullptr;
}

// The actions from the window's menu bar down to the item's: the top-level menu, any submenu, the
// item's own last. In a window without a bar, the action of that name that the frame holds for a
// shortcut. Empty when there is none.
std::vector<QAction*> MenuPath(Window& window, const std::string& itemName) {
  const QString name = QString::fromStdString(itemName);
  std::vector<QAction*> path;
  if (QMenuBar* bar = BarOf(window)) {
    FindInMenus(bar->actions(), name, path);
    return path;
  }
  for (QAction* action : window.FrameWidget()->actions()) {
    if (action->objectName() == name) return {action};
  }
  return path;
}

// The item's action when a user could choose it now, else null.
QAction* Choosable(Window& window, const std::string& itemName) {
  if (!window.FrameWidget()->isVisible()) return nullptr;
  if (QMenuBar* bar = BarOf(window); bar != nullptr && !bar->isVisible()) return nullptr;
  const std::vector<QAction*> path = MenuPath(window, itemName);
  if (path.empty()) return nullptr;
  for (const QAction* action : path) {
    if (!action->isEnabled() || !action->isVisible()) return nullptr;
  }
  return path.back();
}

}  // namespace

std::string UiDriver::Named(const Control& control) {
  return control.Index() == kNotInArray ? control.Name()
                                        : control.Name() + "(" + std::to_string(control.Index()) + ")";
}

// By the control's window, so that a control drawn by a painting layer needs no widget for it.
void UiDriver::RefuseBlocked(const Control& control) {
  RefuseWhenBlocked(control.GetWindow().FrameWidget(), "the control " + control.Name());
}

void UiDriver::RefuseUnfocused(const TextField& field, const std::string& doing) {
  const QWidget* widget = field.Widget();
  if (widget != nullptr && widget->hasFocus()) return;
  throw RuntimeException("No user could " + doing + " the field " + Named(field) +
                         ": it does not have the keyboard focus.");
}

QWidget& UiDriver::Reach(Control& control, QPoint at) {
  RefuseBlocked(control);
  Drain();  // a user acts once the event loop has run: the layers' masks are up to date
  const QPoint point = at + QPoint(control.Left(), control.Top());
  const Reached reached = ReachAt(control.GetWindow(), point);
  if (reached.control != &control) {
    throw RuntimeException("No user could reach the control " + Named(control) + " at " +
                           std::to_string(point.x()) + ", " + std::to_string(point.y()) + ": " +
                           (reached.control != nullptr ? "the control " + Named(*reached.control) + " lies there"
                                                       : "no control lies there") +
                           ".");
  }
  return *reached.widget;
}

QWidget& UiDriver::ReachForPress(Control& control, QPoint at) {
  QWidget& widget = Reach(control, at);
  QApplication::setActiveWindow(widget.window());
  GiveFocusAsAClickDoes(widget, InWidget(widget, control, at));
  return widget;
}

Control* UiDriver::ControlUnder(Window& window, QPoint at) {
  Drain();
  return ReachAt(window, at).control;
}

Qt::CursorShape UiDriver::PointerCursor() {
  Drain();
  if (surface_ == nullptr) return Qt::ArrowCursor;
  QWidget* under = surface_->childAt(restsAt_);
  return (under != nullptr ? under : surface_.data())->cursor().shape();
}

void UiDriver::Click(Control& control) {
  Click(control, Centre(control));
}

void UiDriver::Click(Control& control, QPoint at) {
  Press(control, at);
  Release(control, at);
}

void UiDriver::Press(Control& control) {
  Press(control, Centre(control));
}

void UiDriver::Press(Control& control, QPoint at) {
  QWidget& widget = ReachForPress(control, at);
  pressed_ = &widget;
  pressedControl_ = &control;
  buttonDown_ = true;
  SendMouse(widget, QEvent::MouseButtonPress, InWidget(widget, control, at));
}

void UiDriver::Release(Control& control) {
  Release(control, Centre(control));
}

void UiDriver::Release(Control& control, QPoint at) {
  SendButton(control, QEvent::MouseButtonRelease, at);
  pressed_ = nullptr;
  pressedControl_ = nullptr;
}

void UiDriver::DragTo(Control& control, QPoint at) {
  if (!buttonDown_) {
    MoveTo(control, at);
    return;
  }
  SendButton(control, QEvent::MouseMove, at);
}

// A release, or a move with the button held: to what took the press, wherever the point lies.
void UiDriver::SendButton(Control& control, int type, QPoint at) {
  RefuseBlocked(control);
  Drain();
  QWidget* target = pressed_.data();
  if (target != nullptr && pressedControl_ != &control) {
    throw RuntimeException("The press was made on another control than " + Named(control) + ".");
  }
  if (target == nullptr) target = &Reach(control, at);
  buttonDown_ = type == QEvent::MouseMove;
  SendMouse(*target, type, InWidget(*target, control, at));
}

void UiDriver::SendMouse(QWidget& widget, int type, QPoint local) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons buttons = buttonDown_ ? Qt::LeftButton : Qt::NoButton;
  QMouseEvent event(static_cast<QEvent::Type>(type), QPointF(local), QPointF(widget.mapTo(widget.window(), local)),
                    QPointF(widget.mapToGlobal(local)), button, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &event);
  Drain();
}

void UiDriver::MoveTo(Control& control, QPoint at) {
  QWidget& widget = Reach(control, at);
  buttonDown_ = false;
  QWidget* surface = control.GetWindow().ContentWidget();
  const QPoint point = at + QPoint(control.Left(), control.Top());
  if (surface_ != surface) LeaveWindow();
  if (under_ != &widget) {
    const std::vector<QWidget*> from = Chain(under_.data(), surface);
    const std::vector<QWidget*> to = Chain(&widget, surface);
    for (QWidget* w : from) {
      if (Holds(to, w)) continue;
      QEvent leave(QEvent::Leave);
      QCoreApplication::sendEvent(w, &leave);
    }
    for (auto it = to.rbegin(); it != to.rend(); ++it) {
      if (Holds(from, *it)) continue;
      const QPoint local = (*it)->mapFrom(surface, point);
      QEnterEvent enter(QPointF(local), QPointF((*it)->mapTo((*it)->window(), local)),
                        QPointF((*it)->mapToGlobal(local)));
      QCoreApplication::sendEvent(*it, &enter);
    }
  } else if (point != restsAt_) {
    SendMouse(widget, QEvent::MouseMove, widget.mapFrom(surface, point));
  }
  surface_ = surface;
  under_ = &widget;
  restsAt_ = point;
  Drain();
}

void UiDriver::Hover(Control& control) {
  MoveTo(control, Centre(control));
}

void UiDriver::Unhover(Control& control) {
  if (surface_ == control.GetWindow().ContentWidget()) LeaveWindow();
  Drain();
}

void UiDriver::LeaveWindow() {
  if (surface_ == nullptr) under_ = nullptr;
  for (QWidget* w : Chain(under_.data(), surface_.data())) {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(w, &leave);
  }
  surface_ = nullptr;
  under_ = nullptr;
}

void UiDriver::PressKey(Window& window, const std::string& keys) {
  QString text = QString::fromStdString(keys);
  text.replace(QStringLiteral("Cmd"), QStringLiteral("Ctrl"), Qt::CaseInsensitive);
  QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
  if (sequence.isEmpty()) throw RuntimeException("Not a key: " + keys);
  QWidget* frame = window.FrameWidget();
  RefuseWhenBlocked(frame, "the key " + keys);
  QApplication::setActiveWindow(frame);
  QWidget* target = frame->focusWidget() != nullptr ? frame->focusWidget() : frame;
  QTest::keyClick(target, sequence[0].key(), sequence[0].keyboardModifiers());
  Drain();
}

void UiDriver::PressReturn(Window& window) {
  PressKey(window, "Return");
}

bool UiDriver::ChooseMenu(Window& window, const std::string& itemName) {
  RefuseWhenBlocked(window.FrameWidget(), "the menu item " + itemName);
  Runtime::Current().GetDispatcher().Deliver([&window] { window.UpdateMenus(); });
  QAction* action = Choosable(window, itemName);
  if (action != nullptr) action->trigger();
  Drain();
  return action != nullptr;
}

bool UiDriver::IsMenuItemEnabled(Window& window, const std::string& itemName) {
  Runtime::Current().GetDispatcher().Deliver([&window] { window.UpdateMenus(); });
  bool enabled = Choosable(window, itemName) != nullptr;
  Drain();
  return enabled;
}

QAction* UiDriver::MenuAction(Window& window, const std::string& itemName) {
  const std::vector<QAction*> path = MenuPath(window, itemName);
  return path.empty() ? nullptr : path.back();
}

void UiDriver::CloseBox(Window& window) {
  QWidget* frame = window.FrameWidget();
  RefuseWhenBlocked(frame, "the close box");
  if (!frame->isVisible()) {
    throw RuntimeException("No user could reach the close box of the window \"" +
                           frame->windowTitle().toStdString() + "\": it is not shown.");
  }
  QCloseEvent event;
  QCoreApplication::sendEvent(frame, &event);
  Drain();
}

QImage UiDriver::Snapshot(Window& window) {
  return window.FrameWidget()->grab().toImage();
}

QImage UiDriver::ContentSnapshot(Window& window) {
  return window.ContentWidget()->grab().toImage();
}

QImage UiDriver::Screen(Window& window) {
  QWidget* frame = window.FrameWidget();
  Drain();
  // The window system's events (a new window is painted once it is exposed), then the repaints they
  // and the drain asked for. Timers stay the test's to fire.
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::X11ExcludeTimers);
  Drain();
  return frame->screen()->grabWindow(frame->winId()).toImage();
}

void UiDriver::Drain() {
  if (Runtime::Exists()) Runtime::Current().GetDispatcher().Drain();
}

}  // namespace platform::testing
