#include "platform/widgets/end_requests.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <utility>

#include "platform/core/exceptions.h"
#include "platform/widgets/runtime.h"

namespace platform {
namespace {

// A signal handler can reach nothing but process-wide state: the write end of the pipe, and which
// EndSignals owns it.
volatile std::sig_atomic_t gEndRequestPipe = -1;
EndSignals* gInstalled = nullptr;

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

}  // namespace

// ---------------------------------------------------------------------------------------------
// EndSignals

EndSignals::EndSignals(AtTheEnd atTheEnd) : atTheEnd_(atTheEnd) {
  if (gInstalled != nullptr) throw RuntimeException("The end signals are already caught.");
  gInstalled = this;
  if (::pipe2(pipe_.data(), O_NONBLOCK | O_CLOEXEC) != 0) {
    pipe_ = {-1, -1};
    return;
  }
  gEndRequestPipe = pipe_[1];
  struct sigaction action {};
  action.sa_handler = OnEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kEndSignals.size(); ++i) {
    // Looked at before anything is caught, so that an ignored hangup is never taken, not even briefly.
    sigaction(kEndSignals[i], nullptr, &previous_[i]);
    if (kEndSignals[i] == SIGHUP && previous_[i].sa_handler == SIG_IGN) continue;
    sigaction(kEndSignals[i], &action, nullptr);
  }
}

EndSignals::~EndSignals() {
  gInstalled = nullptr;
  if (atTheEnd_ == AtTheEnd::kIgnore) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (const int number : kEndSignals) sigaction(number, &ignore, nullptr);
  } else if (pipe_[0] >= 0) {
    for (std::size_t i = 0; i < kEndSignals.size(); ++i) sigaction(kEndSignals[i], &previous_[i], nullptr);
  }
  if (pipe_[0] < 0) return;
  gEndRequestPipe = -1;
  ::close(pipe_[0]);
  ::close(pipe_[1]);
}

EndSignals* EndSignals::Installed() {
  return gInstalled;
}

// ---------------------------------------------------------------------------------------------
// EndRequests

EndRequests::EndRequests(Runtime& runtime) : runtime_(runtime) {
  signals_ = EndSignals::Installed();
  if (signals_ == nullptr) {
    ownSignals_ = std::make_unique<EndSignals>();
    signals_ = ownSignals_.get();
  }
  if (signals_->taken_) throw RuntimeException("Another run already takes the end requests.");
  signals_->taken_ = true;
  if (signals_->pipe_[0] >= 0) {
    // A request already in the pipe wakes the event loop as soon as it runs.
    notifier_ = std::make_unique<QSocketNotifier>(signals_->pipe_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { TakeSignals(); });
  }
  // When the session manager ends the session, Qt sends the application its Quit event, filtered
  // below. Its earlier request to keep the data (commitDataRequest) is not taken as an end: it also
  // comes for a save in the middle of a session, and before a logout that the user may still cancel.
  if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

EndRequests::~EndRequests() {
  notifier_.reset();
  signals_->taken_ = false;
}

// Taken here rather than by Qt, whose own handling would close the windows in its order, inside any
// running handler, and leave every event loop.
bool EndRequests::eventFilter(QObject* watched, QEvent* event) {
  if (watched != QCoreApplication::instance() || event->type() != QEvent::Quit) return false;
  Quit();
  return true;
}

void EndRequests::TakeSignals() {
  char bytes[64];
  while (::read(signals_->pipe_[0], bytes, sizeof bytes) > 0) {
  }
  Quit();
}

// The normal Quit, through the dispatcher. Inside a running handler it waits until that handler has
// returned, which the handler can do once the dialogs it waits in are cancelled.
void EndRequests::Quit() {
  runtime_.CancelDialogs();
  Runtime* runtime = &runtime_;
  const auto quit = [runtime] { runtime->Quit(0); };
  Dispatcher& dispatcher = runtime_.GetDispatcher();
  if (dispatcher.Depth() == 0) {
    dispatcher.Deliver(quit);
  } else {
    dispatcher.Post(quit);
  }
}

// ---------------------------------------------------------------------------------------------
// ModalDialog

ModalDialog::ModalDialog(std::function<void()> cancel)
    : runtime_(Runtime::Exists() ? &Runtime::Current() : nullptr), cancel_(std::move(cancel)) {
  if (runtime_ == nullptr) return;
  runtime_->dialogs_.push_back(this);
  if (!runtime_->cancelDialogs_) return;
  // A timer, not a posted call: timers fire only in a running event loop, which is the dialog's own by then.
  cancelOnceUp_ = std::make_unique<QTimer>();
  cancelOnceUp_->setSingleShot(true);
  QObject::connect(cancelOnceUp_.get(), &QTimer::timeout, [this] { Cancel(); });
  cancelOnceUp_->start(0);
}

ModalDialog::~ModalDialog() {
  if (runtime_ == nullptr) return;
  std::erase(runtime_->dialogs_, this);
}

}  // namespace platform
