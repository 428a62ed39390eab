// Placeholder entry until the runtime lands: an empty main window.
#include "platform/widgets/runtime.h"

#include <QApplication>
#include <QMainWindow>

namespace platform {

int RunDesktopApplication(int argc, char** argv, const std::function<void()>& startup) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Cyclora Calculator"));
  window.resize(702, 335);
  if (startup) startup();
  window.show();
  return QApplication::exec();
}

}  // namespace platform
