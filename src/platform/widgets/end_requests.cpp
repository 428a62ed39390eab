#include "platform/widgets/end_requests.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <cerrno>

#include "platform/core/exceptions.h"
#include "platform/widgets/runtime.h"

namespace platform {
namespace {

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

}  // namespace

EndRequests::EndRequests(Runtime& runtime) : runtime_(runtime) {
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

EndRequests::~EndRequests() {
  if (pipe_[0] < 0) return;
  for (std::size_t i = 0; i < kEndSignals.size(); ++i) sigaction(kEndSignals[i], &previous_[i], nullptr);
  gEndRequestPipe = -1;
  notifier_.reset();
  ::close(pipe_[0]);
  ::close(pipe_[1]);
}

bool EndRequests::eventFilter(QObject* watched, QEvent* event) {
  if (watched != QCoreApplication::instance() || event->type() != QEvent::Quit) return false;
  Quit();
  return true;
}

void EndRequests::TakeSignals() {
  char bytes[64];
  while (::read(pipe_[0], bytes, sizeof bytes) > 0) {
  }
  Quit();
}

// The normal Quit, through the dispatcher; inside a running handler (a message box's loop) it waits
// until that handler has returned.
void EndRequests::Quit() {
  Runtime* runtime = &runtime_;
  const auto quit = [runtime] { runtime->Quit(0); };
  Dispatcher& dispatcher = runtime_.GetDispatcher();
  if (dispatcher.Depth() == 0) {
    dispatcher.Deliver(quit);
  } else {
    dispatcher.Post(quit);
  }
}

}  // namespace platform
