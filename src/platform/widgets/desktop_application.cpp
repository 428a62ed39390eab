#include <dlfcn.h>

#include <QApplication>
#include <QStyleFactory>
#include <csignal>
#include <system_error>
#include <thread>

#include "platform/widgets/desktop_services.h"
#include "platform/widgets/end_requests.h"
#include "platform/widgets/runtime.h"

namespace platform {
namespace {

// Fontconfig, which Qt loads with its platform anyway, reading its configuration and font caches:
// a good part of any Qt window's start, done on a thread of its own while Qt starts its platform.
// Qt's own call later finds it done; fontconfig makes sure it is done once, whichever thread asks first.
void LoadFontConfiguration() {
  void* fontconfig = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);  // never loads it
  if (fontconfig == nullptr) return;
  if (auto init = reinterpret_cast<int (*)()>(dlsym(fontconfig, "FcInit"))) init();
  dlclose(fontconfig);
}

// Not joinable when no thread is to be had: Qt then reads the configuration itself, as it would.
std::jthread StartFontWarmUp() {
  try {
    return std::jthread(LoadFontConfiguration);
  } catch (const std::system_error&) {
    return {};
  }
}

}  // namespace

int RunDesktopApplication(int argc, char** argv, const std::function<void()>& startup) {
  // A write beyond the file size limit then fails (EFBIG) and is reported, instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  // First thing: a termination signal from now on waits in a pipe for the event loop.
  EndSignals endSignals;
  std::jthread warmUp = StartFontWarmUp();  // joined on an early way out too
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setQuitOnLastWindowClosed(false);
  Runtime runtime(DesktopServices());
  runtime.QuitOnEndRequests();
  // Before the program's first font lookup, which would otherwise read the configuration a second time.
  if (warmUp.joinable()) warmUp.join();
  if (startup) runtime.GetDispatcher().Deliver(startup);
  runtime.RunEventLoop();
  runtime.GetDispatcher().Drain();  // what was posted while quitting, such as a failure report
  return runtime.ExitStatus();
}

}  // namespace platform
