#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar_window_support.h"
#include "platform/core/text.h"
#include "platform/widgets/group_box.h"

namespace cyclora::testing {
namespace {

using platform::Color;

class MonthGridWindow : public CalendarWindow {};

constexpr std::uint32_t kNoDay = 0x000001;

// Built one after another, so each month also clears what the one before numbered.
TEST_F(MonthGridWindow, NumbersTheDaysFromTheWeekdayOfTheFirst) {
  const struct {
    const char* text;
    const char* caption;
    const char* month;
    const char* year;
    int firstCell;
    int days;
  } cases[] = {
      {"8/1/2009", "August 2009", "8", "2009", 6, 31},     // a Saturday: day 31 in the sixth row
      {"11/1/09", "November 2009", "11", "2009", 0, 30},   // a Sunday
      {"2/1/09", "February 2009", "2", "2009", 0, 28},     // the last two rows empty
      {"2/1/08", "February 2008", "2", "2008", 5, 29},     // a Friday, leap year
      {"1/1/2051", "January 1951", "1", "1951", 1, 31},    // the year from its last two digits
      {"12/25/10", "December 2010", "12", "2010", 3, 31},  // any day names its month
      {"10/01/09", "October 2009", "10", "2009", 4, 31},   // as the arrows write it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Module1::calend(c.text);
    EXPECT_EQ(Text("mes"), c.month);
    EXPECT_EQ(Text("ano"), c.year);
    EXPECT_EQ(Get<platform::GroupBox>("boxcal").Caption(), c.caption);
    EXPECT_EQ(Text("EditField13"), platform::Str(c.days));
    for (int i = 0; i < 42; ++i) {
      const CellLook look = Look(i);
      const int day = i - c.firstCell + 1;
      const bool numbered = day >= 1 && day <= c.days;
      EXPECT_EQ(look.text, numbered ? platform::Str(day) : "") << "cell " << i;
      EXPECT_EQ(look.textColour, numbered ? 0x000000u : kNoDay) << "cell " << i;
      EXPECT_FALSE(look.bold) << "cell " << i;
    }
  }
}

TEST_F(MonthGridWindow, DuramesCountsTheDaysAndWritesThemDown) {
  const struct {
    const char* text;
    int days;
  } cases[] = {{"2/1/08", 29}, {"2/1/09", 28},    {"2/1/00", 29},
               {"4/1/09", 30}, {"12/1/2009", 31}, {"2/1/2100", 29}};
  for (const auto& c : cases) {
    EXPECT_EQ(Module1::durames(c.text), c.days) << c.text;
    EXPECT_EQ(Text("EditField13"), platform::Str(c.days)) << c.text;
  }
}

// The regular look comes from the palette ovals as they are now, not as they were designed.
TEST_F(MonthGridWindow, EveryCellLosesWhateverItShowedBefore) {
  Get<platform::Oval>("ovalo", 0).SetFillColor(Color::FromRgb(0x123456));
  Get<platform::Oval>("ovalo", 8).SetFillColor(Color::FromRgb(0x654321));
  for (int i = 0; i < 42; ++i) {
    auto& number = Get<platform::StaticText>("std", i);
    number.SetText("99");
    number.SetTextColor(Color::FromRgb(0xFF0000));
    number.SetBold(true);
    number.SetEnabled(false);
    Get<platform::Rectangle>("bg", i).SetFillColor(Color::FromRgb(0xFF0000));
    Get<platform::Rectangle>("bg", i).SetBorderWidth(3);
    Get<platform::RoundRectangle>("recfondofecha", i).SetFillColor(Color::FromRgb(0xFF0000));
    Get<platform::RoundRectangle>("recfondofecha", i).SetBorderColor(Color::FromRgb(0xFF0000));
    Get<platform::RoundRectangle>("recfondofecha", i).SetBorderWidth(2);
    Get<platform::Canvas>("Cansex", i).SetBackdrop(pictures::heart3());
  }
  Module1::calend("2/1/09");
  for (int i = 0; i < 42; ++i) {
    const CellLook look = Look(i);
    const bool numbered = i < 28;
    const CellLook expected{numbered ? platform::Str(i + 1) : "",
                            numbered ? 0x000000u : kNoDay,
                            false,
                            true,
                            0x123456,
                            0,
                            0x654321,
                            0x654321,
                            2,  // the band's border width is not the grid's to reset
                            nullptr};
    EXPECT_EQ(look, expected) << "cell " << i;
  }
}

// Today's style is read from the swatch and Rectangle4 as they are now.
TEST_F(MonthGridWindow, MarksTodayInTodaysMonthOnly) {
  auto& swatch = Get<platform::RoundRectangle>("rectangle2");
  swatch.SetFillColor(Color::FromRgb(0xAA0001));
  swatch.SetBorderColor(Color::FromRgb(0xAA0002));
  swatch.SetBorderWidth(2);
  Get<platform::Rectangle>("Rectangle4").SetFillColor(Color::FromRgb(0xAA0003));
  const struct {
    int year, month, day;
    const char* shown;
    std::vector<int> today;
  } cases[] = {
      {2009, 9, 5, "9/5/09", {6}},     {2009, 9, 5, "9/1/1909", {6}},  // read as September 2009
      {2009, 9, 5, "8/1/2009", {}},    {2010, 9, 5, "9/1/09", {}},     // the same month of another year
      {2008, 2, 29, "2/1/08", {33}},   {2009, 11, 30, "11/1/09", {29}},
      {2050, 12, 31, "12/1/50", {34}}, {1951, 1, 1, "1/1/51", {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    Clock().Set(c.year, c.month, c.day, 23, 59, 59);
    Module1::calend(c.shown);
    ASSERT_EQ(TodayCells(), c.today);
    for (int cell : c.today) {
      const CellLook look = Look(cell);
      EXPECT_EQ(look.text, platform::Str(c.day));
      EXPECT_TRUE(look.bold);
      EXPECT_EQ(look.textColour, 0xAA0003u);
      EXPECT_EQ(look.band, 0xAA0001u);
      EXPECT_EQ(look.bandBorder, 0xAA0002u);
      EXPECT_EQ(look.bandBorderWidth, 2);
      EXPECT_EQ(look.fill, Fill("ovalo", 0).Rgb()) << "the background keeps the regular look";
    }
    // Away from today's month and back.
    Module1::calend(platform::Str(c.month % 12 + 1) + "/1/" + platform::Str(c.year));
    EXPECT_EQ(TodayCells(), std::vector<int>{});
  }
}

}  // namespace
}  // namespace cyclora::testing
