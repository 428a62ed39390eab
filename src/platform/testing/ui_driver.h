#pragma once

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <string>

class QAction;

namespace platform {
class Control;
class PopupMenu;
class TextField;
class Timer;
class UpDownArrows;
class Window;
}  // namespace platform

namespace platform::testing {

// Drives the running program as a user would: real Qt events sent to the widgets, so that the Qt
// mapping is tested together with the program. Every action ends with Drain (the dispatcher's queue,
// Qt's posted events and deferred deletions). Points are in the control's own coordinates.
//
// The pointer reaches what a user's would: what lies under its point on the window's content surface
// once the event loop has run, as Qt finds it (the widget there, masks respected, and on a painting
// layer the layer's topmost member there). A click, press, hover or drag whose point reaches another
// control than the one named is refused with a RuntimeException that names both. A press makes its
// window the active one and gives the focus as Qt does for a click: to the innermost widget at the
// point that takes the focus by click. The keyboard reaches only what has the focus: typing into or
// selecting in a field that does not have it is refused, and Tab moves it as Qt does. A click, press,
// move, key, menu choice or close box on a window that a modal window blocks is refused too (the
// exception names both windows). The moves and the release after a press go to what took the press.
//
// The pointer rests where Hover and MoveTo put it: coming over a widget it sends the widget Enter (and
// Leave to what it leaves), moving over the same widget a move; Unhover takes it out of the window. A
// press or a release is made at its own point and leaves the resting pointer where it is.
class UiDriver {
 public:
  // Mouse press and release at the control's centre or at a point of it.
  void Click(Control& control);
  void Click(Control& control, QPoint at);
  void Press(Control& control);
  void Press(Control& control, QPoint at);
  void Release(Control& control);
  void Release(Control& control, QPoint at);
  // A move with the button held (after Press on the control); `at` may lie outside it.
  void DragTo(Control& control, QPoint at);
  // The pointer comes to rest over the control, at a point of it or at its centre.
  void MoveTo(Control& control, QPoint at);
  void Hover(Control& control);
  // The pointer leaves the control's window.
  void Unhover(Control& control);

  // A click on the upper or the lower half of the arrows.
  void ClickUp(UpDownArrows& arrows);
  void ClickDown(UpDownArrows& arrows);
  // The user's choice of a row in the popup (-1: none), as when picked from the list that a click on
  // it opens.
  void ChooseRow(PopupMenu& popup, int row);
  // Typing into the field, which must have the focus (a click on it or Tab gives it): one key per
  // character, CR as Return, each to the widget that has the focus then.
  void TypeText(TextField& field, const std::string& text);
  // A selection made by the user in the field, which must have the focus (characters from 0).
  void SelectText(TextField& field, int start, int length);
  // The timer's expiry, when it is running.
  void FireTimer(Timer& timer);

  // A key (such as "Ctrl+W", "Cmd+Q", "Return") to the window's focused widget, or its frame; the
  // window becomes the active one first, as it would be under the user's hands.
  void PressKey(Window& window, const std::string& keys);
  void PressReturn(Window& window);

  // Brings the window's menus up to date, then chooses the item when the user could: in the window's
  // menu bar, shown and enabled with every menu that holds it, or, in a window without a bar, the
  // enabled item that its shortcut chooses. Whether it was chosen.
  bool ChooseMenu(Window& window, const std::string& itemName);
  // Whether the user could choose the item, once the menus are brought up to date.
  bool IsMenuItemEnabled(Window& window, const std::string& itemName);
  // The action that shows the item in the window's menu bar (the first of that name, menus included),
  // or, in a window without a bar, the one its shortcut triggers; null when there is none.
  QAction* MenuAction(Window& window, const std::string& itemName);

  // The window system's close request, as the close box of a shown window.
  void CloseBox(Window& window);

  // The frame, menu bar included, and the content area alone (window coordinates): fresh renders.
  QImage Snapshot(Window& window);
  QImage ContentSnapshot(Window& window);
  // The frame as the screen shows it once the pending repaints are done: what was last painted, so a
  // control that changed without asking for a repaint still shows its old look here.
  QImage Screen(Window& window);

  // The control that a pointer at that point of the window's content area reaches, or null.
  Control* ControlUnder(Window& window, QPoint at);
  // The cursor shown where the pointer rests; the arrow while it rests over no window.
  Qt::CursorShape PointerCursor();

  void Drain();

 private:
  static std::string Named(const Control& control);
  // RuntimeException when a modal window keeps the user away from the control's window.
  static void RefuseBlocked(const Control& control);
  // RuntimeException when the field does not have the keyboard focus; `doing` as "type into".
  static void RefuseUnfocused(const TextField& field, const std::string& doing);
  // The widget under the point of the control (in its coordinates), after the refusals.
  QWidget& Reach(Control& control, QPoint at);
  // The same, for a press there: the window becomes the active one and the focus goes where Qt puts
  // it for a click.
  QWidget& ReachForPress(Control& control, QPoint at);
  void SendButton(Control& control, int type, QPoint at);
  void SendMouse(QWidget& widget, int type, QPoint local);
  void LeaveWindow();

  QPointer<QWidget> surface_;  // of the window the pointer rests over
  QPointer<QWidget> under_;    // the widget it rests over there
  QPoint restsAt_;             // in that surface
  QPointer<QWidget> pressed_;  // what took the press: it gets the moves and the release
  const Control* pressedControl_ = nullptr;
  bool buttonDown_ = false;
};

}  // namespace platform::testing
