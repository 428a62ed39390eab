// After each step in the preferences and help windows the screen shows every window as it now is,
// the main window behind them included.

#include <gtest/gtest.h>

#include <functional>

#include "cyclora/shell/shell_support.h"
#include "platform/testing/screen_check.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/lists.h"
#include "windows/ayuda.h"
#include "windows/preferences.h"

namespace cyclora::testing {
namespace {

using platform::testing::ScreenDiffers;

struct Step {
  const char* what;
  std::function<void(UiDriver&)> act;
};

// A returning user's start, with the pictures the program ships.
struct Program {
  TestRuntime run;
  UiDriver ui;
  Program() {
    run.Folders().PutFilesOf(CYCLORA_RESOURCES_DIR);
    PutSettings(run, {{"disclaimer", false}});
    run.Start(Startup);
  }
  void Walk(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      step.act(ui);
      EXPECT_EQ(ScreenDiffers(ui), "") << step.what;
    }
  }
};

MainWindow& Main() {
  return MainWindow::main_();
}
preferences& Prefs() {
  return *preferences::IfExists();
}
ayuda& Help() {
  return *ayuda::IfExists();
}

std::function<void(UiDriver&)> ChooseIn(const char* list, int row) {
  return [list, row](UiDriver& ui) { ui.ChooseRow(Prefs().Get<platform::PopupMenu>(list), row); };
}
std::function<void(UiDriver&)> Tick(const char* box) {
  return [box](UiDriver& ui) { ui.Click(Prefs().Get<platform::CheckBox>(box)); };
}
std::function<void(UiDriver&)> Topic(int row) {
  return [row](UiDriver& ui) { ui.ChooseRow(Help().Get<platform::PopupMenu>("PopupMenu1"), row); };
}

TEST(PreferencesOnScreen, ShowsEachChoiceAndTheCalendarItLeavesBehind) {
  Program p;
  p.Walk({
      {"calculated", [](UiDriver& ui) { ui.Click(Main().Get<platform::PushButton>("calcular")); }},
      {"the Preferences button",
       [](UiDriver& ui) { ui.Click(Main().Get<platform::PushButton>("PushButton3")); }},
      {"the length of the menses", ChooseIn("durmens", 4)},
      {"fertile days before ovulation", ChooseIn("fertpre", 0)},
      {"fertile days after it", ChooseIn("fertpost", 3)},
      {"the disclaimer box", Tick("CheckBox1")},
      {"the help tips box", Tick("CheckBox2")},
      {"the update box", Tick("CheckBox3")},
      {"Ok", [](UiDriver& ui) { ui.Click(Prefs().Get<platform::PushButton>("PushButton1")); }},
  });
}

TEST(HelpOnScreen, ShowsEachPage) {
  Program p;
  p.Walk({
      {"the Help button", [](UiDriver& ui) { ui.Click(Main().Get<platform::PushButton>("PushButton2")); }},
      {"the second page", Topic(1)},
      {"the third page", Topic(2)},
      {"the fourth page", Topic(3)},
      {"the fifth page", Topic(4)},
      {"the sixth page", Topic(5)},
      {"the first page again", Topic(0)},
      {"the close button", [](UiDriver& ui) { ui.Click(Help().Get<platform::PushButton>("PushButton1")); }},
  });
}

}  // namespace
}  // namespace cyclora::testing
