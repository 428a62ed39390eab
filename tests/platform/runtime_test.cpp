/*
 * Checks when the dispatcher runs calls, what becomes of an exception that escapes a handler, and
 * what registering an application does. Deliver runs its handler before returning, whereas Post
 * holds a call back until no handler is running. Each test works on a TestRuntime of its own and
 * calls Drain where posted work has to finish. Handlers and close events write to one shared log,
 * whose order is then compared.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QMetaObject>
#include <stdexcept>

#include "platform/core/exceptions.h"
#include "platform/core/folder_item.h"
#include "platform/testing/test_runtime.h"
#include "platform/version_info.h"
#include "platform/widgets/application.h"
#include "platform/widgets/window.h"
#include "widgets_support.h"

namespace platform {
namespace {

using tests::Log;

TEST(Dispatcher, PostedCallsWaitUntilNoHandlerRunsNotEvenANestedLoopRunsThem) {
  testing::TestRuntime run;
  Dispatcher& dispatcher = run.GetDispatcher();
  dispatcher.Post([] { Log().Add("first posted"); });  // its flush is already queued in Qt
  dispatcher.Deliver([&dispatcher] {
    dispatcher.Post([] { Log().Add("second posted"); });
    QEventLoop nested;  // as a message box runs one
    // The quit is queued behind the flush from the first Post, so the nested loop meets that flush
    // before it ends. It must leave both posted calls waiting because the outer handler is still
    // running. Without the queued quit, exec would not return.
    QMetaObject::invokeMethod(&nested, &QEventLoop::quit, Qt::QueuedConnection);
    nested.exec();
    Log().Add("handler done");
  });
  Log().Add("after the handler");
  run.Drain();
  EXPECT_EQ(Log().entries,
            (std::vector<std::string>{"handler done", "after the handler", "first posted", "second posted"}));
}

class ClosingApp : public Application {
 protected:
  void HandleClose() override { Log().Add("app Close"); }
};

class PlainWindow : public Window {
 protected:
  void HandleClose() override { Log().Add("window Close"); }
};

TEST(Dispatcher, ExceptionIsReportedOnceAfterTheHandlersThenTheApplicationQuits) {
  struct Case {
    // The three cases throw a platform exception, a standard one and a plain int, which has no
    // message to report.
    std::function<void()> fail;
    std::string className, message;
  };
  for (const Case& c :
       std::vector<Case>{{[] { throw NilObjectException("no control"); }, "NilObjectException", "no control"},
                         {[] { throw std::out_of_range("vector"); }, "std::out_of_range", "vector"},
                         {[] { throw 42; }, "UnknownException", ""}}) {
    tests::LoggingMessagePresenter* messages = nullptr;
    // A fresh runtime for each case, since the failure ends the run.
    testing::TestRuntime run(tests::FakesWith(messages));
    // Without this the runtime would count the exception as a test failure.
    run.ExpectUnhandledException();
    run.Start([] {
      Runtime::Current().RegisterApplication(std::make_unique<ClosingApp>());
      ProgramGlobal<WindowSlot<PlainWindow>>().Get();
    });
    Dispatcher& dispatcher = run.GetDispatcher();
    dispatcher.Deliver([&] {
      // The inner Deliver keeps the exception from reaching the outer handler, which therefore
      // runs to its end.
      dispatcher.Deliver(c.fail);
      Log().Add("outer handler goes on");
    });
    // Still empty though the outer Deliver has returned: the report is posted and comes with the
    // Drain below.
    EXPECT_TRUE(messages->reports.empty()) << "never reported from inside a handler";
    run.Drain();
    EXPECT_EQ(Log().entries, (std::vector<std::string>{"outer handler goes on", "report " + c.className,
                                                       "window Close", "app Close"}));
    ASSERT_EQ(messages->reports.size(), 1u);
    EXPECT_EQ(messages->reports[0].second, c.message);
    EXPECT_TRUE(run.GetRuntime().HasEnded());
    EXPECT_EQ(run.GetRuntime().ExitStatus(), 1);
  }
}

TEST(TestRuntime, UnexpectedExceptionFailsTheTest) {
  // Passes only if the statement yields exactly one non-fatal failure containing this text. The
  // runtime lives inside the braces, so its destruction is covered too.
  EXPECT_NONFATAL_FAILURE(
      {
        testing::TestRuntime run;
        run.GetDispatcher().Deliver([] { throw KeyNotFoundException("durciclo"); });
        run.Drain();  // the report is posted
      },
      "KeyNotFoundException: durciclo");
}

class OpenCountingApp : public Application {
 public:
  using Application::Application;
  // Starting at -1 tells an Open event that never came from one that found no windows.
  int windowsAtOpen = -1;

 protected:
  void HandleOpen() override { windowsAtOpen = static_cast<int>(Runtime::Current().Windows().size()); }
};

TEST(Application, OpenRaisedAtRegistrationAndVersionFromTheBuild) {
  testing::TestRuntime run;
  EXPECT_THROW(CurrentApplication(), NilObjectException);
  auto app = std::make_unique<OpenCountingApp>();
  // Taken before the move: the unique_ptr changes hands but the object stays where it is, so the
  // reference remains good while the runtime keeps the application.
  OpenCountingApp& registered = *app;
  run.GetRuntime().RegisterApplication(std::move(app));
  EXPECT_EQ(registered.windowsAtOpen, 0);
  EXPECT_EQ(&CurrentApplication(), &registered);
  // A second registration is refused, and the checks after it still read the first application.
  EXPECT_THROW(run.GetRuntime().RegisterApplication(std::make_unique<Application>()), RuntimeException);
  EXPECT_EQ(registered.MajorVersion(), build::kMajor);
  EXPECT_EQ(registered.MinorVersion(), build::kMinor);
  EXPECT_EQ(registered.BugVersion(), build::kBug);
  EXPECT_EQ(registered.StageCode(), build::kStageCode);
  EXPECT_EQ(registered.NonReleaseVersion(), build::kNonRelease);
  EXPECT_EQ(registered.ShortVersion(), std::to_string(build::kMajor) + "." + std::to_string(build::kMinor));
  ASSERT_NE(registered.ExecutableFile(), nullptr);
  EXPECT_EQ(registered.ExecutableFile()->NativePath(), run.Folders().Executable()->NativePath());
  EXPECT_TRUE(registered.AutoWaitCursor());
  registered.SetAutoWaitCursor(false);
  EXPECT_FALSE(registered.AutoWaitCursor());
}

}  // namespace
}  // namespace platform
