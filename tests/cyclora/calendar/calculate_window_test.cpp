/*
 * Runs Calculate in the started main window and checks what it leaves behind: the base in seconds,
 * the ovulation index, the day table and the painted month. A test first sets the shown month with
 * calend, then sets a selected date and presses the button, and reads the fields, list and grid
 * back through the fixture. In the painted strings, the letter at position n stands for day n of
 * the shown month.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar_window_support.h"
#include "platform/core/text.h"
#include "platform/widgets/group_box.h"

namespace cyclora::testing {
namespace {

class CalculateWindow : public CalendarWindow {};

// The base is the selected date less one day, time of day kept, as whole seconds from 1 January 1904.
TEST_F(CalculateWindow, WritesTheDayBeforeTheSelectedDateAsSeconds) {
  // Midnight on 2 January 1904 is 86400 seconds, so its base is 0; noon the day before is 43200,
  // which gives -43200. A base may therefore be negative.
  const struct {
    platform::Date selected;
    const char* base;
  } cases[] = {
      {platform::Date(2009, 3, 10, 14, 35, 9), "3319454109"},
      {platform::Date(1951, 1, 1, 0, 0, 0), "1483142400"},
      {platform::Date(2050, 12, 31, 23, 59, 59), "4638902399"},
      {platform::Date(1904, 1, 2, 0, 0, 0), "0"},
      {platform::Date(1904, 1, 1, 12, 0, 0), "-43200"},
  };
  Module1::calend("9/5/09");
  for (const auto& c : cases) {
    CalculateFrom(c.selected);
    EXPECT_EQ(Text("bs"), c.base);
    EXPECT_EQ(platform::Val(Text("bs")), c.selected.TotalSeconds() - 86400) << c.base;
  }
}

// The lists of the preferences window count only from the next Calculate on.
TEST_F(CalculateWindow, BuildsTheTableFromTheInputsThenPaints) {
  // Table row 1 is the selected day, so row r falls on March 9 + r: menses on 10 to 14, ovulation
  // row 15 on the 24th.
  const std::string defaults = ".........mmmmm....fffffoff.....";
  Module1::calend("3/1/09");
  CalculateFrom(platform::Date(2009, 3, 10, 9, 0, 0));
  EXPECT_EQ(Text("ov"), "16");
  ASSERT_EQ(TableRows().size(), 30u);
  EXPECT_EQ(TableRows()[15], (std::vector<std::string>{"o", "x", "x", "b", "s"}));
  EXPECT_EQ(DayTypes(), defaults);

  // 7 days of menses, 3 fertile days before and 3 after.
  ChoosePreferences({{"durmens", 4}, {"fertpre", 0}, {"fertpost", 2}});
  // Paging away and back repaints March from the table already built, so the new choices must not
  // show yet.
  ClickNext();
  ClickPrevious();
  EXPECT_EQ(DayTypes(), defaults);

  Get<platform::PushButton>("calcular").Push();
  // Menses now cover 10 to 16 March and the fertile days 21 to 27, with ovulation still on the
  // 24th. The hearts below cover that same window, rows 12 to 18.
  EXPECT_EQ(DayTypes(), ".........mmmmmmm....fffofff....");
  EXPECT_EQ(Pictures(), std::string(20, '.') + "hhhhhhh....");
  EXPECT_EQ(TableRows()[13], (std::vector<std::string>{"f", "x", "g", "x", "s"}));
}

// What the user types into the cycle and luteal fields counts at the next Calculate, read as decimal
// numbers.
TEST_F(CalculateWindow, TakesTheLengthsTypedIntoTheFields) {
  Ui().Click(Get<platform::PushButton>("PushButton5"));  // the disclaimer's Agree
  Ui().Click(Get<platform::PushButton>("PushButton6"));  // the quick start's Ok
  // Selecting the whole old text first makes the typing replace it instead of adding to it.
  auto typeOver = [this](const char* field, const char* text) {
    auto& f = Get<platform::TextField>(field);
    Ui().Click(f);
    Ui().SelectText(f, 0, platform::Len(f.Text()));
    Ui().TypeText(f, text);
  };
  Module1::calend("3/1/09");
  typeOver("durciclo", "35");
  typeOver("luteo", "12");
  Select(platform::Date(2009, 3, 1, 9, 0, 0));
  Ui().Click(Get<platform::PushButton>("calcular"));
  // The index is cycle - luteal + 2, here 35 - 12 + 2 = 25, and the ovulation day is the row
  // before it, 24 March.
  EXPECT_EQ(Text("ov"), "25");
  EXPECT_EQ(TableRows().size(), 37u);
  EXPECT_EQ(DayTypes(), "mmmmm" + std::string(13, '.') + "fffffoff.....");

  typeOver("luteo", "14.5");
  Ui().Click(Get<platform::PushButton>("calcular"));
  EXPECT_EQ(Text("ov"), "22.5");
  // The index is still written, as 35 - 14.5 + 2, but without a plan even the menses days are left
  // unpainted.
  EXPECT_EQ(DayTypes(), std::string(31, '.')) << "no ovulation day, so no plan";

  typeOver("durciclo", "&h1C");
  Ui().Click(Get<platform::PushButton>("calcular"));
  EXPECT_EQ(TableRows().size(), 2u) << "a hexadecimal text is no length";
  EXPECT_EQ(DayTypes(), std::string(31, '.'));
}

// The 15th row from 22 August is 5 September, the clock's today, so the compared grid includes a
// cell with both today's style and the ovulation day.
TEST_F(CalculateWindow, TwiceWithTheSameInputsGivesTheSame) {
  Module1::calend("9/5/09");
  CalculateFrom(platform::Date(2009, 8, 22, 7, 30, 0));
  const std::string base = Text("bs");
  const auto table = TableRows();
  const std::vector<CellLook> grid = Grid();
  Get<platform::PushButton>("calcular").Push();
  EXPECT_EQ(Text("bs"), base);
  EXPECT_EQ(TableRows(), table);
  EXPECT_EQ(Grid(), grid);
}

TEST_F(CalculateWindow, RepaintsThePagedMonthAndKeepsItShown) {
  Module1::calend("3/1/09");
  CalculateFrom(platform::Date(2009, 3, 10));
  ClickNext();
  CalculateFrom(platform::Date(2009, 4, 1, 16, 0, 0));
  EXPECT_EQ(Text("mes"), "4");
  EXPECT_EQ(Get<platform::GroupBox>("boxcal").Caption(), "April 2009");
  // The closing two letters are 29 and 30 April: the 28-day cycle that began on the 1st starts
  // again on the 29th.
  EXPECT_EQ(DayTypes(), "mmmmm....fffffoff" + std::string(11, '.') + "mm");
}

}  // namespace
}  // namespace cyclora::testing
