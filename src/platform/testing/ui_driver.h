#pragma once

#include <QImage>
#include <QPoint>
#include <optional>
#include <string>

class QWidget;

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
// A click, a key or typing that no user could make, because a modal window blocks the window it is
// meant for, is refused with a RuntimeException that names both windows.
class UiDriver {
 public:
  // Mouse press and release at the control's centre or at a point of it.
  void Click(Control& control);
  void Click(Control& control, QPoint at);
  void Press(Control& control);
  void Press(Control& control, QPoint at);
  void Release(Control& control);
  void Release(Control& control, QPoint at);
  // A move with the button held (after Press); `at` may lie outside the control.
  void DragTo(Control& control, QPoint at);
  // A move without a button, over the control.
  void MoveTo(Control& control, QPoint at);
  void Hover(Control& control);
  void Unhover(Control& control);

  // A click on the upper or the lower half of the arrows.
  void ClickUp(UpDownArrows& arrows);
  void ClickDown(UpDownArrows& arrows);
  // The user's choice of a row in the popup (-1: none), as when picked from its list.
  void ChooseRow(PopupMenu& popup, int row);
  // Typing into the field, which takes the focus first as under the user's click: one key per
  // character, CR as Return.
  void TypeText(TextField& field, const std::string& text);
  // A selection made by the user (characters from 0).
  void SelectText(TextField& field, int start, int length);
  // The timer's expiry, when it is running.
  void FireTimer(Timer& timer);

  // A key (such as "Ctrl+W", "Cmd+Q", "Return") to the window's focused widget, or its frame; the
  // window becomes the active one first, as it would be under the user's hands.
  void PressKey(Window& window, const std::string& keys);
  void PressReturn(Window& window);

  // Brings the window's menus up to date, then chooses the item when the user could: the handler's
  // result; nothing when the item is absent or disabled or no handler answers it.
  std::optional<bool> ChooseMenu(Window& window, const std::string& itemName);
  // Whether the user could choose the item, once the menus are brought up to date.
  bool IsMenuItemEnabled(Window& window, const std::string& itemName);

  // The window system's close request, as the close box.
  void CloseBox(Window& window);

  // The frame, menu bar included, and the content area alone (window coordinates): fresh renders.
  QImage Snapshot(Window& window);
  QImage ContentSnapshot(Window& window);
  // The frame as the screen shows it once the pending repaints are done: what was last painted, so a
  // control that changed without asking for a repaint still shows its old look here.
  QImage Screen(Window& window);

  void Drain();

 private:
  // RuntimeException when a modal window keeps the user away from the control's window.
  static void RefuseBlocked(const Control& control);
  void SendMouse(Control& control, int type, QPoint at);
  void SendMouseTo(QWidget& view, int type, QPoint local);
  bool buttonDown_ = false;
};

}  // namespace platform::testing
