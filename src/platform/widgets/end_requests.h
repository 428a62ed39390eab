#pragma once

#include <QObject>
#include <array>
#include <csignal>
#include <memory>

class QEvent;
class QSocketNotifier;

namespace platform {

class Runtime;

// Termination signals (SIGTERM, SIGINT, SIGHUP) and the end of the desktop session become the run's
// normal Quit with status 0, from the event loop. Made by Runtime::QuitOnEndRequests; one at a time.
class EndRequests : public QObject {
 public:
  explicit EndRequests(Runtime& runtime);
  ~EndRequests() override;
  EndRequests(const EndRequests&) = delete;
  EndRequests& operator=(const EndRequests&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TakeSignals();
  void Quit();

  Runtime& runtime_;
  std::array<int, 2> pipe_{-1, -1};
  std::unique_ptr<QSocketNotifier> notifier_;
  std::array<struct sigaction, 3> previous_{};
};

}  // namespace platform
