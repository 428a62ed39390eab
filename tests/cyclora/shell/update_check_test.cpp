/*
 * Checks when the program asks the update framework for a check, and of which kind, by reading the
 * loads, updaters and checks that the fake update service records. Start-up and the "ckupdt" menu
 * item both lead to a check, and Module1::ckupmenu() must be back at 0 after either. The framework
 * folder has to exist before Start, because the check at start already looks for it.
 */
#include "shell/update_check.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "mainwindow/layout/main_window.h"
#include "settings/bprefs.h"
#include "shell_support.h"

namespace cyclora::testing {
namespace {

using platform::testing::CheckKind;

// Keeps the order of the checks, so comparing the result also proves that the start-up check came
// before the menu's.
std::vector<CheckKind> Kinds(TestRuntime& run) {
  std::vector<CheckKind> kinds;
  for (const auto& check : run.Updates().Checks()) kinds.push_back(check.kind);
  return kinds;
}

// The check at start-up follows "ckupdt"; the one asked for from the menu always runs, interactively.
TEST(UpdateCheck, FollowsTheSettingAtStartAndAlwaysRunsFromTheMenu) {
  struct Case {
    const char* what;
    // Empty means that no settings file is written, which differs from a stored false: the check
    // at start still runs.
    std::optional<bool> ckupdt;
    std::vector<CheckKind> atStart;
  };
  const Case cases[] = {
      {"not stored", std::nullopt, {CheckKind::Background}},
      {"True", true, {CheckKind::Background}},
      {"False", false, {}},
  };
  for (const Case& c : cases) {
    TestRuntime run;
    PutFramework(run);
    if (c.ckupdt) PutSettings(run, {{"ckupdt", *c.ckupdt}});
    run.Start(Startup);
    EXPECT_EQ(Kinds(run), c.atStart) << c.what;
    EXPECT_EQ(Module1::ckupmenu(), 0) << c.what;

    // For "True" this gives Background then Interactive; for "False" the menu's Interactive check
    // stands alone.
    std::vector<CheckKind> expected = c.atStart;
    expected.push_back(CheckKind::Interactive);
    UiDriver ui;
    EXPECT_TRUE(ui.ChooseMenu(MainWindow::main_(), "ckupdt")) << c.what;
    EXPECT_EQ(Kinds(run), expected) << c.what;
    EXPECT_EQ(Module1::ckupmenu(), 0) << c.what;
    // One load is expected per check, each from the same path: two for "True", one for "False".
    EXPECT_EQ(run.Updates().Loads(),
              std::vector<std::string>(expected.size(), FrameworkFolder(run)->NativePath()))
        << c.what;
    EXPECT_TRUE(run.Messages().Messages().empty()) << c.what;
  }
}

// The setting is not stored, which would normally bring a check at start, so the absent folder
// alone accounts for the empty lists.
TEST(UpdateCheck, WithoutTheFrameworkFolderDoesNothing) {
  TestRuntime run;
  run.Start(Startup);
  UiDriver ui;
  EXPECT_TRUE(ui.ChooseMenu(MainWindow::main_(), "ckupdt"));
  EXPECT_EQ(Module1::ckupmenu(), 0);
  EXPECT_TRUE(run.Updates().Loads().empty());
  EXPECT_TRUE(run.Updates().Updaters().empty());
  EXPECT_EQ(Module1::usu(), nullptr);
  EXPECT_TRUE(run.Messages().Messages().empty());
  EXPECT_TRUE(MainWindow::main_().Visible());
}

TEST(UpdateCheck, AFrameworkThatFailsToLoadIsReportedAndStillAsked) {
  TestRuntime run;
  PutFramework(run);
  // Set before Start, since the check at start is the one that loads the framework.
  run.Updates().SetLoadResult(false);
  run.Start(Startup);
  EXPECT_EQ(run.Messages().Messages(), std::vector<std::string>{"Failed to load Sparkle framework"});
  ASSERT_EQ(run.Updates().Updaters().size(), 1u);
  EXPECT_EQ(Kinds(run), std::vector<CheckKind>{CheckKind::Background});
  EXPECT_TRUE(MainWindow::main_().Visible()) << "the start goes on";
}

TEST(UpdateCheck, EachCheckReplacesTheUpdaterOfTheOneBefore) {
  TestRuntime run;
  PutFramework(run);
  run.Start(Startup);
  UiDriver ui;
  ui.ChooseMenu(MainWindow::main_(), "ckupdt");
  const auto& checks = run.Updates().Checks();
  ASSERT_EQ(checks.size(), 2u);
  // The first updater is gone by now, so its recorded pointer serves only as an identity to
  // compare and must not be dereferenced.
  EXPECT_NE(checks[0].updater, checks[1].updater);
  ASSERT_EQ(run.Updates().Updaters().size(), 1u) << "the first updater is released";
  EXPECT_EQ(run.Updates().Updaters()[0], checks[1].updater);
  EXPECT_EQ(Module1::usu().get(), checks[1].updater);
}

TEST(UpdateCheck, ARelaunchNoticeClosesTheMainWindowWhichSavesAndQuits) {
  TestRuntime run;
  PutFramework(run);
  run.Start(Startup);
  // The watch begins after start-up, so settings saved during the start are not counted.
  SettingsWrites writes(run.Folders().Preferences());
  ASSERT_TRUE(run.Updates().FireWillRelaunch());
  EXPECT_EQ(MainWindow::IfExists(), nullptr);
  EXPECT_TRUE(run.GetRuntime().HasEnded());
  EXPECT_EQ(run.GetRuntime().ExitStatus(), 0);
  EXPECT_EQ(writes.Count(), 2) << "the main window's Close event, then the application's";

  ASSERT_TRUE(run.Updates().FireWillRelaunch()) << "the updater outlives the windows";
  EXPECT_EQ(MainWindow::IfExists(), nullptr) << "no main window is made to be closed";
  // Count is a running total, so 2 again means that the second notice saved nothing.
  EXPECT_EQ(writes.Count(), 2);
}

}  // namespace
}  // namespace cyclora::testing
