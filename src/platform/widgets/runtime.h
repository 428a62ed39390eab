#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/program_context.h"
#include "platform/core/program_names.h"
#include "platform/core/services.h"
#include "platform/widgets/dispatcher.h"

class QEventLoop;

namespace platform {

class Application;
class EndRequests;
class ModalDialog;
class Window;

// One run of the program: its context (services and program-wide objects), the program's names, the
// dispatcher, the registered application object and the open windows in the order they were made.
class Runtime {
 public:
  explicit Runtime(Services services, ProgramNames names = {});
  // Tears the run down without raising any event: closed and open windows, the application object,
  // then the program-wide objects.
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The running one; NilObjectException when there is none.
  static Runtime& Current();
  static bool Exists();

  Services& GetServices() { return context_->GetServices(); }
  const ProgramNames& Names() const { return names_; }
  Dispatcher& GetDispatcher() { return dispatcher_; }

  // Registers the application object and raises its Open event at once, before any window exists.
  void RegisterApplication(std::unique_ptr<Application> application);
  Application* GetApplication() const { return application_.get(); }

  // The open windows, in the order they were made.
  std::vector<Window*> Windows() const;

  bool IsQuitting() const { return quitting_; }
  bool HasEnded() const { return ended_; }
  int ExitStatus() const { return exitStatus_; }

  // No effect while quitting or after the end. Otherwise closes the open windows, the most recently
  // made first (each raises its Close event once; a window already closing is skipped), raises the
  // application's Close event and ends the event loop with the status. An exception from one Close
  // event does not stop the others: the first one is rethrown at the end, later ones are reported.
  void Quit(int status);

  // Runs the event loop until Quit, unless the run has already ended; returns the exit status.
  int RunEventLoop();

  // From now on SIGTERM, SIGINT and SIGHUP, and the end of the desktop session (the Quit event that Qt
  // sends the application when the session manager ends it), cancel the modal dialogs that are up and
  // run the normal Quit with status 0 from the event loop, once no handler is running. The signal
  // handler only writes a byte to a pipe that the event loop watches; the process entry installs it
  // first thing, so that a signal sent before this waits for it. Undone when the run is torn down; one
  // run at a time.
  void QuitOnEndRequests();

  // Cancels the modal dialogs that are up, the newest first, and from now on each one as soon as it is
  // up (see ModalDialog).
  void CancelDialogs();

  // Marks the run as failed: the exit status becomes 1 even when quitting had already begun.
  void MarkFailed();

  // Window bookkeeping, used by Window and WindowSlot.
  void AdoptWindow(std::unique_ptr<Window> window);
  void ReleaseWindow(Window& window);  // out of the open windows, destroyed once no handler runs

 private:
  friend class ModalDialog;  // registers itself in dialogs_

  std::unique_ptr<ProgramContext> context_;
  ProgramNames names_;
  Dispatcher dispatcher_;
  std::unique_ptr<Application> application_;
  std::vector<std::unique_ptr<Window>> windows_;
  std::unique_ptr<EndRequests> endRequests_;
  std::vector<ModalDialog*> dialogs_;  // up now, oldest first
  bool cancelDialogs_ = false;
  QEventLoop* loop_ = nullptr;
  bool quitting_ = false;
  bool ended_ = false;
  int exitStatus_ = 0;
};

// The process entry: catches the end signals, makes the QApplication (Fusion style, no quit on the last
// window) while a thread of its own warms the font configuration up, builds a Runtime with the desktop
// services under the program's names, joins that thread, runs `startup` through the dispatcher, runs the
// event loop unless the program has already ended, runs what was posted while quitting (a failed save's
// report), tears the run down and returns the exit status; from then on the end signals are ignored.
int RunDesktopApplication(int argc, char** argv, const ProgramNames& names,
                          const std::function<void()>& startup);

}  // namespace platform
