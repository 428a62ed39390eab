#include "platform/testing/ui_driver.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "platform/widgets/control.h"
#include "platform/widgets/painting_layer.h"
#include "platform/widgets/runtime.h"
#include "platform/widgets/window.h"

namespace platform::testing {
namespace {

QWidget& WidgetOf(const Control& control) {
  QWidget* widget = control.Widget();
  if (widget == nullptr) throw NilObjectException("The control " + control.Name() + " has no widget.");
  return *widget;
}

// From the control's coordinates to its widget's (the widget may be larger, as a line's).
QPoint ToWidget(const Control& control, QPoint at) {
  QWidget& widget = WidgetOf(control);
  return at + QPoint(control.Left() - widget.x(), control.Top() - widget.y());
}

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

// What a pointer event meant for a control drawn by a painting layer would reach.
enum class Reach { Press, Held, Move, Enter, Leave };

// The layer that would deliver the event to this very control at that point (in the control's
// coordinates), as a user's pointer there would; null when it would reach another control (one
// lying above it there, the one holding the press) or none (the control is hidden), and the control
// then needs a widget of its own to be driven as before.
PaintingLayer* LayerFor(const Control& control, QPoint at, Reach reach) {
  PaintingLayer* layer = control.Layer();
  if (layer == nullptr) return nullptr;
  layer->FlushMask();
  const bool here = layer->MemberAt(at + QPoint(control.Left(), control.Top())) == &control;
  bool reaches = false;
  switch (reach) {
    case Reach::Press:
      reaches = here;
      break;
    case Reach::Held:
      reaches = layer->Pressed() == &control || (layer->Pressed() == nullptr && here);
      break;
    case Reach::Move:
      reaches = here && layer->Hovered() == &control;
      break;
    case Reach::Enter:
      reaches = here && (layer->Hovered() == nullptr || layer->Hovered() == &control);
      break;
    case Reach::Leave:
      reaches = layer->Hovered() == &control;
      break;
  }
  return reaches ? layer : nullptr;
}

}  // namespace

// By the control's window, so that a control drawn by a painting layer needs no widget of its own for it.
void UiDriver::RefuseBlocked(const Control& control) {
  RefuseWhenBlocked(control.GetWindow().FrameWidget(), "the control " + control.Name());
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
  buttonDown_ = true;
  SendMouse(control, QEvent::MouseButtonPress, at);
}

void UiDriver::Release(Control& control) {
  Release(control, Centre(control));
}

void UiDriver::Release(Control& control, QPoint at) {
  buttonDown_ = false;
  SendMouse(control, QEvent::MouseButtonRelease, at);
}

void UiDriver::DragTo(Control& control, QPoint at) {
  SendMouse(control, QEvent::MouseMove, at);
}

void UiDriver::MoveTo(Control& control, QPoint at) {
  buttonDown_ = false;
  SendMouse(control, QEvent::MouseMove, at);
}

void UiDriver::SendMouse(Control& control, int type, QPoint at) {
  RefuseBlocked(control);
  const Reach reach = type == QEvent::MouseButtonPress ? Reach::Press
                      : type == QEvent::MouseMove && !buttonDown_ ? Reach::Move
                                                                  : Reach::Held;
  if (PaintingLayer* layer = LayerFor(control, at, reach)) {
    SendMouseTo(*layer, type, at + QPoint(control.Left(), control.Top()));  // the layer covers the surface
    return;
  }
  SendMouseTo(WidgetOf(control), type, ToWidget(control, at));
}

void UiDriver::SendMouseTo(QWidget& view, int type, QPoint local) {
  QWidget* target = &view;
  if (auto* area = qobject_cast<QAbstractScrollArea*>(target)) {  // its viewport takes the presses
    local = area->viewport()->mapFrom(area, local);
    target = area->viewport();
  }
  QWidget& widget = *target;
  Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  Qt::MouseButtons buttons = buttonDown_ ? Qt::LeftButton : Qt::NoButton;
  QMouseEvent event(static_cast<QEvent::Type>(type), QPointF(local),
                    QPointF(widget.mapTo(widget.window(), local)), QPointF(widget.mapToGlobal(local)), button,
                    buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &event);
  Drain();
}

void UiDriver::Hover(Control& control) {
  PaintingLayer* layer = LayerFor(control, Centre(control), Reach::Enter);
  QWidget& widget = layer != nullptr ? *layer : WidgetOf(control);
  QPoint local = layer != nullptr ? Centre(control) + QPoint(control.Left(), control.Top())
                                  : ToWidget(control, Centre(control));
  QEnterEvent event(QPointF(local), QPointF(widget.mapTo(widget.window(), local)),
                    QPointF(widget.mapToGlobal(local)));
  QCoreApplication::sendEvent(&widget, &event);
  Drain();
}

void UiDriver::Unhover(Control& control) {
  QEvent event(QEvent::Leave);
  PaintingLayer* layer = LayerFor(control, Centre(control), Reach::Leave);
  QCoreApplication::sendEvent(layer != nullptr ? static_cast<QWidget*>(layer) : &WidgetOf(control), &event);
  Drain();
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

std::optional<bool> UiDriver::ChooseMenu(Window& window, const std::string& itemName) {
  Runtime::Current().GetDispatcher().Deliver([&window] { window.UpdateMenus(); });
  if (!window.IsMenuItemReachable(itemName)) {
    Drain();
    return std::nullopt;
  }
  window.MenuAction(itemName)->trigger();
  std::optional<bool> result = window.LastCommandResult();  // read before the window may go
  Drain();
  return result;
}

bool UiDriver::IsMenuItemEnabled(Window& window, const std::string& itemName) {
  Runtime::Current().GetDispatcher().Deliver([&window] { window.UpdateMenus(); });
  bool enabled = window.IsMenuItemReachable(itemName);
  Drain();
  return enabled;
}

void UiDriver::CloseBox(Window& window) {
  QCloseEvent event;
  QCoreApplication::sendEvent(window.FrameWidget(), &event);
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
