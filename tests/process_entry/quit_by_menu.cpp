// The program's own process entry and start-up, as the product's main runs them, with a person at the
// keyboard beside them: once the main window shows, Ctrl+Q there (File > Quit); each message box that comes
// up has its text printed on standard output and is then closed by its button. Last, the exit status the
// process entry returned is printed, so that a test can tell what was shown before the process ended.

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "platform/widgets/runtime.h"
#include "shell/startup.h"

namespace {

class Person : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow()) return false;
    if (auto* box = qobject_cast<QMessageBox*>(widget)) {
      std::printf("message box: %s\n", box->text().toUtf8().constData());
      std::fflush(stdout);
      // Once it is up in its own loop, as a person's click comes.
      QTimer::singleShot(0, box, [box] {
        if (QAbstractButton* button = box->buttons().value(0)) QTest::mouseClick(button, Qt::LeftButton);
      });
    } else if (!quitPressed_) {
      quitPressed_ = true;  // the first window to show is the main window
      QTimer::singleShot(0, widget, [widget] {
        widget->activateWindow();
        if (!QTest::qWaitForWindowActive(widget)) std::printf("the main window never became active\n");
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : widget;
        QTest::keyClick(target, Qt::Key_Q, Qt::ControlModifier);
      });
    }
    return false;
  }

 private:
  bool quitPressed_ = false;
};

// Runs as the QApplication is made, inside the process entry, before the program's start-up.
void SeatThePerson() {
  QCoreApplication::instance()->installEventFilter(new Person(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(SeatThePerson)

int main(int argc, char** argv) {
  const int status = platform::RunDesktopApplication(argc, argv, cyclora::Names(), cyclora::Startup);
  std::printf("process entry returned %d\n", status);
  return status;
}
