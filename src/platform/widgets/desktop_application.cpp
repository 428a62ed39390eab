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

// Fontconfig's first FcInit reads its configuration files and the font cache of every font folder, a good
// part of any Qt window's start; here on a thread of its own while Qt starts its platform, which makes no
// call into fontconfig (xcb, offscreen). Qt's first call is its own FcInit at the first font lookup, on the
// GUI thread: once this one has returned, it finds the configuration in place and returns at once.
void LoadFontConfiguration() {
  // Qt's GUI library links fontconfig, so it is loaded already; this never loads it.
  void* fontconfig = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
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

int RunDesktopApplication(int argc, char** argv, const ProgramNames& names,
                          const std::function<void()>& startup) {
  // A write beyond the file size limit then fails (EFBIG) and is reported, instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  // Then a termination signal from now on waits in a pipe for the event loop. Once the program has ended
  // they are ignored, so that none can end the process with another status than its own.
  EndSignals endSignals(EndSignals::AtTheEnd::kIgnore);
  std::jthread warmUp = StartFontWarmUp();  // joined on an early way out too
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setQuitOnLastWindowClosed(false);
  Runtime runtime(DesktopServices(names), names);
  runtime.QuitOnEndRequests();
  // Before the program's start-up, whose first font lookup makes Qt's first call into fontconfig. FcInit
  // takes no lock while it loads (fontconfig 2.14): a call that came while the thread still loads would
  // load everything a second time, and one of the two copies would be thrown away.
  if (warmUp.joinable()) warmUp.join();
  if (startup) runtime.GetDispatcher().Deliver(startup);
  runtime.RunEventLoop();
  runtime.GetDispatcher().Drain();  // what was posted while quitting, such as a failure report
  return runtime.ExitStatus();
}

}  // namespace platform
