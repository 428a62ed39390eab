// A new user's first session from start to quit, and the next start that finds it as she left it.

#include <gtest/gtest.h>

#include <string>

#include "mainwindow/calendar/dates/mical.h"
#include "mainwindow_support.h"
#include "platform/core/date.h"
#include "platform/widgets/group_box.h"
#include "shell/pictures.h"

namespace cyclora::testing {
namespace {

// Whether some day cell of the shown month carries the picture (the goal's mark).
bool Marked(const platform::PicturePtr& picture) {
  // The shown month has 42 day cells, indexed 0 to 41, so the last index is included.
  for (int i = 0; i <= 41; ++i)
    if (In<platform::Canvas>("Cansex", i).Backdrop() == picture) return true;
  return false;
}

// The goals' marks, each a picture of its own.
void PutMarks(TestRuntime& run) {
  // Both files hold the same grey square, so the marks differ only as picture objects, not by
  // their pixels.
  for (const char* name : {"heart.png", "male.png"})
    run.Folders().PutPicture(name, Filled(24, 24, 0xFF808080));
}

TEST(Session, ANewUsersFirstSessionIsThereAtTheNextStart) {
  // Declared outside the block because these bytes are all that passes from the first run to the
  // second.
  std::string file;
  {
    TestRuntime run;
    run.Clock().Set(2009, 9, 5, 10, 0, 0);
    PutMarks(run);
    run.Start(Startup);
    UiDriver ui;
    ASSERT_TRUE(In("PushButton5").IsShown());
    ui.Click(In<platform::PushButton>("PushButton5"));  // Agree
    ASSERT_TRUE(In("PushButton6").IsShown());
    ui.Click(In<platform::PushButton>("PushButton6"));  // the quick start's Ok
    ASSERT_TRUE(MainControlsAre(true));

    // One step up takes the cycle length from the first run's 28 to the 29 expected below.
    ui.ClickUp(In<platform::UpDownArrows>("UpDownArrows2"));
    ui.ClickDown(In<platform::UpDownArrows>("UpDownArrows3"));
    ui.Click(In<platform::Canvas>("Canvas3"));
    // Pages from September back to August before the day is looked up, so that 20 means 8/20/09.
    ui.Click(In<platform::Canvas>("micalmesant"));
    ui.Click(MiniCalendarDay(20));
    EXPECT_EQ(TextOf("fechamens1"), "8/20/09");
    // The pick alone paints the marks; Calculate has not been pressed yet.
    EXPECT_TRUE(Marked(pictures::heart3()));

    ui.Click(In<platform::RadioButton>("rbnino"));
    ui.Click(In<platform::Canvas>("mesproximo"));
    EXPECT_EQ(In<platform::GroupBox>("boxcal").Caption(), "October 2009");
    EXPECT_TRUE(Marked(pictures::male1())) << "the next month is painted for the new goal";
    EXPECT_FALSE(Marked(pictures::heart3()));

    ui.ChooseMenu(Main(), "FileQuit");
    ASSERT_TRUE(run.GetRuntime().HasEnded());
    EXPECT_EQ(run.GetRuntime().ExitStatus(), 0);
    // Read after quitting, when the window has stored its settings, and while this run still
    // exists.
    file = SettingsFileBytes(run);
  }

  TestRuntime run;
  run.Clock().Set(2009, 10, 2, 9, 0, 0);
  PutMarks(run);
  PutSettingsFile(run, file);
  run.Start(Startup);
  EXPECT_EQ(TextOf("fechamens1"), "8/20/09");
  EXPECT_EQ(TextOf("durciclo"), "29");
  EXPECT_EQ(TextOf("luteo"), "13");
  EXPECT_TRUE(In<platform::RadioButton>("rbnino").Value());
  EXPECT_FALSE(In<platform::RadioButton>("rbconcebir").Value());
  EXPECT_TRUE(In<platform::CheckBox>("CheckBox1").Value()) << "she kept the alert";
  EXPECT_TRUE(In("RoundRectangle4").IsShown());
  EXPECT_EQ(In<platform::GroupBox>("boxcal").Caption(), "October 2009") << "today's month";
  // Only the day is stored: the hour is 9:00 from this start's clock, not the first run's 10:00.
  EXPECT_EQ(mical::micaldatesel(), platform::Date(2009, 8, 20, 9, 0, 0));

  UiDriver ui;
  // The alert was kept, so both panels must be dismissed again before Calculate is enabled.
  ui.Click(In<platform::PushButton>("PushButton5"));
  ui.Click(In<platform::PushButton>("PushButton6"));
  ui.Click(In<platform::PushButton>("calcular"));
  EXPECT_TRUE(Marked(pictures::male1()));
}

}  // namespace
}  // namespace cyclora::testing
