// After each step of the main window's flows the screen shows the window as it now is: no change waits
// for a repaint that never comes.

#include <gtest/gtest.h>

#include <functional>

#include "mainwindow_support.h"
#include "platform/testing/screen_check.h"

namespace cyclora::testing {
namespace {

// The steps form one session, each acting on the window as the step before left it, so their order
// matters.
TEST(MainWindowOnScreen, ShowsEachStepOfThePanelsTheCalendarAndTheMiniCalendar) {
  TestRuntime run;
  run.Folders().PutFilesOf(CYCLORA_RESOURCES_DIR);
  // With no settings stored, the start brings up the disclaimer with the main controls disabled,
  // so the walk has to begin at that panel.
  run.Start(Startup);
  UiDriver ui;
  // Builds a step without running it: the control is looked up by name only when the step runs,
  // and `ui` is held by reference, so it must outlive the walk.
  const auto click = [&ui](const char* name) -> std::function<void()> {
    return [&ui, name] { ui.Click(In(name)); };
  };
  // The day steps also look up their cell late, because paging moves it: from September 2009,
  // back, forward and forward again lead to October, where the 12th sits in cell 16 instead of 14.
  platform::testing::WalkOnScreen(
      ui,
      {
          {"its box unticked", click("CheckBox1")},
          {"Agree", click("PushButton5")},
          {"the quick start's Ok", click("PushButton6")},
          {"a longer cycle", [&ui] { ui.ClickUp(In<platform::UpDownArrows>("UpDownArrows2")); }},
          {"a shorter luteal phase", [&ui] { ui.ClickDown(In<platform::UpDownArrows>("UpDownArrows3")); }},
          {"the goal of a boy", click("rbnino")},
          {"Calculate", click("calcular")},
          {"the pointer over the next month's arrow", [&ui] { ui.Hover(In("mesproximo")); }},
          {"the next month", click("mesproximo")},
          {"the pointer off the arrow", [&ui] { ui.Unhover(In("mesproximo")); }},
          {"the previous month", click("mesanterior")},
          {"the month before", click("mesanterior")},
          {"today's month", click("StaticText51")},
          {"the mini calendar opened", click("Canvas3")},
          {"paged back", click("micalmesant")},
          {"paged forward", click("micalmesprox")},
          {"paged into the next month", click("micalmesprox")},
          {"the pointer over a day", [&ui] { ui.Hover(MiniCalendarDay(12)); }},
          {"the day picked", [&ui] { ui.Click(MiniCalendarDay(12)); }},
          {"opened from the date field", click("fechamens1")},
          {"closed by its close box", click("micalclose")},
      });
}

}  // namespace
}  // namespace cyclora::testing
