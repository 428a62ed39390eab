/*
 * Drives the arrows and the today control of the calendar window and reads back what they leave in
 * the caption, the month and year fields, the day cells and the table. Module1::calend first puts
 * a known month on show, and the clicks move on from there. Today's expected cell rests on a clock
 * standing at 5 September 2009, which these tests don't set themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calendar_window_support.h"
#include "mainwindow/main_controls_switch.h"
#include "platform/core/text.h"
#include "platform/widgets/group_box.h"

namespace cyclora::testing {
namespace {

class MonthNavigationWindow : public CalendarWindow {};

TEST_F(MonthNavigationWindow, ArrowsStepOverYearEndsAndTheYearWindow) {
  // Cell 0 is a Sunday, so January 2010, which begins on a Friday, starts in cell 5. Years run
  // from 1951 to 2050 and wrap at both ends. A step from 31 March must land in April, which has no
  // day 31.
  const struct {
    const char* shown;
    bool next;
    const char* caption;
    const char* month;
    const char* year;
    int firstCell;
  } cases[] = {
      {"12/1/2009", true, "January 2010", "1", "2010", 5},
      {"1/1/2010", false, "December 2009", "12", "2009", 2},
      {"12/1/50", true, "January 1951", "1", "1951", 1},
      {"1/1/51", false, "December 2050", "12", "2050", 4},
      {"3/31/09", true, "April 2009", "4", "2009", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    Module1::calend(c.shown);
    c.next ? ClickNext() : ClickPrevious();
    EXPECT_EQ(Get<platform::GroupBox>("boxcal").Caption(), c.caption);
    EXPECT_EQ(Text("mes"), c.month);
    EXPECT_EQ(Text("ano"), c.year);
    EXPECT_EQ(Look(c.firstCell).text, "1");
    // Needs a first cell of at least 1, so a month beginning on a Sunday can't be added to these
    // cases.
    EXPECT_EQ(Look(c.firstCell - 1).text, "");
  }
  mical::micaldatesel() = platform::Date(2009, 9, 1);
  auto& arrow = Get<platform::Canvas>("mesanterior");
  EXPECT_FALSE(Window().mesanterior_MouseDown(arrow, 3, 4));
  EXPECT_FALSE(Window().mesproximo_MouseDown(Get<platform::Canvas>("mesproximo"), 3, 4));
  EXPECT_FALSE(Window().StaticText51_MouseDown(Get<platform::Canvas>("StaticText51"), 3, 4));
}

TEST_F(MonthNavigationWindow, HoverSwapsThePictureAndTheCursor) {
  using platform::MouseCursor;
  mical::micaldatesel() = platform::Date(2009, 9, 1);
  Module1::calend("9/5/09");
  const struct {
    const char* control;
    platform::PicturePtr (*normal)();
    platform::PicturePtr (*hover)();
  } cases[] = {
      {"mesanterior", pictures::mesant, pictures::mesantn},
      {"StaticText51", pictures::hoy1, pictures::hoyn},
      {"mesproximo", pictures::mesprox, pictures::mesproxn},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    auto& control = Get<platform::Canvas>(c.control);
    // If both pictures were the same, the checks below would pass without any swap.
    ASSERT_NE(c.normal(), c.hover());
    EXPECT_EQ(control.Backdrop(), c.normal());
    // The second entry shows that leaving the control lets it be hovered afresh.
    for (int entry = 0; entry < 2; ++entry) {
      Ui().Hover(control);
      EXPECT_EQ(control.Backdrop(), c.hover());
      EXPECT_EQ(control.MouseCursor(), MouseCursor::FingerPointer);
      Ui().Click(control);
      EXPECT_EQ(control.Backdrop(), c.hover()) << "a press keeps the picture";
      Ui().Unhover(control);
      EXPECT_EQ(control.Backdrop(), c.normal());
      EXPECT_EQ(control.MouseCursor(), MouseCursor::ArrowNorthwestSoutheast);
    }
  }
}

// Before any Calculate the arrows show day numbers, and today's mark in today's month only.
TEST_F(MonthNavigationWindow, PagingAwayFromTodayLeavesNoMark) {
  Module1::calend(Module1::hoy());
  ClickNext();
  EXPECT_EQ(Get<platform::GroupBox>("boxcal").Caption(), "October 2009");
  EXPECT_EQ(TodayCells(), std::vector<int>{});
  // One character per day of the shown month, hence 31 for October and 30 for September below.
  EXPECT_EQ(DayTypes(), std::string(31, '.'));
  EXPECT_EQ(Pictures(), std::string(31, '.'));
  ClickPrevious();
  EXPECT_EQ(TodayCells(), std::vector<int>{6});
  EXPECT_EQ(DayTypes(), std::string(30, '.'));
  EXPECT_TRUE(TableRows().empty());
}

// The today control calculates also while another window or the disclaimer has disabled Calculate.
TEST_F(MonthNavigationWindow, TodayShowsTodaysMonthAndCalculates) {
  const std::vector<std::function<void()>> states = {[] { Module1::botonesmain(true); },
                                                     [] { Module1::botonesmain(false); }};
  const platform::Date lastMenstruation(2009, 8, 22, 7, 30, 0);
  for (std::size_t s = 0; s < states.size(); ++s) {
    SCOPED_TRACE(s);
    states[s]();
    // Another month, an empty base and an empty table, so the second state can't pass on what the
    // first one left.
    Module1::calend("3/1/09");
    Get<platform::TextField>("bs").SetText("");
    Get<platform::ListBox>("ListBox1").DeleteAllRows();
    Select(lastMenstruation);
    ClickToday();
    EXPECT_EQ(Get<platform::GroupBox>("boxcal").Caption(), "September 2009");
    EXPECT_EQ(TodayCells(), std::vector<int>{6});
    EXPECT_EQ(Text("bs"), platform::Str(lastMenstruation.TotalSeconds() - 86400));
    EXPECT_EQ(TableRows().size(), 30u);
    // 1 September is cycle day 11, so ovulation on day 15 falls on the 5th, and the next cycle
    // begins on the 19th, 28 days after 22 August.
    EXPECT_EQ(DayTypes(), "ffffoff" + std::string(11, '.') + "mmmmm....fff");
  }
}

}  // namespace
}  // namespace cyclora::testing
