#include "platform/widgets/runtime.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMetaObject>
#include <QObject>
#include <QSocketNotifier>
#include <QStyleFactory>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <system_error>
#include <thread>
#include <typeinfo>
#include <utility>

#include "platform/core/exceptions.h"
#include "platform/widgets/application.h"
#include "platform/widgets/desktop_services.h"
#include "platform/widgets/window.h"

namespace platform {
namespace {

// Links the program context of a run to its Runtime, so that Runtime::Current() needs no static.
struct RuntimeLink {
  Runtime* runtime = nullptr;
};

std::string Demangle(const char* name) {
  int status = 0;
  char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  std::string result = status == 0 && readable != nullptr ? readable : name;
  std::free(readable);
  return result;
}

std::pair<std::string, std::string> Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const RuntimeException& e) {
    return {e.ClassName(), e.Message()};
  } catch (const std::exception& e) {
    return {Demangle(typeid(e).name()), e.what()};
  } catch (...) {
    return {"UnknownException", ""};
  }
}

// The write end of the pipe of the run that takes end requests. A signal handler can reach nothing but
// process-wide state, so this one value lives outside the run.
volatile std::sig_atomic_t gEndRequestPipe = -1;

constexpr std::array<int, 3> kEndSignals = {SIGTERM, SIGINT, SIGHUP};

// Async-signal-safe: one byte into the pipe, errno kept. The event loop does the rest.
void OnEndSignal(int signal) {
  const int savedErrno = errno;
  const int fd = gEndRequestPipe;
  if (fd >= 0) {
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);  // a full pipe already holds a request
  }
  errno = savedErrno;
}

void FlushQtPostedEvents() {
  if (QCoreApplication::instance() == nullptr) return;
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// End requests: termination signals and the end of the desktop session become the normal Quit.

class EndRequests : public QObject {
 public:
  explicit EndRequests(Runtime& runtime) : runtime_(runtime) {
    if (gEndRequestPipe >= 0) throw RuntimeException("Another run already takes the end requests.");
    if (::pipe2(pipe_.data(), O_NONBLOCK | O_CLOEXEC) != 0) {
      pipe_ = {-1, -1};
      return;  // no pipe: the signals keep their default effect
    }
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { TakeSignals(); });
    gEndRequestPipe = pipe_[1];
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kEndSignals.size(); ++i) sigaction(kEndSignals[i], &action, &previous_[i]);
    // When the session manager ends the session, Qt sends the application its Quit event, filtered
    // below. Its earlier request to keep the data (commitDataRequest) is not taken as an end: it also
    // comes for a save in the middle of a session, and before a logout that the user may still cancel.
    if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
  }

  ~EndRequests() override {
    if (pipe_[0] < 0) return;
    for (std::size_t i = 0; i < kEndSignals.size(); ++i) sigaction(kEndSignals[i], &previous_[i], nullptr);
    gEndRequestPipe = -1;
    notifier_.reset();
    ::close(pipe_[0]);
    ::close(pipe_[1]);
  }

  EndRequests(const EndRequests&) = delete;
  EndRequests& operator=(const EndRequests&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != QCoreApplication::instance() || event->type() != QEvent::Quit) return false;
    Quit();
    return true;
  }

 private:
  void TakeSignals() {
    char bytes[64];
    while (::read(pipe_[0], bytes, sizeof bytes) > 0) {
    }
    Quit();
  }

  // The normal Quit, through the dispatcher; inside a running handler (a message box's loop) it waits
  // until that handler has returned.
  void Quit() {
    Runtime* runtime = &runtime_;
    const auto quit = [runtime] { runtime->Quit(0); };
    Dispatcher& dispatcher = runtime_.GetDispatcher();
    if (dispatcher.Depth() == 0) {
      dispatcher.Deliver(quit);
    } else {
      dispatcher.Post(quit);
    }
  }

  Runtime& runtime_;
  std::array<int, 2> pipe_{-1, -1};
  std::unique_ptr<QSocketNotifier> notifier_;
  std::array<struct sigaction, kEndSignals.size()> previous_{};
};

