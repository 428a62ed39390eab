// A date typed into the date field is the date that is calculated, shown and kept; any other text gives
// way to the selected date's text, so that the field never shows one date while another is used.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/calendar/dates/mical.h"
#include "mainwindow_support.h"
#include "platform/core/date.h"
#include "platform/core/text.h"

namespace cyclora::testing {
namespace {

using platform::Date;

platform::TextField& DateField() {
  return In<platform::TextField>("fechamens1");
}

std::string MiniCalendarHeader() {
  return In<platform::StaticText>("micalmes").Text();
}

// The date of last menstruation of the last calculation: the day after its base.
std::string PaintedFrom() {
  Date lastMenstruation(1904, 1, 1);
  lastMenstruation.SetTotalSeconds(platform::Val(TextOf("bs")) + 86400);
  return lastMenstruation.SQLDateTime();
}

// The user replaces the whole text of the field, which has the focus, as by selecting it and typing over it.
void TypeOver(UiDriver& ui, const std::string& text) {
  platform::TextField& field = DateField();
  ui.SelectText(field, 0, platform::Len(field.Text()));
  if (text.empty()) {
    ui.PressKey(Main(), "Backspace");
  } else {
    ui.TypeText(field, text);
  }
}

// Started on 5 September 2009 at 10:00 with no date stored (the field shows that day), the user types over
// the field's text, presses Tab (the focus goes on to the luteal field), opens the mini calendar and
// closes it, presses Calculate and quits; then starts again two days later and presses Calculate.
TEST(TypedDate, CountsWhenItIsARealDayAndGivesWayOtherwise) {
  struct Case {
    const char* typed;
    const char* afterTab;
    const char* paintedFrom;
    const char* miniCalendar;
    const char* nextStart;
  };
  const std::vector<Case> cases = {
      {"11/5/26", "11/5/26", "2026-11-05 10:00:00", "Nov 2026", "11/5/26"},
      {"11/5/2026", "11/5/2026", "2026-11-05 10:00:00", "Nov 2026", "11/5/26"},
      {"2/29/24", "2/29/24", "2024-02-29 10:00:00", "Feb 2024", "2/29/24"},
      {"2/29/23", "9/5/09", "2009-09-05 10:00:00", "Sep 2009", "9/5/09"},
      {"13/45/26", "9/5/09", "2009-09-05 10:00:00", "Sep 2009", "9/5/09"},
      {"abc", "9/5/09", "2009-09-05 10:00:00", "Sep 2009", "9/5/09"},
      {"", "9/5/09", "2009-09-05 10:00:00", "Sep 2009", "9/5/09"},
      {"1/1/99999", "9/5/09", "2009-09-05 10:00:00", "Sep 2009", "9/5/09"},
      {"11/5/1950", "9/5/09", "2009-09-05 10:00:00", "Sep 2009", "9/5/09"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
    std::string file;
    {
      TestRuntime run;
      run.Clock().Set(2009, 9, 5, 10, 0, 0);
      StartFree(run);
      UiDriver ui;
      FocusDateFieldByKeyboard(ui);
      TypeOver(ui, c.typed);
      ASSERT_EQ(DateField().Text(), c.typed);
      ui.PressKey(Main(), "Tab");
      EXPECT_EQ(DateField().Text(), c.afterTab);
      ui.Click(In<platform::Canvas>("Canvas3"));
      EXPECT_EQ(MiniCalendarHeader(), c.miniCalendar);
      ui.Click(In<platform::Canvas>("micalclose"));
      ui.Click(In<platform::PushButton>("calcular"));
      EXPECT_EQ(PaintedFrom(), c.paintedFrom);
      ui.ChooseMenu(Main(), "FileQuit");
      ASSERT_TRUE(run.GetRuntime().HasEnded());
      EXPECT_EQ(SavedSettings(run)->Value("fechamens1").StringValue(), c.afterTab);
      file = SettingsFileBytes(run);
    }
    TestRuntime run;
    run.Clock().Set(2009, 9, 7, 11, 0, 0);
    PutSettingsFile(run, file);
    run.Start(Startup);
    EXPECT_EQ(DateField().Text(), c.nextStart);
    UiDriver ui;
    ui.Click(In<platform::PushButton>("calcular"));
    EXPECT_EQ(PaintedFrom().substr(0, 10), std::string(c.paintedFrom).substr(0, 10));
  }
}

// Calculate and the way out read the field as it is, without waiting for it to lose the focus; what
// gives way is the date last picked or typed.
TEST(TypedDate, CalculateAndQuitTakeTheFieldWithoutATab) {
  std::string file;
  {
    TestRuntime run;
    run.Clock().Set(2009, 9, 5, 10, 0, 0);
    StartWith(run, {{"disclaimer", false}, {"fechamens1", "8/20/09"}});
    UiDriver ui;
    ui.Click(DateField());  // the field keeps the focus from here on
    ASSERT_TRUE(Main().micalvis) << "a click in the field opens the mini calendar";
    TypeOver(ui, "7/4/09");
    ui.Click(In<platform::PushButton>("calcular"));
    EXPECT_EQ(PaintedFrom(), "2009-07-04 10:00:00");
    EXPECT_EQ(mical::micaldatesel(), Date(2009, 7, 4, 10, 0, 0));
    EXPECT_EQ(MiniCalendarHeader(), "Jul 2009") << "the open mini calendar turns to the typed month";
    ui.Click(In<platform::Canvas>("micalclose"));

    TypeOver(ui, "7/44/09");
    ui.Click(In<platform::PushButton>("calcular"));
    EXPECT_EQ(DateField().Text(), "7/4/09") << "the date typed before, not the stored one";
    EXPECT_EQ(PaintedFrom(), "2009-07-04 10:00:00");

    TypeOver(ui, "6/1/09");
    ui.PressReturn(Main());
    EXPECT_EQ(PaintedFrom(), "2009-06-01 10:00:00") << "Return pushes Calculate";

    TypeOver(ui, "junk");
    ui.CloseBox(Main());
    ASSERT_TRUE(run.GetRuntime().HasEnded());
    EXPECT_EQ(SavedSettings(run)->Value("fechamens1").StringValue(), "6/1/09");
    file = SettingsFileBytes(run);
  }
  TestRuntime run;
  PutSettingsFile(run, file);
  run.Start(Startup);
  EXPECT_EQ(DateField().Text(), "6/1/09");
}

TEST(TypedDate, TheMiniCalendarOpensOnTheTypedMonthUntilAPick) {
  TestRuntime run;
  run.Clock().Set(2009, 9, 5, 10, 0, 0);
  StartFree(run);
  UiDriver ui;
  FocusDateFieldByKeyboard(ui);
  TypeOver(ui, "3/8/10");
  ui.PressKey(Main(), "Tab");
  ui.Click(In<platform::Canvas>("Canvas3"));
  EXPECT_EQ(MiniCalendarHeader(), "Mar 2010");
  ui.Click(In<platform::Canvas>("micalmesprox"));
  ui.Click(In<platform::Canvas>("micalclose"));
  ui.Click(In<platform::Canvas>("Canvas3"));
  EXPECT_EQ(MiniCalendarHeader(), "Mar 2010") << "paging picks nothing";
  for (int i = 1; i <= 42; ++i) {
    auto& cell = In<platform::StaticText>("texto", i);
    if (cell.Visible() && cell.Text() == "20") ui.Click(cell);
  }
  EXPECT_EQ(DateField().Text(), "3/20/10");
  ui.Click(In<platform::Canvas>("Canvas3"));
  EXPECT_EQ(MiniCalendarHeader(), "Sep 2009") << "after a pick it opens on the start-up month again";
}

// A pick still writes its own day; the field's text of a day that a two-digit year cannot name (a pick
// paged beyond 2050) is not read back as another century.
TEST(TypedDate, APickStaysWhatWasPicked) {
  TestRuntime run;
  run.Clock().Set(2050, 12, 5, 10, 0, 0);
  StartFree(run);
  UiDriver ui;
  ui.Click(In<platform::Canvas>("Canvas3"));
  ui.Click(In<platform::Canvas>("micalmesprox"));
  ASSERT_EQ(MiniCalendarHeader(), "Jan 2051");
  for (int i = 1; i <= 42; ++i) {
    auto& cell = In<platform::StaticText>("texto", i);
    if (cell.Visible() && cell.Text() == "3") {
      ui.Click(cell);
      break;
    }
  }
  EXPECT_EQ(DateField().Text(), "1/3/51");
  EXPECT_EQ(PaintedFrom(), "2051-01-03 10:00:00");
  ui.Click(In<platform::PushButton>("calcular"));
  EXPECT_EQ(mical::micaldatesel(), Date(2051, 1, 3, 10, 0, 0));
}

// A stored text that names no real day (kept by an earlier version, which stored what was typed) is no
// made-up date: the start goes on as with nothing stored.
TEST(TypedDate, AStoredTextThatIsNoDateIsNotMadeIntoOne) {
  for (const char* stored : {"abc", "", "13/45/26", "2/29/23", "11/5/1950"}) {
    TestRuntime run;
    run.Clock().Set(2009, 9, 5, 10, 0, 0);
    StartWith(run, {{"disclaimer", false}, {"fechamens1", stored}});
    EXPECT_EQ(DateField().Text(), "9/5/09") << stored;
    EXPECT_EQ(mical::micaldatesel(), Date(2009, 9, 5, 10, 0, 0)) << stored;
  }
}

}  // namespace
}  // namespace cyclora::testing
