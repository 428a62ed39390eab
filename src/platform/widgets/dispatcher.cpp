#include "platform/widgets/dispatcher.h"

#include <cxxabi.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <cstdlib>
#include <typeinfo>
#include <utility>

#include "platform/core/exceptions.h"
#include "platform/widgets/runtime.h"

namespace platform {
namespace {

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

}  // namespace

void FlushQtPostedEvents() {
  if (QCoreApplication::instance() == nullptr) return;
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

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
  auto [className, message] = Describe(error);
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

}  // namespace platform
