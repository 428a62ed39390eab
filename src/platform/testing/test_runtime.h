#pragma once

#include <functional>
#include <memory>

#include "platform/core/exceptions.h"
#include "platform/testing/fakes.h"
#include "platform/widgets/runtime.h"

namespace platform::testing {

// A run of the program for one test, built from the fakes. Its destructor fails the test when the fake
// message box was given the report of an unhandled exception and the test did not call
// ExpectUnhandledException() (a test that gives the run a message box of its own reads the reports
// there); it raises no Close events, deletes the windows and flushes Qt's deferred deletions, so that
// many runs can share one process. A report is posted: the driver's actions and Drain deliver it.
class TestRuntime {
 public:
  TestRuntime() : TestRuntime(FakeServices{}) {}
  // A test that needs a seam of its own replaces it in the bundle (and clears the fake's pointer). The
  // program's names are none unless the test gives them.
  explicit TestRuntime(FakeServices fakes, ProgramNames names = {});
  ~TestRuntime();
  TestRuntime(const TestRuntime&) = delete;
  TestRuntime& operator=(const TestRuntime&) = delete;

  Runtime& GetRuntime() { return *runtime_; }
  Dispatcher& GetDispatcher() { return runtime_->GetDispatcher(); }

  // The fakes of this run; NilObjectException for one the test replaced.
  FakeClock& Clock() { return Fake(fakes_.clock); }
  TempFolders& Folders() { return Fake(fakes_.folders); }
  MapTextCatalog& Catalog() { return Fake(fakes_.catalog); }
  RecordingMessagePresenter& Messages() { return Fake(fakes_.messages); }
  RecordingUrlOpener& Urls() { return Fake(fakes_.urls); }
  ScriptedPageSetup& PageSetup() { return Fake(fakes_.pageSetup); }
  FakeUpdateBackend& Updates() { return Fake(fakes_.updates); }

  // Runs a start-up step as the product does: through the dispatcher, then drains.
  void Start(const std::function<void()>& startup);
  void Drain() { runtime_->GetDispatcher().Drain(); }
  // Lets the event loop run until the run has ended (an end request is taken there), for a few seconds at
  // most, then drains.
  void RunUntilEnded();

  void ExpectUnhandledException() { expectUnhandled_ = true; }

 private:
  template <class T>
  static T& Fake(T* fake) {
    if (fake == nullptr) throw NilObjectException("This run was given its own implementation of that seam.");
    return *fake;
  }

  FakeServices fakes_;  // the services themselves have moved into the run; the pointers stay valid
  std::unique_ptr<Runtime> runtime_;
  bool expectUnhandled_ = false;
};

}  // namespace platform::testing
