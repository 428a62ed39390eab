#include <gtest/gtest.h>

#include <QDir>
#include <functional>
#include <string>

#include "mainwindow/layout/main_window.h"
#include "platform/widgets/text_field.h"
#include "settings/bprefs.h"
#include "shell/app.h"
#include "shell_support.h"

namespace cyclora::testing {
namespace {

struct WayOut {
  const char* way;
  std::function<void(TestRuntime&, UiDriver&)> leave;
  int writes;
};

const WayOut kWaysOut[] = {
    {"the Quit command", [](TestRuntime&, UiDriver& ui) { ui.ChooseMenu(main::main_(), "FileQuit"); }, 3},
    {"the Quit shortcut", [](TestRuntime&, UiDriver& ui) { ui.PressKey(main::main_(), "Ctrl+Q"); }, 3},
    {"the application's Quit command",
     [](TestRuntime& run, UiDriver&) { run.GetDispatcher().Deliver([] { App_()._FileQuit_Action(); }); }, 3},
    {"the close box", [](TestRuntime&, UiDriver& ui) { ui.CloseBox(main::main_()); }, 2},
};

// Each way out rewrites the settings file; the last write follows the main window's Close event.
TEST(Quitting, WritesTheSettingsOnEveryWayOut) {
  for (const WayOut& c : kWaysOut) {
    TestRuntime run;
    run.Start(_Startup);
    UiDriver ui;
    SettingsWrites writes(run.Folders().Preferences());
    main::main_().Get<platform::TextField>("durciclo").SetText("31");
    c.leave(run, ui);
    ui.Drain();
    EXPECT_EQ(writes.Count(), c.writes) << c.way;
    EXPECT_TRUE(run.GetRuntime().HasEnded()) << c.way;
    EXPECT_EQ(run.GetRuntime().ExitStatus(), 0) << c.way;
    EXPECT_EQ(main::IfExists(), nullptr) << c.way;

    // What a first run that is quit at once leaves behind.
    const platform::DictionaryPtr saved = BPrefs::LoadFromBytes(
        run.Folders().Preferences()->Child(BPrefs::kFileName)->OpenAsBinaryFile()->Read(BPrefs::kMaxFileSize));
    EXPECT_TRUE(saved->Value("disclaimer").BooleanValue()) << c.way;
    EXPECT_EQ(saved->Value("durciclo").StringValue(), "31") << c.way << ": the main window's values last";
  }
}

TEST(Quitting, ReportsASettingsFileThatCannotBeWrittenOnceAndStillEnds) {
  for (const WayOut& c : kWaysOut) {
    TestRuntime run;
    run.ExpectUnhandledException();
    run.Start(_Startup);
    // A folder where the file should be: every write fails.
    QDir().mkpath(
        QString::fromStdString(run.Folders().Preferences()->Child(BPrefs::kFileName)->NativePath()));
    UiDriver ui;
    c.leave(run, ui);
    ui.Drain();
    ASSERT_EQ(run.Messages().UnhandledExceptions().size(), 1u) << c.way;
    EXPECT_EQ(run.Messages().UnhandledExceptions()[0].className, "IOException") << c.way;
    EXPECT_TRUE(run.GetRuntime().HasEnded()) << c.way;
    EXPECT_EQ(run.GetRuntime().ExitStatus(), 1) << c.way;
    EXPECT_EQ(main::IfExists(), nullptr) << c.way;
  }
}

}  // namespace
}  // namespace cyclora::testing