// ---------------------------------------------------------------------------------------------
// Dispatcher

Dispatcher::Dispatcher(Runtime& runtime) : runtime_(runtime), anchor_(std::make_unique<QObject>()) {}

Dispatcher::~Dispatcher() = default;

bool Dispatcher::Deliver(const std::function<void()>& call) {
  if (!call) return true;
  bool returned = true;
  ++depth_;
  try {
    call();
  } catch (...) {
    returned = false;
    ReportUnhandled(std::current_exception());
  }
  --depth_;
  if (depth_ == 0 && (!posted_.empty() || !disposals_.empty())) ScheduleFlush();
  return returned;
}

void Dispatcher::Post(std::function<void()> call) {
  posted_.push_back(std::move(call));
  if (depth_ == 0) ScheduleFlush();
}

void Dispatcher::DisposeLater(std::function<void()> disposal) {
  disposals_.push_back(std::move(disposal));
  if (depth_ == 0) ScheduleFlush();
}

void Dispatcher::ReportUnhandled(std::exception_ptr error) {
  ++unhandled_;
  auto [className, message] = Describe(error);
  lastUnhandled_ = className + ": " + message;
  Post([this, className = std::move(className), message = std::move(message)] {
    if (MessagePresenter* presenter = runtime_.GetServices().messages.get()) {
      presenter->ReportUnhandledException(className, message);
    }
    if (runtime_.IsQuitting() || runtime_.HasEnded()) {
      runtime_.MarkFailed();
    } else {
      runtime_.Quit(1);
    }
  });
}

void Dispatcher::ScheduleFlush() {
  if (flushScheduled_ || QCoreApplication::instance() == nullptr) return;
  flushScheduled_ = true;
  QMetaObject::invokeMethod(
      anchor_.get(),
      [this] {
        flushScheduled_ = false;
        Flush();
      },
      Qt::QueuedConnection);
}

void Dispatcher::Flush() {
  if (depth_ != 0) return;  // a nested loop inside a handler: wait until it has returned
  while (!posted_.empty()) {
    std::function<void()> call = std::move(posted_.front());
    posted_.pop_front();
    Deliver(call);
  }
  while (!disposals_.empty()) {
    std::vector<std::function<void()>> disposals;
    disposals.swap(disposals_);
    for (auto& disposal : disposals) disposal();
  }
}

void Dispatcher::Drain() {
  // Rounds, because a posted call may post again or delete a Qt object later; bounded so that a
  // program that keeps posting forever cannot hang a test.
  for (int round = 0; round < 1000; ++round) {
    FlushQtPostedEvents();
    Flush();
    if (posted_.empty() && disposals_.empty()) {
      FlushQtPostedEvents();
      if (posted_.empty() && disposals_.empty()) return;
    }
  }
}

void Dispatcher::Discard() {
  posted_.clear();
  while (!disposals_.empty()) {
    std::vector<std::function<void()>> disposals;
    disposals.swap(disposals_);
    for (auto& disposal : disposals) disposal();
  }
}

// ---------------------------------------------------------------------------------------------
// Runtime

Runtime::Runtime(Services services)
    : context_(std::make_unique<ProgramContext>(std::move(services))), dispatcher_(*this) {
  context_->Global<RuntimeLink>().runtime = this;
}

Runtime::~Runtime() {
  endRequests_.reset();
  dispatcher_.Discard();
  while (!windows_.empty()) {
    std::unique_ptr<Window> newest = std::move(windows_.back());
    windows_.pop_back();
  }
  application_.reset();
  FlushQtPostedEvents();
  dispatcher_.Discard();
  context_->Global<RuntimeLink>().runtime = nullptr;
  context_.reset();
}

Runtime& Runtime::Current() {
  Runtime* runtime = ProgramContext::Current().Global<RuntimeLink>().runtime;
  if (runtime == nullptr) throw NilObjectException("There is no running program.");
  return *runtime;
}

bool Runtime::Exists() {
  return ProgramContext::Exists() && ProgramContext::Current().Global<RuntimeLink>().runtime != nullptr;
}

