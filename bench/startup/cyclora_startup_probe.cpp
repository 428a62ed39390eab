// The program as its own executable starts it, quitting (through its usual way out, which writes the
// settings) as soon as the main window is on screen. Launched by the start-up benchmark.

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>

#include "mainwindow/layout/main_window.h"
#include "on_screen.h"
#include "platform/widgets/application.h"
#include "platform/widgets/runtime.h"
#include "shell/startup.h"

namespace {

class QuitWhenExposed : public QObject {
 public:
  void Watch(QWindow& window) {
    window.installEventFilter(this);
    if (window.isExposed()) Quit();
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Expose) Quit();
    return false;
  }

 private:
  void Quit() {
    if (posted_) return;
    posted_ = true;
    // Posted: runs once the expose has been handled, which paints the window.
    platform::Runtime::Current().GetDispatcher().Post([] {
      TellOnScreen();
      platform::Quit();
    });
  }
  bool posted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QuitWhenExposed watcher;
  return platform::RunDesktopApplication(argc, argv, cyclora::Names(), [&watcher] {
    cyclora::Startup();
    watcher.Watch(*cyclora::MainWindow::main_().FrameWidget()->windowHandle());
  });
}
