// The reference for the start-up benchmark: a bare Qt Widgets window of the main window's size with a
// menu bar, quitting as soon as it is on screen.

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QObject>
#include <QWidget>
#include <QWindow>

#include "on_screen.h"

namespace {

class QuitWhenExposed : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Expose && !posted_) {
      posted_ = true;
      // Queued: runs once the expose has been handled, which paints the window.
      QMetaObject::invokeMethod(
          qApp,
          [] {
            TellOnScreen();
            QApplication::quit();
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  bool posted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  auto* content = new QWidget;
  content->setFixedSize(702, 335);
  window.setCentralWidget(content);
  window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Quit"));
  window.menuBar()->addMenu(QStringLiteral("Help"))->addAction(QStringLiteral("Help"));
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.winId();  // the native window, so that its expose can be watched
  QuitWhenExposed watcher;
  window.windowHandle()->installEventFilter(&watcher);
  window.show();
  return QApplication::exec();
}
