#pragma once

#include <memory>

#include "platform/core/services.h"
#include "platform/widgets/runtime.h"

namespace platform::testing {

// A run of the program for one test, built from the services the test hands in. Its destructor fails
// the test when an exception reached the dispatcher and the test did not call
// ExpectUnhandledException(); it raises no Close events, deletes the windows and flushes Qt's
// deferred deletions, so that many runs can share one process.
class TestRuntime {
 public:
  explicit TestRuntime(Services services = {});
  ~TestRuntime();
  TestRuntime(const TestRuntime&) = delete;
  TestRuntime& operator=(const TestRuntime&) = delete;

  Runtime& GetRuntime() { return *runtime_; }
  Dispatcher& GetDispatcher() { return runtime_->GetDispatcher(); }

  // Runs a start-up step as the product does: through the dispatcher, then drains.
  void Start(const std::function<void()>& startup);
  void Drain() { runtime_->GetDispatcher().Drain(); }

  void ExpectUnhandledException() { expectUnhandled_ = true; }

 private:
  std::unique_ptr<Runtime> runtime_;
  bool expectUnhandled_ = false;
};

}  // namespace platform::testing
