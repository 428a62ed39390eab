#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/dialogs.h"
#include "platform/core/exceptions.h"
#include "platform/testing/test_runtime.h"
#include "platform/testing/ui_driver.h"
#include "platform/widgets/application.h"
#include "platform/widgets/window.h"
#include "special_files.h"
#include "widgets_support.h"

namespace platform {
namespace {

using tests::Log;

class LoggingApp : public Application {
 protected:
  void HandleClose() override { Log().Add("app Close"); }
};

// The main window quits from its Close event, as the program's main window does.
class MainWindow : public Window {
 protected:
  void HandleClose() override {
    Log().Add("Close main");
    Quit();
  }
};

class LaterWindow;

// Made last: its Close event finds the main window still there, and asks for a window never made.
class HelpWindow : public Window {
 protected:
  void HandleClose() override;
};

class PrefsWindow : public Window {
 protected:
  void HandleClose() override { Log().Add("Close prefs"); }
};

class LaterWindow : public Window {};

// Defined after LaterWindow is complete, since asking its slot for a window needs the full type.
// IfExists looks without making a window, whereas Get would make one. During a quit Get throws
// NilObjectException instead, which is caught here so that the Close event ends normally and the
// log tells what happened.
void HelpWindow::HandleClose() {
  MainWindow* main = ProgramGlobal<WindowSlot<MainWindow>>().IfExists();
  Log().Add(std::string("Close help, main ") + (main != nullptr ? "there" : "gone"));
  try {
    ProgramGlobal<WindowSlot<LaterWindow>>().Get();
    Log().Add("built a window while quitting");
  } catch (const NilObjectException&) {
    Log().Add("no window built");
  }
}

// The order is part of the tests: main is made first and help last, so a quit closes help, then
// prefs, then main.
void StartThree() {
  Runtime::Current().RegisterApplication(std::make_unique<LoggingApp>());
  ProgramGlobal<WindowSlot<MainWindow>>().Get();
  ProgramGlobal<WindowSlot<PrefsWindow>>().Get();
  ProgramGlobal<WindowSlot<HelpWindow>>().Get();
}

const std::vector<std::string> kQuitOrder = {"Close help, main there", "no window built", "Close prefs",
                                             "Close main", "app Close"};

TEST(Quit, ClosesTheNewestWindowFirstThenTheApplicationOnceEach) {
  testing::TestRuntime run;
  run.Start(StartThree);
  run.GetDispatcher().Deliver([] { Quit(); });
  EXPECT_EQ(Log().entries, kQuitOrder);
  EXPECT_TRUE(run.GetRuntime().HasEnded());
  EXPECT_EQ(run.GetRuntime().ExitStatus(), 0);
  EXPECT_TRUE(run.GetRuntime().Windows().empty());
  // The run has ended with status 0 by now, so this later status 3 must be ignored and no Close
  // event raised again.
  run.GetDispatcher().Deliver([] { Quit(3); });
  EXPECT_EQ(Log().entries.size(), kQuitOrder.size()) << "a second Quit changes nothing";
  EXPECT_EQ(run.GetRuntime().ExitStatus(), 0);
  // The Get that failed during the quit must leave nothing behind in the slot.
  EXPECT_EQ(ProgramGlobal<WindowSlot<LaterWindow>>().IfExists(), nullptr);
}

TEST(Quit, ClosingTheMainWindowQuitsAndSkipsTheWindowAlreadyClosing) {
  testing::TestRuntime run;
  run.Start(StartThree);
  testing::UiDriver ui;
  // Here main's Close event runs first and calls Quit from inside itself. The quit then closes
  // help and prefs and passes over main, which still exists while help looks for it.
  ui.CloseBox(*ProgramGlobal<WindowSlot<MainWindow>>().IfExists());
  EXPECT_EQ(Log().entries, (std::vector<std::string>{"Close main", "Close help, main there",
                                                     "no window built", "Close prefs", "app Close"}));
  EXPECT_TRUE(run.GetRuntime().HasEnded());
}

TEST(Quit, AutoQuitEndsTheRunWhenTheLastWindowCloses) {
  for (bool autoQuit : {true, false}) {
    testing::TestRuntime run;
    run.Start([autoQuit] {
      Runtime::Current().RegisterApplication(std::make_unique<LoggingApp>());
      CurrentApplication().SetAutoQuit(autoQuit);
      ProgramGlobal<WindowSlot<PrefsWindow>>().Get();
      ProgramGlobal<WindowSlot<LaterWindow>>().Get();
    });
    testing::UiDriver ui;
    ui.CloseBox(*ProgramGlobal<WindowSlot<PrefsWindow>>().IfExists());
    EXPECT_FALSE(run.GetRuntime().HasEnded()) << "a window is left";
    ui.CloseBox(*ProgramGlobal<WindowSlot<LaterWindow>>().IfExists());
    EXPECT_EQ(run.GetRuntime().HasEnded(), autoQuit);
    // LaterWindow logs nothing when it closes. Without the automatic quit, the last entry is
    // therefore still the one from the first window.
    EXPECT_EQ(Log().entries.back(), autoQuit ? "app Close" : "Close prefs");
  }
}

// A termination signal, or the end of the desktop session, takes the way of Quit: the same Close events
// in the same order, status 0. The signal handler itself does nothing but wake the event loop.
TEST(Quit, EndRequestsRunTheNormalQuitFromTheEventLoop) {
  const std::pair<const char*, std::function<void()>> requests[] = {
      {"SIGTERM", [] { raise(SIGTERM); }},
      {"SIGINT", [] { raise(SIGINT); }},
      {"SIGHUP", [] { kill(getpid(), SIGHUP); }},
      {"the session's end",
       [] { QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit)); }},
  };
  for (const auto& [what, request] : requests) {
    testing::TestRuntime run;
    run.Start(StartThree);
    run.GetRuntime().QuitOnEndRequests();
    request();
    EXPECT_TRUE(Log().entries.empty()) << what << ": nothing runs inside the signal handler";
    EXPECT_FALSE(run.GetRuntime().HasEnded()) << what;
    run.RunUntilEnded();
    EXPECT_EQ(Log().entries, kQuitOrder) << what;
    EXPECT_TRUE(run.GetRuntime().HasEnded()) << what;
    EXPECT_EQ(run.GetRuntime().ExitStatus(), 0) << what;
  }
}

