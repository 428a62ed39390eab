// The driver's actions on particular control classes.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>
#include <QTimer>
#include <QTimerEvent>

#include "platform/core/exceptions.h"
#include "platform/testing/layer_internals.h"
#include "platform/testing/ui_driver.h"
#include "platform/widgets/lists.h"
#include "platform/widgets/text_field.h"
#include "platform/widgets/text_support.h"
#include "platform/widgets/timer.h"
#include "platform/widgets/up_down_arrows.h"

namespace platform::testing {
namespace {

// sendEvent returns only after the widget has handled the event, so the press is finished before
// the release is sent.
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
  // Qt's letter keys have the upper-case ASCII codes: 'a' (97) gives 65, Qt::Key_A, while the
  // typed case travels in the event's text.
  if (c < 0x80) return QChar(static_cast<char16_t>(c)).toUpper().unicode();
  return Qt::Key_unknown;
}

}  // namespace

void UiDriver::ClickUp(UpDownArrows& arrows) {
  Click(arrows, QPoint(arrows.Width() / 2, arrows.Height() / 4));
}

void UiDriver::ClickDown(UpDownArrows& arrows) {
  // Multiplying first matters, because 3 / 4 alone is 0 in integers: a height of 10 gives 7 here
  // and 2 in ClickUp.
  Click(arrows, QPoint(arrows.Width() / 2, arrows.Height() * 3 / 4));
}

// The popup's list opens under a click on it: a popup that no pointer reaches gives no choice, and
// neither does one whose widget there is no combo box.
void UiDriver::ChooseRow(PopupMenu& popup, int row) {
  QWidget& reached = ReachForPress(popup, QPoint(popup.Width() / 2, popup.Height() / 2));
  auto* combo = qobject_cast<QComboBox*>(&reached);
  if (combo == nullptr) {
    throw RuntimeException("No user could choose a row of " + Named(popup) +
                           ": what the pointer reaches there is no list.");
  }
  combo->setCurrentIndex(row);
  Drain();
}

// Each key goes where the keyboard's keys go: the focused widget, or the active window without one.
// A key may move the focus (Tab), so the next one goes where it is then.
void UiDriver::TypeText(TextField& field, const std::string& text) {
  RefuseBlocked(field);
  RefuseUnfocused(field, "type into");
  for (char32_t c : QString::fromStdString(text).toUcs4()) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = QApplication::activeWindow();
    if (target == nullptr) return;
    SendKey(*target, KeyFor(c), QString::fromUcs4(&c, 1));
    Drain();
  }
}

void UiDriver::SelectText(TextField& field, int start, int length) {
  RefuseBlocked(field);
  RefuseUnfocused(field, "select in");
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
  QTimer& qtTimer = internals::QtTimerOf(timer);
  if (!qtTimer.isActive()) return;
  QTimerEvent expiry(qtTimer.timerId());
  QCoreApplication::sendEvent(&qtTimer, &expiry);
  Drain();
}

}  // namespace platform::testing
