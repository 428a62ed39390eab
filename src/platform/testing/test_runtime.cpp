/*
 * Runs the program inside a test: the fakes' services move into a Runtime, start-up goes through
 * its dispatcher, and the destructor ends the run and turns unexpected exception reports into a
 * test failure.
 */
#include "platform/testing/test_runtime.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <vector>

namespace platform::testing {

TestRuntime::TestRuntime(FakeServices fakes, ProgramNames names)
    : fakes_(std::move(fakes)),
      runtime_(std::make_unique<Runtime>(std::move(fakes_.services), std::move(names))) {}

TestRuntime::~TestRuntime() {
  // Copied, because the presenter holding the reports goes with the runtime below.
  const std::vector<ReportedException> reported =
      fakes_.messages != nullptr ? fakes_.messages->UnhandledExceptions() : std::vector<ReportedException>{};
  runtime_.reset();
  // Outside a running event loop Qt leaves deleteLater() requests pending, so they are flushed
  // explicitly.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (!reported.empty() && !expectUnhandled_) {
    ADD_FAILURE() << reported.size() << " unhandled exception(s) reported; the last: "
                  << reported.back().className << ": " << reported.back().message;
  }
}

void TestRuntime::Start(const std::function<void()>& startup) {
  runtime_->GetDispatcher().Deliver(startup);
  Drain();
}

void TestRuntime::RunUntilEnded() {
  // After five seconds the wait just stops without failing, so a test checks for itself that the
  // run has ended.
  QDeadlineTimer deadline(5000);
  while (!runtime_->HasEnded() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
  }
  Drain();
}

}  // namespace platform::testing