// A request that comes while a handler runs (one waiting in a message box) waits for it to return.
TEST(Quit, AnEndRequestInsideAHandlerWaitsForIt) {
  testing::TestRuntime run;
  run.Start(StartThree);
  run.GetRuntime().QuitOnEndRequests();
  run.GetDispatcher().Deliver([&run] {
    raise(SIGTERM);
    QDeadlineTimer deadline(200);
    while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(run.GetRuntime().IsQuitting()) << "not inside the running handler";
  });
  run.RunUntilEnded();
  EXPECT_EQ(Log().entries, kQuitOrder);
}

// A request that comes while a handler waits in a modal dialog cancels the dialog; the handler goes on
// to its end, and only then does the normal Quit run, in its own order. Qt's own handling of the
// session's end (closing the windows at once, in its order, inside the handler) never runs.
TEST(Quit, AnEndRequestUnderADialogCancelsItThenQuitsOnceTheHandlerHasReturned) {
  const std::pair<const char*, std::function<void()>> requests[] = {
      {"SIGTERM", [] { raise(SIGTERM); }},
      {"SIGHUP", [] { raise(SIGHUP); }},
      {"the session's end",
       [] { QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit)); }},
  };
  const struct {
    const char* name;
    std::function<void(testing::TestRuntime&, std::function<void()>)> stayUp;
    std::function<std::string()> show;  // what the handler tells of the dialog's answer
    const char* cancelled;
  } dialogs[] = {
      {"a message box",
       [](testing::TestRuntime& run, std::function<void()> whileUp) { run.Messages().StayUp(whileUp); },
       [] {
         MsgBox("Up.");
         return std::string("box returned");
       },
       "box returned"},
      {"the page setup",
       [](testing::TestRuntime& run, std::function<void()> whileUp) {
         run.PageSetup().Queue(true, "paper=A5");  // what the person would have confirmed
         run.PageSetup().StayUp(whileUp);
       },
       [] {
         PrinterSetup setup;
         return std::string(setup.PageSetupDialog() ? "setup confirmed" : "setup cancelled");
       },
       "setup cancelled"},
  };
  for (const auto& [what, request] : requests) {
    for (const auto& dialog : dialogs) {
      SCOPED_TRACE(std::string(what) + " under " + dialog.name);
      const testing::Watchdog watchdog("a dialog left up", std::chrono::seconds(20));
      testing::TestRuntime run;
      run.Start(StartThree);
      run.GetRuntime().QuitOnEndRequests();
      dialog.stayUp(run, request);
      run.GetDispatcher().Deliver([&] {
        Log().Add(dialog.show());
        Log().Add("handler returned");
      });
      run.Drain();
      std::vector<std::string> expected = {dialog.cancelled, "handler returned"};
      expected.insert(expected.end(), kQuitOrder.begin(), kQuitOrder.end());
      EXPECT_EQ(Log().entries, expected);
      EXPECT_FALSE(run.Messages().IsUp() || run.PageSetup().IsUp());
      EXPECT_TRUE(run.GetRuntime().HasEnded());
      EXPECT_EQ(run.GetRuntime().ExitStatus(), 0);
    }
  }
}

