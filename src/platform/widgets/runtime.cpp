/*
 * Carries one run of the program from its context through the event loop to teardown. The
 * constructor leaves a pointer to itself in the program context, where Current() finds it.
 * RunEventLoop() publishes its loop in loop_ so that Quit(), called from a handler inside it, can
 * end it after closing the windows and the application. A released window leaves the list at once
 * but is destroyed later through the dispatcher.
 */
#include "platform/widgets/runtime.h"

#include <QEventLoop>
#include <exception>
#include <utility>

#include "platform/core/exceptions.h"
#include "platform/widgets/application.h"
#include "platform/widgets/end_requests.h"
#include "platform/widgets/window.h"

namespace platform {
namespace {

// Links the program context of a run to its Runtime, so that Runtime::Current() needs no static.
struct RuntimeLink {
  Runtime* runtime = nullptr;
};

}  // namespace

Runtime::Runtime(Services services, ProgramNames names)
    : context_(std::make_unique<ProgramContext>(std::move(services))),
      names_(std::move(names)),
      dispatcher_(*this) {
  context_->Global<RuntimeLink>().runtime = this;
}

Runtime::~Runtime() {
  endRequests_.reset();
  dispatcher_.Discard();
  while (!windows_.empty()) {
    // Taken off the list before it is destroyed, so Windows() never lists a window that is being
    // torn down here.
    std::unique_ptr<Window> newest = std::move(windows_.back());
    windows_.pop_back();
  }
  application_.reset();
  FlushQtPostedEvents();
  dispatcher_.Discard();
  // Cleared before the context goes, so Exists() is already false while the program-wide objects
  // are destroyed.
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
  // Stored before the Open event, so the handler can reach it through GetApplication().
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
    // The search starts afresh after each Close(), since a handler may open or release windows. It
    // relies on a window reporting IsClosing() once Close() has been called, even if that threw.
    for (auto it = windows_.rbegin(); it != windows_.rend() && next == nullptr; ++it) {
      if (!(*it)->IsClosing()) next = it->get();
    }
    if (next == nullptr) break;
    step([next] { next->Close(); });
  }
  if (application_) step([this] { application_->HandleClose(); });
  ended_ = true;
  // Without a running loop, ended_ alone makes a later RunEventLoop() return at once.
  if (loop_ != nullptr) loop_->exit(exitStatus_);
  if (first) std::rethrow_exception(first);
}

int Runtime::RunEventLoop() {
  if (ended_) return exitStatus_;
  QEventLoop loop;
  loop_ = &loop;
  loop.exec();
  loop_ = nullptr;
  // Read after the loop rather than taken from exec(), so a late MarkFailed() still counts.
  return exitStatus_;
}

void Runtime::QuitOnEndRequests() {
  if (!endRequests_) endRequests_ = std::make_unique<EndRequests>(*this);
}

void Runtime::CancelDialogs() {
  cancelDialogs_ = true;
  // A copy is walked because cancelling a dialog may change dialogs_.
  const std::vector<ModalDialog*> up = dialogs_;
  for (auto it = up.rbegin(); it != up.rend(); ++it) (*it)->Cancel();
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
    // The shared pointer keeps the lambda copyable, which a captured unique_ptr would not.
    auto owned = std::make_shared<std::unique_ptr<Window>>(std::move(*it));
    windows_.erase(it);
    dispatcher_.DisposeLater([owned] { owned->reset(); });
    return;
  }
}

}  // namespace platform
