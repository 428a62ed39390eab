#pragma once

#include <QObject>
#include <array>
#include <csignal>
#include <functional>
#include <memory>

class QEvent;
class QSocketNotifier;
class QTimer;

namespace platform {

class Runtime;

// Catches SIGTERM, SIGINT and SIGHUP from the moment it is made until it goes. The handler only writes a
// byte into a pipe, where the request waits until a run's event loop takes it (EndRequests). A hangup that
// is ignored when it is made (as nohup starts a program) stays ignored: the person asked for the program
// to outlive the terminal. The process entry makes one first thing, so that a signal in the first
// milliseconds is not lost; a run that takes end requests without one makes its own. One at a time.
class EndSignals {
 public:
  // What becomes of the signals when it goes. A run gives back the handlers it found, so that runs can
  // follow one another in a process. The process entry's goes once the program has ended, when its way
  // out is done: from then on the signals are ignored, so that a late one cannot kill the process with
  // its own status in place of the way out's.
  enum class AtTheEnd { kGiveBack, kIgnore };

  explicit EndSignals(AtTheEnd atTheEnd = AtTheEnd::kGiveBack);
  ~EndSignals();
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

  // The one that catches them now; nil when none does.
  static EndSignals* Installed();

 private:
  friend class EndRequests;

  std::array<int, 2> pipe_{-1, -1};  // none when it could not be made: the signals keep their default effect
  std::array<struct sigaction, 3> previous_{};
  AtTheEnd atTheEnd_;
  bool taken_ = false;  // a run takes the requests
};

// Termination signals and the end of the desktop session become the run's normal Quit with status 0,
// from the event loop: the modal dialogs that are up are cancelled, the handlers that opened them
// return, then the Close events run. Made by Runtime::QuitOnEndRequests; one run at a time.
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
  std::unique_ptr<EndSignals> ownSignals_;  // when the process caught none
  EndSignals* signals_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

// A modal dialog while it is up: made right before the dialog's loop runs, gone once that has returned.
// An end request cancels it through `cancel`, which makes the loop return as if the person had cancelled
// the dialog (a message box: as by its button); one that comes up after an end request is cancelled as
// soon as its loop runs, since nobody is left to answer it. The desktop dialogs and the test fakes
// register the same way. Outside a run it does nothing.
class ModalDialog {
 public:
  explicit ModalDialog(std::function<void()> cancel);
  ~ModalDialog();
  ModalDialog(const ModalDialog&) = delete;
  ModalDialog& operator=(const ModalDialog&) = delete;

 private:
  friend class Runtime;
  void Cancel() { cancel_(); }

  Runtime* runtime_;
  std::function<void()> cancel_;
  std::unique_ptr<QTimer> cancelOnceUp_;
};

}  // namespace platform
