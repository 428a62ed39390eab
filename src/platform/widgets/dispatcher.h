#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QObject;

namespace platform {

class Runtime;

// The one door between Qt and program code. Every call that Qt makes into the program (an event
// override, a signal, a menu action, a close request, a timer) goes through Deliver; events that the
// program causes itself are raised at once inside the call that caused them and do not come here.
class Dispatcher {
 public:
  explicit Dispatcher(Runtime& runtime);
  ~Dispatcher();
  Dispatcher(const Dispatcher&) = delete;
  Dispatcher& operator=(const Dispatcher&) = delete;

  // Runs one call into program code. An exception that leaves it is caught here and reported later
  // (posted, never from inside the failing call); the application then quits with status 1. True when
  // the call returned normally.
  bool Deliver(const std::function<void()>& call);

  // Queues a call to run when no handler is running, in the order posted. Nested Qt loops (a message
  // box) run none of them: they wait until the depth is 0 again.
  void Post(std::function<void()> call);

  // Runs what is queued, Qt's posted events and deferred deletions, until nothing is left.
  void Drain();

  int Depth() const { return depth_; }

  // Runs `disposal` once no handler is running, from Qt's event loop or from Drain, so that an object
  // is never destroyed inside one of its own events (a window that closes itself from its handler).
  void DisposeLater(std::function<void()> disposal);

  // Posts the exception's report followed by Quit(1).
  void ReportUnhandled(std::exception_ptr error);

  // Teardown: forgets what is queued without running it, runs the pending disposals.
  void Discard();

 private:
  void ScheduleFlush();
  void Flush();

  Runtime& runtime_;
  int depth_ = 0;
  bool flushScheduled_ = false;
  std::deque<std::function<void()>> posted_;
  std::vector<std::function<void()>> disposals_;
  std::unique_ptr<QObject> anchor_;  // context of the queued flushes; dropping it cancels them
};

// Sends Qt's posted events and runs its deferred deletions; nothing without a QApplication.
void FlushQtPostedEvents();

}  // namespace platform