void Runtime::RegisterApplication(std::unique_ptr<Application> application) {
  if (!application) throw NilObjectException("Registering a nil application object.");
  if (application_) throw RuntimeException("An application object is already registered.");
  application_ = std::move(application);
  application_->HandleOpen();
}

std::vector<Window*> Runtime::Windows() const {
  std::vector<Window*> windows;
  windows.reserve(windows_.size());
  for (const auto& window : windows_) windows.push_back(window.get());
  return windows;
}

void Runtime::Quit(int status) {
  if (quitting_ || ended_) return;
  quitting_ = true;
  exitStatus_ = status;
  std::exception_ptr first;
  auto step = [&](const std::function<void()>& call) {
    try {
      call();
    } catch (...) {
      if (!first) {
        first = std::current_exception();
      } else {
        dispatcher_.ReportUnhandled(std::current_exception());
      }
    }
  };
  for (;;) {
    Window* next = nullptr;
    for (auto it = windows_.rbegin(); it != windows_.rend() && next == nullptr; ++it) {
      if (!(*it)->IsClosing()) next = it->get();
    }
    if (next == nullptr) break;
    step([next] { next->Close(); });
  }
  if (application_) step([this] { application_->HandleClose(); });
  ended_ = true;
  if (loop_ != nullptr) loop_->exit(exitStatus_);
  if (first) std::rethrow_exception(first);
}

int Runtime::RunEventLoop() {
  if (ended_) return exitStatus_;
  QEventLoop loop;
  loop_ = &loop;
  loop.exec();
  loop_ = nullptr;
  return exitStatus_;
}

void Runtime::QuitOnEndRequests() {
  if (!endRequests_) endRequests_ = std::make_unique<EndRequests>(*this);
}

void Runtime::MarkFailed() {
  if (exitStatus_ == 0) exitStatus_ = 1;
}

void Runtime::AdoptWindow(std::unique_ptr<Window> window) {
  windows_.push_back(std::move(window));
}

void Runtime::ReleaseWindow(Window& window) {
  for (auto it = windows_.begin(); it != windows_.end(); ++it) {
    if (it->get() != &window) continue;
    auto owned = std::make_shared<std::unique_ptr<Window>>(std::move(*it));
    windows_.erase(it);
    dispatcher_.DisposeLater([owned] { owned->reset(); });
    return;
  }
}

// ---------------------------------------------------------------------------------------------

namespace {

// Fontconfig, which Qt loads with its platform anyway, reading its configuration and font caches:
// a good part of any Qt window's start, done on a thread of its own while Qt starts its platform
// and the program its first window. Qt's own call later finds it done; fontconfig makes sure it is
// done once, whichever thread asks first.
void LoadFontConfiguration() {
  void* fontconfig = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);  // never loads it
  if (fontconfig == nullptr) return;
  if (auto init = reinterpret_cast<int (*)()>(dlsym(fontconfig, "FcInit"))) init();
  dlclose(fontconfig);
}

std::thread& FontConfigurationThread() {
  static std::thread thread;  // used by the main thread only
  return thread;
}

}  // namespace

void AwaitFontConfiguration() {
  std::thread& thread = FontConfigurationThread();
  if (thread.joinable()) thread.join();
}

int RunDesktopApplication(int argc, char** argv, const std::function<void()>& startup) {
  struct Await {
    ~Await() { AwaitFontConfiguration(); }
  } await;
  try {
    FontConfigurationThread() = std::thread(LoadFontConfiguration);
  } catch (const std::system_error&) {  // no thread to spare: Qt reads it itself, as it would
  }
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setQuitOnLastWindowClosed(false);
  Runtime runtime(DesktopServices());
  runtime.QuitOnEndRequests();
  if (startup) runtime.GetDispatcher().Deliver(startup);
  runtime.RunEventLoop();
  runtime.GetDispatcher().Drain();  // what was posted while quitting, such as a failure report
  AwaitFontConfiguration();         // a run that never measured a text: done before Qt goes
  return runtime.ExitStatus();
}

}  // namespace platform
