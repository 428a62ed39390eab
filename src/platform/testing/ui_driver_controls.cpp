// The driver's actions on particular control classes.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>
#include <QTimer>
#include <QTimerEvent>

#include "platform/testing/ui_driver.h"
#include "platform/widgets/lists.h"
#include "platform/widgets/text_field.h"
#include "platform/widgets/text_support.h"
#include "platform/widgets/timer.h"
#include "platform/widgets/up_down_arrows.h"

namespace platform::testing {
namespace {

void SendKey(QWidget& widget, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(&widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(&widget, &release);
}

// Qt's key code for a character: its upper-case form for ASCII, unknown beyond.
int KeyFor(char32_t c) {
  if (c == U'\r') return Qt::Key_Return;
  if (c == U'\t') return Qt::Key_Tab;
  if (c < 0x80) return QChar(static_cast<char16_t>(c)).toUpper().unicode();
  return Qt::Key_unknown;
}

}  // namespace

void UiDriver::ClickUp(UpDownArrows& arrows) {
  Click(arrows, QPoint(arrows.Width() / 2, arrows.Height() / 4));
}

void UiDriver::ClickDown(UpDownArrows& arrows) {
  Click(arrows, QPoint(arrows.Width() / 2, arrows.Height() * 3 / 4));
}

// The popup's list opens under a click on it: a popup that no pointer reaches gives no choice.
void UiDriver::ChooseRow(PopupMenu& popup, int row) {
  static_cast<QComboBox&>(Reach(popup, QPoint(popup.Width() / 2, popup.Height() / 2))).setCurrentIndex(row);
  Drain();
}

void UiDriver::TypeText(TextField& field, const std::string& text) {
  RefuseBlocked(field);
  QWidget* widget = field.Widget();
  QApplication::setActiveWindow(widget->window());
  if (!widget->hasFocus()) widget->setFocus(Qt::MouseFocusReason);
  Drain();
  for (char32_t c : QString::fromStdString(text).toUcs4()) {
    QString one = QString::fromUcs4(&c, 1);
    SendKey(*widget, KeyFor(c), one);
    Drain();
  }
}

void UiDriver::SelectText(TextField& field, int start, int length) {
  RefuseBlocked(field);
  QString all = QString::fromStdString(field.Text());
  int from = text::CodePointsToUtf16(all, start);
  int to = text::CodePointsToUtf16(all, start + length);
  if (auto* line = qobject_cast<QLineEdit*>(field.Widget())) {
    line->setSelection(from, to - from);
  } else if (auto* edit = qobject_cast<QTextEdit*>(field.Widget())) {
    QTextCursor cursor(edit->document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
  }
  Drain();
}

void UiDriver::FireTimer(Timer& timer) {
  QTimer* qtTimer = timer.QtTimer();
  if (!qtTimer->isActive()) return;
  QTimerEvent expiry(qtTimer->timerId());
  QCoreApplication::sendEvent(qtTimer, &expiry);
  Drain();
}

}  // namespace platform::testing
