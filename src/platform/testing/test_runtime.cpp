#include "platform/testing/test_runtime.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>

namespace platform::testing {

TestRuntime::TestRuntime(FakeServices fakes, ProgramNames names)
    : fakes_(std::move(fakes)),
      runtime_(std::make_unique<Runtime>(std::move(fakes_.services), std::move(names))) {}

TestRuntime::~TestRuntime() {
  int unhandled = runtime_->GetDispatcher().UnhandledExceptionCount();
  std::string last = runtime_->GetDispatcher().LastUnhandledException();
  runtime_.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (unhandled > 0 && !expectUnhandled_) {
    ADD_FAILURE() << unhandled << " unhandled exception(s) reached the dispatcher; the last: " << last;
  }
}

void TestRuntime::Start(const std::function<void()>& startup) {
  runtime_->GetDispatcher().Deliver(startup);
  Drain();
}

void TestRuntime::RunUntilEnded() {
  QDeadlineTimer deadline(5000);
  while (!runtime_->HasEnded() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
  }
  Drain();
}

}  // namespace platform::testing
