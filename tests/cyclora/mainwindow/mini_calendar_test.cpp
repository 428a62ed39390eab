// The mini calendar: laid out at start-up, opened by the calendar picture or the date field, paged month
// by month, closed by its close box or by the pick of a day, which recalculates.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/calendar/dates/mical.h"
#include "mainwindow_support.h"
#include "platform/core/color.h"
#include "platform/core/date.h"
#include "platform/core/text.h"
#include "platform/widgets/group_box.h"
#include "shell/pictures.h"
#include "shell/texts/textos.h"

namespace cyclora::testing {
namespace {

using platform::Date;
using platform::MouseCursor;

// Index 0 is the hidden model cell; the day cells run from 1 to 42.
platform::StaticText& Cell(int i) {
  return In<platform::StaticText>("texto", i);
}

std::string Header() {
  return In<platform::StaticText>("micalmes").Text();
}

// The cell that shows the day, or 0.
int CellOfDay(int day) {
  // The cell depends on the month shown, so look it up after paging: the 17th is in cell 19 in
  // September 2009 but in cell 23 in August.
  for (int i = 1; i <= 42; ++i)
    if (Cell(i).Visible() && Cell(i).Text() == std::to_string(day)) return i;
  // No day cell has this index, so 0 cannot be mistaken for a find.
  return 0;
}

// The first and last shown cells; every shown cell holds the next day, every other one a blank.
std::pair<int, int> ShownCells() {
  int first = 0, last = 0;
  for (int i = 1; i <= 42; ++i) {
    if (!Cell(i).Visible()) {
      EXPECT_EQ(Cell(i).Text(), " ") << i;
      continue;
    }
    // Has to come before the next check, which counts from first. In September 2009 first is 3, so
    // cell 32 must read 32 - 3 + 1 = 30; a gap among the shown cells would fail there.
    if (first == 0) first = i;
    EXPECT_EQ(Cell(i).Text(), std::to_string(i - first + 1)) << i;
    last = i;
  }
  // Stays 0,0 when no cell is shown.
  return {first, last};
}

// Works only while the mini calendar is closed, because opening it hides this picture.
void OpenMiniCalendar(UiDriver& ui) {
  ui.Click(In<platform::Canvas>("Canvas3"));
}

// Joined in a fixed order, so one comparison covers all four tags; four empty tags give three
// bars.
std::string GoalHelpTags() {
  return In("rbconcebir").HelpTag() + "|" + In("rbevitar").HelpTag() + "|" + In("rbnina").HelpTag() + "|" +
         In("rbnino").HelpTag();
}

// Follows the order of the controls in GoalHelpTags, which is why the numbers are not ascending.
const std::string kDesignHelpTags =
    Textos::k909() + "|" + Textos::k908() + "|" + Textos::k911() + "|" + Textos::k910();

TEST(MiniCalendar, IsLaidOutOverTheInputPanelWithFortyTwoHiddenCells) {
  TestRuntime run;
  StartFree(run);
  const std::vector<std::pair<std::string, std::string>> places = {
      {"fondomincal", "507,38 173x240"}, {"frame1", "510,40 167x236"},       {"rect1", "514,128 158x130"},
      {"frame2", "514,128 159x131"},     {"micalmes", "559,110 67x20"},      {"micalmesant", "641,114 12x14"},
      {"micalmesprox", "656,114 14x14"}, {"micalbackday", "514,111 158x17"}, {"micaltexto", "514,48 158x69"},
      {"micalclose", "523,113 16x14"},
  };
  for (const auto& [name, place] : places) EXPECT_EQ(Box(In(name)), place) << name;
  // The weekday headings share the 21 pixel columns of the day cells, which begin 20 pixels lower.
  for (int k = 0; k <= 6; ++k)
    EXPECT_EQ(Box(In("diasem", k)), std::to_string(520 + 21 * k) + ",130 21x20") << k;
  for (int i = 1; i <= 42; ++i) {
    // Row and column, both from 0. Cell 9 gives r = 1 and k = 1, so it lies at 541,167.
    const int r = (i - 1) / 7, k = (i - 1) % 7;
    EXPECT_EQ(Box(Cell(i)), std::to_string(520 + 21 * k) + "," + std::to_string(150 + 17 * r) + " 21x17")
        << i;
    EXPECT_EQ(Cell(i).ParentControl(), &In("frame2")) << i;
  }
  // Looked up with Find, which answers an index past the last cell with null.
  EXPECT_EQ(Main().Find("texto", 43), nullptr);
  EXPECT_FALSE(In("frame1").IsShown());
  EXPECT_FALSE(In("fondomincal").IsShown());
  EXPECT_FALSE(Main().micalvis);
  // A run whose clock is not set starts on 5 September 2009.
  EXPECT_EQ(mical::micalmonth(), 9);
  EXPECT_EQ(mical::micaltodayyear(), 2009);
  EXPECT_EQ(mical::micaltodayday(), 5);
}

TEST(MiniCalendar, OpensOnTheStartUpMonthAndMakesRoom) {
  TestRuntime run;
  StartFree(run);
  UiDriver ui;
  OpenMiniCalendar(ui);
  EXPECT_TRUE(Main().micalvis);
  EXPECT_TRUE(In("frame1").IsShown());
  EXPECT_TRUE(In("fondomincal").IsShown());
  EXPECT_TRUE(In("micalclose").IsShown());
  EXPECT_FALSE(In("Canvas3").IsShown());
  // These controls are not hidden but moved past the window's edge, so closing has to bring their
  // positions back.
  for (const char* aside : {"rcanvas", "rcanvas1", "rcanvas2", "rbevitar"}) EXPECT_EQ(In(aside).Left(), 730);
  EXPECT_EQ(In("durciclo").Left(), 740) << "the fields go with their frames";
  EXPECT_EQ(GoalHelpTags(), "|||");
  EXPECT_EQ(Header(), "Sep 2009");
  // Weeks start on Sunday, so a Tuesday is the third cell; 30 days then end in cell 3 + 30 - 1 =
  // 32.
  EXPECT_EQ(ShownCells(), std::make_pair(3, 32)) << "September 2009 begins on a Tuesday";
  EXPECT_FALSE(Cell(0).IsShown()) << "the model cell never shows";
}

// Which cells a month fills, from the weekday of its first day.
TEST(MiniCalendar, FillsTheCellsOfTheMonthFromItsFirstWeekday) {
  struct Case {
    int year, month;
    const char* header;
    std::pair<int, int> cells;
  };
  // The first cell is the weekday of the 1st, with Sunday as 1, and the last is first + days - 1.
  // February 2100 has 28 days although 2100 divides by 4, so from a Monday it fills 2 to 29.
  for (const Case& c : std::vector<Case>{{2011, 1, "Jan 2011", {7, 37}},  // 31 days from a Saturday
                                         {2009, 2, "Feb 2009", {1, 28}},  // 28 days from a Sunday
                                         {2012, 2, "Feb 2012", {4, 32}},  // a leap February
                                         {2100, 2, "Feb 2100", {2, 29}}}) {
    TestRuntime run;
    // The clock must be set before the start, as the month to open on is taken then; hence a new
    // run for each case.
    run.Clock().Set(c.year, c.month, 15);
    StartFree(run);
    UiDriver ui;
    OpenMiniCalendar(ui);
    EXPECT_EQ(Header(), c.header);
    EXPECT_EQ(ShownCells(), c.cells) << c.header;
  }
}

TEST(MiniCalendar, PagesAcrossTheYearAndOpensAgainOnTheStartUpMonth) {
  TestRuntime run;
  // January, so that a single step back already crosses into another year.
  run.Clock().Set(2010, 1, 20);
  StartFree(run);
  UiDriver ui;
  OpenMiniCalendar(ui);
  auto& back = In<platform::Canvas>("micalmesant");
  auto& forward = In<platform::Canvas>("micalmesprox");
  ui.Click(back);
  EXPECT_EQ(Header(), "Dec 2009");
  EXPECT_EQ(ShownCells(), std::make_pair(3, 33));
  ui.Click(forward);
  EXPECT_EQ(Header(), "Jan 2010");
  // Twelve steps from January 2010 go once round the year and must raise the year by exactly one.
  for (int i = 0; i < 12; ++i) ui.Click(forward);
  EXPECT_EQ(Header(), "Jan 2011");
  EXPECT_EQ(ShownCells(), std::make_pair(7, 37));
  EXPECT_EQ(TextOf("fechamens1"), "1/20/10") << "paging picks nothing";

  // Closing drops the paged month: January 2011 was showing, and the next opening is back at
  // January 2010.
  ui.Click(In<platform::Canvas>("micalclose"));
  OpenMiniCalendar(ui);
  EXPECT_EQ(Header(), "Jan 2010");
}

// A pick keeps the time of day of the opening, writes the day into the field and closes the mini
// calendar; the fields come back 5 pixels right of their design place, with their help tags.
TEST(MiniCalendar, APickSetsTheDateFieldClosesAndRecalculates) {
  TestRuntime run;
  run.Clock().Set(2009, 9, 5, 7, 45, 30);
  StartFree(run);
  run.Clock().Set(2009, 9, 5, 18, 0, 0);
  UiDriver ui;
  FocusDateFieldByKeyboard(ui);
  ui.TypeText(In<platform::TextField>("fechamens1"), "typed");
  EXPECT_EQ(mical::micaldatesel(), Date(2009, 9, 5, 7, 45, 30)) << "typing selects nothing";
  OpenMiniCalendar(ui);
  ui.Click(In<platform::Canvas>("micalmesant"));
  ui.Click(Cell(CellOfDay(17)));

  EXPECT_EQ(mical::micaldatesel(), Date(2009, 8, 17, 7, 45, 30));
  EXPECT_EQ(TextOf("fechamens1"), "8/17/09");
  EXPECT_FALSE(Main().micalvis);
  EXPECT_FALSE(In("frame1").IsShown());
  EXPECT_FALSE(In("fondomincal").IsShown());
  EXPECT_TRUE(In("Canvas3").IsShown());
  for (const char* back : {"rcanvas", "rcanvas1", "rcanvas2", "rbevitar"}) EXPECT_EQ(In(back).Left(), 528);
  EXPECT_EQ(In("fechamens1").Left(), 539);
  EXPECT_EQ(GoalHelpTags(), kDesignHelpTags);
  EXPECT_EQ(TextOf("bs"), platform::Str(Date(2009, 8, 16, 7, 45, 30).TotalSeconds())) << "Calculate ran";
  EXPECT_EQ(In<platform::ListBox>("ListBox1").ListCount(), 30);
  EXPECT_EQ(In<platform::GroupBox>("boxcal").Caption(), "September 2009") << "the shown month stays";

  // The same day again gives the same moment; one click on the picture opens it again.
  OpenMiniCalendar(ui);
  EXPECT_TRUE(Main().micalvis);
  EXPECT_EQ(Header(), "Sep 2009");
  ui.Click(In<platform::Canvas>("micalmesant"));
  ui.Click(Cell(CellOfDay(17)));
  EXPECT_EQ(mical::micaldatesel(), Date(2009, 8, 17, 7, 45, 30));
}

// Picked while the selected date is the 31st, the 28th of February is that day, not the 28th of March.
TEST(MiniCalendar, PicksADayOfAShorterMonthExactly) {
  TestRuntime run;
  // The 31st is the hard case. Changing only the month would ask for 31 February, which runs over
  // into March, and setting the day to 28 afterwards would stay there.
  run.Clock().Set(2010, 1, 31, 9, 0, 0);
  StartFree(run);
  UiDriver ui;
  OpenMiniCalendar(ui);
  ui.Click(In<platform::Canvas>("micalmesprox"));
  // Stops the test if paging failed, as the 28th would otherwise be looked up in the wrong month.
  ASSERT_EQ(Header(), "Feb 2010");
  ui.Click(Cell(CellOfDay(28)));
  EXPECT_EQ(mical::micaldatesel(), Date(2010, 2, 28, 9, 0, 0));
  EXPECT_EQ(TextOf("fechamens1"), "2/28/10");
}

TEST(MiniCalendar, TheCloseBoxPicksNothing) {
  TestRuntime run;
  // A stored date that differs from today's, so that a close which reset the field or the
  // selection would show.
  StartWith(run, {{"disclaimer", false}, {"fechamens1", "8/1/09"}});
  UiDriver ui;
  ui.Click(In<platform::TextField>("fechamens1"));
  ASSERT_TRUE(Main().micalvis) << "a click in the date field opens it too";
  ui.Click(In<platform::Canvas>("micalmesprox"));
  ui.Click(In<platform::Canvas>("micalclose"));
  EXPECT_FALSE(Main().micalvis);
  EXPECT_FALSE(In("frame1").IsShown());
  EXPECT_EQ(In("rcanvas1").Left(), 528);
  EXPECT_EQ(GoalHelpTags(), kDesignHelpTags);
  EXPECT_EQ(TextOf("fechamens1"), "8/1/09");
  // The stored day joined with the time of the start, which is noon when the clock is not set.
  EXPECT_EQ(mical::micaldatesel(), Date(2009, 8, 1, 12, 0, 0));
  // An empty list means that no calculation ran, unlike after a pick.
  EXPECT_EQ(In<platform::ListBox>("ListBox1").ListCount(), 0);
}

// Opening it while it is open only forgets that it is open.
TEST(MiniCalendar, OpeningItWhileOpenOnlyClearsTheFlag) {
  TestRuntime run;
  StartFree(run);
  UiDriver ui;
  OpenMiniCalendar(ui);
  ui.Click(In<platform::Canvas>("micalmesprox"));
  // Called directly because the picture that normally opens the mini calendar is hidden by now.
  run.Start([] { Main().muestramical(); });
  EXPECT_FALSE(Main().micalvis);
  EXPECT_TRUE(In("frame1").IsShown());
  // Still the paged month: a real opening would have gone back to September.
  EXPECT_EQ(Header(), "Oct 2009");
  EXPECT_EQ(In("rcanvas").Left(), 730);
}

TEST(MiniCalendar, TheDayPickerWorksUnderTheDisclaimerPanel) {
  TestRuntime run;
  run.Start(Startup);
  UiDriver ui;
  OpenMiniCalendar(ui);
  ui.Click(Cell(CellOfDay(1)));
  EXPECT_EQ(TextOf("fechamens1"), "9/1/09");
  EXPECT_GT(In<platform::ListBox>("ListBox1").ListCount(), 0)
      << "a disabled Calculate still runs when pushed";
}

TEST(MiniCalendar, HoverShowsTheFingerAndTheHoverLook) {
  TestRuntime run;
  StartFree(run);
  UiDriver ui;
  OpenMiniCalendar(ui);
  platform::StaticText& day = Cell(CellOfDay(5));
  ui.Hover(day);
  EXPECT_EQ(day.MouseCursor(), MouseCursor::FingerPointer);
  EXPECT_EQ(day.TextColor(), platform::Color::FromRgb(0xECC708));
  // The 5th is in cell 3 + 4 = 7, in the Saturday column.
  EXPECT_EQ(TextOf("micalpos"), "5 - 7");
  ui.Unhover(day);
  EXPECT_EQ(day.MouseCursor(), MouseCursor::ArrowNorthwestSoutheast);
  EXPECT_EQ(day.TextColor(), platform::Color::FromRgb(0x000000));

  struct Case {
    const char* control;
    platform::PicturePtr over, out;
  };
  // The close box has the same picture for both states, so only its cursor tells that the mouse is
  // over it; the arrows change picture as well.
  for (const Case& c : std::vector<Case>{{"micalclose", pictures::close(), pictures::close()},
                                         {"micalmesant", pictures::mesantpn(), pictures::mesantp()},
                                         {"micalmesprox", pictures::mesproxpn(), pictures::mesproxp()}}) {
    auto& canvas = In<platform::Canvas>(c.control);
    ui.Hover(canvas);
    EXPECT_EQ(canvas.MouseCursor(), MouseCursor::FingerPointer) << c.control;
    EXPECT_EQ(canvas.Backdrop(), c.over) << c.control;
    ui.Unhover(canvas);
    EXPECT_EQ(canvas.MouseCursor(), MouseCursor::ArrowNorthwestSoutheast) << c.control;
    EXPECT_EQ(canvas.Backdrop(), c.out) << c.control;
  }
}

// The pointer rests on a day while a typed date turns the mini calendar to another month: the cell under
// it gets its Exit when the new month leaves it blank and its Enter when a day shows there again.
TEST(MiniCalendar, ADayThatComesUnderTheRestingPointerGetsTheHoverLook) {
  TestRuntime run;
  run.Clock().Set(2011, 1, 20);  // January 2011 fills cells 7 to 37
  StartFree(run);
  UiDriver ui;
  auto& field = In<platform::TextField>("fechamens1");
  ui.Click(field);
  platform::StaticText& resting = Cell(36);
  ui.Hover(resting);
  struct Step {
    const char* typed;
    bool hovered;
    const char* dayShown;
  };
  for (const Step& step : {Step{"9/5/09", false, " "},    // September 2009: cells 3 to 32
                           Step{"1/9/11", true, "30"},    // back to January 2011
                           Step{"5/9/10", true, "30"}}) {  // May 2010: cells 7 to 37 as well
    ui.SelectText(field, 0, platform::Len(field.Text()));
    ui.TypeText(field, step.typed);
    ui.PressReturn(Main());
    EXPECT_EQ(resting.Text(), step.dayShown) << step.typed;
    EXPECT_EQ(resting.TextColor(), platform::Color::FromRgb(step.hovered ? 0xECC708 : 0x000000)) << step.typed;
    EXPECT_EQ(resting.MouseCursor(),
              step.hovered ? MouseCursor::FingerPointer : MouseCursor::ArrowNorthwestSoutheast)
        << step.typed;
    EXPECT_EQ(ui.PointerCursor(), step.hovered ? Qt::PointingHandCursor : Qt::ArrowCursor) << step.typed;
    EXPECT_EQ(Cell(35).TextColor(), platform::Color::FromRgb(0x000000)) << "beside the pointer";
  }
  EXPECT_EQ(TextOf("micalpos"), "30 - 36");
}

}  // namespace
}  // namespace cyclora::testing