// Once an end request has come, a dialog that comes up is cancelled at once: nobody is left to answer it.
TEST(Quit, ADialogThatComesUpAfterAnEndRequestIsCancelledAtOnce) {
  const testing::Watchdog watchdog("a dialog left up", std::chrono::seconds(20));
  testing::TestRuntime run;
  run.Start(StartThree);
  run.GetRuntime().QuitOnEndRequests();
  run.Messages().StayUp([&run] {
    raise(SIGTERM);
    run.PageSetup().StayUp();  // not answered by the test
  });
  run.GetDispatcher().Deliver([] {
    MsgBox("First.");
    PrinterSetup setup;
    Log().Add(setup.PageSetupDialog() ? "setup confirmed" : "setup cancelled");
  });
  run.Drain();
  std::vector<std::string> expected = {"setup cancelled"};
  expected.insert(expected.end(), kQuitOrder.begin(), kQuitOrder.end());
  EXPECT_EQ(Log().entries, expected);
  EXPECT_EQ(run.PageSetup().Runs().size(), 1u);
}

class FailingPrefsWindow : public Window {
 protected:
  void HandleClose() override {
    Log().Add("Close failing");
    throw OutOfBoundsException("closing");
  }
};

TEST(Quit, FailingCloseEventStopsNoOtherAndIsReportedOnce) {
  // FakesWith sets this pointer to the presenter that the run uses, so that the reports can be
  // read afterwards.
  tests::LoggingMessagePresenter* messages = nullptr;
  testing::TestRuntime run(tests::FakesWith(messages));
  run.ExpectUnhandledException();
  run.Start([] {
    Runtime::Current().RegisterApplication(std::make_unique<LoggingApp>());
    ProgramGlobal<WindowSlot<PrefsWindow>>().Get();
    // Made last, so it closes first: its exception comes before the other Close events and could
    // stop them.
    ProgramGlobal<WindowSlot<FailingPrefsWindow>>().Get();
  });
  run.GetDispatcher().Deliver([] { Quit(); });
  // The report is held back until the handlers are done, which is why it is the last entry of the
  // log.
  run.Drain();
  EXPECT_EQ(Log().entries, (std::vector<std::string>{"Close failing", "Close prefs", "app Close",
                                                     "report OutOfBoundsException"}));
  ASSERT_EQ(messages->reports.size(), 1u);
  EXPECT_EQ(messages->reports[0],
            std::make_pair(std::string("OutOfBoundsException"), std::string("closing")));
  EXPECT_EQ(run.GetRuntime().ExitStatus(), 1) << "a run with an unhandled failure ends with status 1";
}

}  // namespace
}  // namespace platform
