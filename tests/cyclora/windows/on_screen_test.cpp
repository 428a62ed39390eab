// After each step in the preferences and help windows the screen shows every window as it now is,
// the main window behind them included.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cyclora/shell/shell_support.h"
#include "platform/testing/screen_check.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/lists.h"
#include "windows/ayuda.h"
#include "windows/preferences.h"

namespace cyclora::testing {
namespace {

using platform::testing::ScreenStep;
using platform::testing::WalkOnScreen;
using WindowOf = platform::Window& (*)();

platform::Window& Main() {
  return MainWindow::main_();
}
platform::Window& Prefs() {
  return *preferences::IfExists();
}
platform::Window& Help() {
  return *ayuda::IfExists();
}

// A returning user's start with the pictures the program ships, and the user's hands on the window
// that is there when the step comes.
struct Program {
  TestRuntime run;
  UiDriver ui;
  Program() {
    run.Folders().PutFilesOf(CYCLORA_RESOURCES_DIR);
    PutSettings(run, {{"disclaimer", false}});
    run.Start(Startup);
  }
  std::function<void()> Push(WindowOf window, const char* button) {
    return [this, window, button] { ui.Click(window().Get<platform::PushButton>(button)); };
  }
  std::function<void()> Tick(WindowOf window, const char* box) {
    return [this, window, box] { ui.Click(window().Get<platform::CheckBox>(box)); };
  }
  std::function<void()> Choose(WindowOf window, const char* list, int row) {
    return [this, window, list, row] { ui.ChooseRow(window().Get<platform::PopupMenu>(list), row); };
  }
};

TEST(PreferencesOnScreen, ShowsEachChoiceAndTheCalendarItLeavesBehind) {
  Program p;
  WalkOnScreen(p.ui, {{"calculated", p.Push(Main, "calcular")},
                      {"the Preferences button", p.Push(Main, "PushButton3")},
                      {"the length of the menses", p.Choose(Prefs, "durmens", 4)},
                      {"fertile days before ovulation", p.Choose(Prefs, "fertpre", 0)},
                      {"fertile days after it", p.Choose(Prefs, "fertpost", 3)},
                      {"the disclaimer box", p.Tick(Prefs, "CheckBox1")},
                      {"the help tips box", p.Tick(Prefs, "CheckBox2")},
                      {"the update box", p.Tick(Prefs, "CheckBox3")},
                      {"Ok", p.Push(Prefs, "PushButton1")}});
}

TEST(HelpOnScreen, ShowsEachPage) {
  Program p;
  std::vector<ScreenStep> steps{{"the Help button", p.Push(Main, "PushButton2")}};
  for (int row : {1, 2, 3, 4, 5, 0})
    steps.push_back({"the page of row " + std::to_string(row), p.Choose(Help, "PopupMenu1", row)});
  steps.push_back({"the close button", p.Push(Help, "PushButton1")});
  WalkOnScreen(p.ui, steps);
}

}  // namespace
}  // namespace cyclora::testing
