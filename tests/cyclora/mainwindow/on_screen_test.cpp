// After each step of the main window's flows the screen shows the window as it now is: no change waits
// for a repaint that never comes.

#include <gtest/gtest.h>

#include <functional>

#include "mainwindow_support.h"
#include "platform/testing/screen_check.h"

namespace cyclora::testing {
namespace {

using platform::testing::ScreenDiffers;

struct Step {
  const char* what;
  std::function<void(UiDriver&)> act;
};

std::function<void(UiDriver&)> ClickOn(const char* name) {
  return [name](UiDriver& ui) { ui.Click(In(name)); };
}

TEST(MainWindowOnScreen, ShowsEachStepOfThePanelsTheCalendarAndTheMiniCalendar) {
  TestRuntime run;
  run.Folders().PutFilesOf(CYCLORA_RESOURCES_DIR);
  run.Start(Startup);
  UiDriver ui;
  const Step steps[] = {
      {"the first start's disclaimer panel", [](UiDriver&) {}},
      {"its box unticked", ClickOn("CheckBox1")},
      {"Agree", ClickOn("PushButton5")},
      {"the quick start's Ok", ClickOn("PushButton6")},
      {"a longer cycle", [](UiDriver& ui) { ui.ClickUp(In<platform::UpDownArrows>("UpDownArrows2")); }},
      {"a shorter luteal phase",
       [](UiDriver& ui) { ui.ClickDown(In<platform::UpDownArrows>("UpDownArrows3")); }},
      {"the goal of a boy", ClickOn("rbnino")},
      {"Calculate", ClickOn("calcular")},
      {"the pointer over the next month's arrow", [](UiDriver& ui) { ui.Hover(In("mesproximo")); }},
      {"the next month", ClickOn("mesproximo")},
      {"the pointer off the arrow", [](UiDriver& ui) { ui.Unhover(In("mesproximo")); }},
      {"the previous month", ClickOn("mesanterior")},
      {"the month before", ClickOn("mesanterior")},
      {"today's month", ClickOn("StaticText51")},
      {"the mini calendar opened", ClickOn("Canvas3")},
      {"paged back", ClickOn("micalmesant")},
      {"paged forward", ClickOn("micalmesprox")},
      {"paged into the next month", ClickOn("micalmesprox")},
      {"the pointer over a day", [](UiDriver& ui) { ui.Hover(MiniCalendarDay(12)); }},
      {"the day picked", [](UiDriver& ui) { ui.Click(MiniCalendarDay(12)); }},
      {"opened from the date field", ClickOn("fechamens1")},
      {"closed by its close box", ClickOn("micalclose")},
  };
  for (const Step& step : steps) {
    step.act(ui);
    EXPECT_EQ(ScreenDiffers(ui), "") << step.what;
  }
}

}  // namespace
}  // namespace cyclora::testing
