/*
 * Checks how a plan of cycle days is laid over calendar dates without opening a window. A table
 * built from cycle lengths, a base in seconds stored as text and a calendar date go into
 * CycleRowOfDay, which gives a table row or nothing. That row then decides the day's type and,
 * with the chosen goal, its picture. The helpers run this path over a whole month and reduce it to
 * two strings, so that expectations can be read day by day. The remaining tests check the row
 * arithmetic, goal selection, picture lookup and colours separately.
 */
#include "mainwindow/calendar/dates/month_paint.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/date.h"
#include "platform/core/text.h"

namespace cyclora::calendar {
namespace {

using platform::Color;

// With these lengths ovulation is cycle day 15 (28 - 14 + 1). The other three values show up in
// the painted month as five menses days, five fertile days before ovulation and two after it.
const CycleLengths kDefaults{28, 14, 5, 5, 2};

std::vector<DayRow> DefaultTable() {
  return BuildDayTable(kDefaults, OvulationIndex(kDefaults.cycle, kDefaults.luteal));
}

// The text of the base field for a date of last menstruation, as Calculate writes it.
std::string BaseFor(const platform::Date& lastMenstruation) {
  // The base lies one day before the menstruation, so the number of calendar days since the base
  // is already the row: for 10 March the base falls on 9 March, and 10 March gives row 1.
  return platform::Str(lastMenstruation.TotalSeconds() - 86400);
}

// Character d - 1 of either string belongs to day d of the month, so both strings are as long as
// the month.
struct Painting {
  std::string types;     // per day: '-' no cycle row, else the row's day type
  std::string pictures;  // per day: '.' none, 'h' heart3, 'x' forbid1, 'M' male1, 'F' female1
};

// A picture name outside the four known ones becomes '?', which no expected string contains, so it
// fails the comparison instead of passing as an empty day.
char PictureLetter(std::optional<std::string_view> picture) {
  if (!picture) return '.';
  if (*picture == "heart3") return 'h';
  if (*picture == "forbid1") return 'x';
  if (*picture == "male1") return 'M';
  if (*picture == "female1") return 'F';
  return '?';
}

Painting PaintMonth(const std::string& base, int year, int month, int days, const std::vector<DayRow>& table,
                    Goal goal) {
  Painting p;
  for (int day = 1; day <= days; ++day) {
    // The row count passed here also sets the period, so it must be the size of the very table
    // that is indexed below.
    const std::optional<int> row = CycleRowOfDay(base, year, month, day, static_cast<int>(table.size()));
    p.types += row ? table[*row][kDayTypeColumn][0] : '-';
    p.pictures += row ? PictureLetter(GoalPicture(goal, table[*row])) : '.';
  }
  return p;
}

// Last menstruation on 10 March 2009 with the defaults; whatever time of day the base carries.
TEST(MonthPainting, LaysTheCycleOverMarchAndApril) {
  const std::vector<DayRow> table = DefaultTable();
  //                         1        10        20        30
  const std::string march = "---------mmmmm    fffffoff     ";
  // The second cycle starts 28 days after 10 March, on 7 April, so days 1 to 6 are still cycle
  // days 23 to 28 of the first. They are spaces, not dashes, because they do have a row.
  const std::string april = "      mmmmm    fffffoff       ";
  // March has ovulation on the 24th. Hearts cover the fertile days and ovulation, 19 to 26;
  // avoidance adds two days on either side, 17 to 28; the boy's mark falls on 24 and 25, the
  // girl's on 19 and 20.
  const struct {
    Goal goal;
    const char* march;
    const char* april;
  } goals[] = {
      {Goal::ConceiveChild, "..................hhhhhhhh.....", "...............hhhhhhhh......."},
      {Goal::AvoidPregnancy, "................xxxxxxxxxxxx...", ".............xxxxxxxxxxxx....."},
      {Goal::ConceiveBoy, "..............xxxxxxxxxMMx.....", "...........xxxxxxxxxMMx......."},
      {Goal::ConceiveGirl, "..................FFxxxxxx.....", "...............FFxxxxxx......."},
      {Goal::None, "...............................", ".............................."},
  };
  // The time of day must not move the plan. With a base of 9 March 23:59:59, midnight of 10 March
  // is one second later, yet it has to count as a full day.
  for (const auto [hour, minute, second] : {std::array{0, 0, 0}, {14, 35, 9}, {23, 59, 59}}) {
    const std::string base = BaseFor(platform::Date(2009, 3, 10, hour, minute, second));
    for (const auto& g : goals) {
      const Painting m = PaintMonth(base, 2009, 3, 31, table, g.goal);
      const Painting a = PaintMonth(base, 2009, 4, 30, table, g.goal);
      EXPECT_EQ(m.types, march) << hour << ":" << minute;
      EXPECT_EQ(a.types, april) << hour << ":" << minute;
      EXPECT_EQ(m.pictures, g.march) << static_cast<int>(g.goal) << " at " << hour << ":" << minute;
      EXPECT_EQ(a.pictures, g.april) << static_cast<int>(g.goal) << " at " << hour << ":" << minute;
    }
  }
}

// 29 February must count as a day: 14 February 2012 is row 1, the 29th is row 16, and the next
// cycle opens on 13 March, not the 14th. Dates before the first cycle day have no row.
TEST(MonthPainting, CountsCalendarDaysAcrossYearEndsAndLeapDays) {
  const std::string base = BaseFor(platform::Date(2011, 12, 20, 23, 59, 59));
  const struct {
    int year, month, day;
    std::optional<int> row;
  } cases[] = {
      {2011, 12, 19, std::nullopt},
      {2011, 12, 20, 1},
      {2011, 12, 31, 12},
      {2012, 1, 1, 13},
      {2012, 1, 17, 1},
      {2012, 2, 14, 1},
      {2012, 2, 29, 16},
      {2012, 3, 1, 17},
      {2012, 3, 13, 1},
      {2013, 3, 12, 1},  // 448 days: sixteen cycles, across a leap day
      {2008, 6, 1, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CycleRowOfDay(base, c.year, c.month, c.day, 30), c.row)
        << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(MonthPainting, RepeatsEveryCycleHoweverFarAhead) {
  const std::string base = BaseFor(platform::Date(2009, 3, 10, 14, 0, 0));
  const std::vector<DayRow> table = DefaultTable();
  for (int dayOfCycle = 0; dayOfCycle < 28; ++dayOfCycle) {
    const platform::Date first(2009, 3, 10 + dayOfCycle);
    const platform::Date later(2009, 3, 10 + dayOfCycle + 10 * 28);
    // Day numbers far past the end of March rely on Date carrying them into later months and
    // years; 500 cycles are 14000 days, which lands in 2047.
    const platform::Date far(2009, 3, 10 + dayOfCycle + 500 * 28);
    const auto row = CycleRowOfDay(base, first.Year(), first.Month(), first.Day(), 30);
    EXPECT_EQ(row, dayOfCycle + 1);
    EXPECT_EQ(CycleRowOfDay(base, later.Year(), later.Month(), later.Day(), 30), row) << later.SQLDate();
    EXPECT_EQ(CycleRowOfDay(base, far.Year(), far.Month(), far.Day(), 30), row) << far.SQLDate();
  }
}

// The period is the cycle the table holds: W + 2 rows for a W-day cycle. A table without a cycle day (none
// yet, or the two rows that lengths without an ovulation day leave) paints nothing.
TEST(MonthPainting, ThePeriodIsTheCycleOfTheTable) {
  const std::string base = BaseFor(platform::Date(2009, 3, 10));
  // The period is rows - 2, so fewer than three rows leave no cycle day to repeat. The same date
  // moves with the table: 7 April is 28 days after 10 March, which is row 1 again with 30 rows but
  // row 29 with 37. With 1002 rows, 4 December is 269 days on and gives row 270.
  const struct {
    int rows;
    int month, day;
    std::optional<int> row;
  } cases[] = {
      {0, 3, 10, std::nullopt},  // no calculation yet
      {1, 3, 10, std::nullopt},
      {2, 3, 10, std::nullopt},  // no plan
      {2, 4, 30, std::nullopt},
      {3, 3, 10, 1},  // a one-day cycle: every day is its first
      {3, 4, 30, 1},
      {7, 3, 14, 5},
      {7, 3, 15, 1},
      {30, 4, 6, 28},
      {30, 4, 7, 1},
      {37, 4, 7, 29},  // a 35-day cycle
      {37, 4, 13, 35},
      {37, 4, 14, 1},
      {1002, 3, 9, std::nullopt},  // the longest cycle, before its first day
      {1002, 12, 4, 270},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CycleRowOfDay(base, 2009, c.month, c.day, c.rows), c.row)
        << c.rows << " rows, " << c.month << "/" << c.day;
  }
}

// Text that is not a number gives the same row as no text. 1 January 1904 acts as the base day and
// has no row, 2 January is row 1, and 30 January, 28 days later, is row 1 again.
TEST(MonthPainting, AnEmptyBaseStartsTheCycleOnTheSecondDayOfTheDateScale) {
  EXPECT_EQ(CycleRowOfDay("", 1904, 1, 1, 30), std::nullopt);
  EXPECT_EQ(CycleRowOfDay("", 1904, 1, 2, 30), 1);
  EXPECT_EQ(CycleRowOfDay("", 1904, 1, 30, 30), 1);
  EXPECT_TRUE(CycleRowOfDay("", 2050, 12, 31, 30).has_value());
  EXPECT_EQ(CycleRowOfDay("abc", 1904, 1, 2, 30), 1);
}

// When several buttons are on, the order child, avoid, boy, girl decides; with none on there is no
// goal.
TEST(MonthPainting, TheFirstGoalButtonThatIsOnCounts) {
  const struct {
    bool child, avoid, boy, girl;
    Goal goal;
  } cases[] = {
      {false, false, false, false, Goal::None},          {true, false, false, false, Goal::ConceiveChild},
      {false, true, false, false, Goal::AvoidPregnancy}, {false, false, true, false, Goal::ConceiveBoy},
      {false, false, false, true, Goal::ConceiveGirl},   {true, true, true, true, Goal::ConceiveChild},
      {false, true, true, false, Goal::AvoidPregnancy},  {false, false, true, true, Goal::ConceiveBoy},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SelectedGoal(c.child, c.avoid, c.boy, c.girl), c.goal) << c.child << c.avoid << c.boy << c.girl;
  }
}

TEST(MonthPainting, EachGoalReadsOnlyItsOwnColumn) {
  const DayRow allCodes{"f", "x", "g", "b", "s"};
  EXPECT_EQ(GoalPicture(Goal::ConceiveChild, allCodes), "heart3");
  EXPECT_EQ(GoalPicture(Goal::AvoidPregnancy, allCodes), "forbid1");
  EXPECT_EQ(GoalPicture(Goal::ConceiveBoy, allCodes), "male1");
  EXPECT_EQ(GoalPicture(Goal::ConceiveGirl, allCodes), "female1");
  EXPECT_EQ(GoalPicture(Goal::None, allCodes), std::nullopt);
  // The codes x and s trade places, as do b and g. Each goal's code is still somewhere in the row,
  // so a lookup that searched the whole row would wrongly find a picture.
  const DayRow codesInOtherColumns{"m", "s", "b", "g", "x"};
  for (Goal goal : {Goal::ConceiveChild, Goal::AvoidPregnancy, Goal::ConceiveBoy, Goal::ConceiveGirl}) {
    EXPECT_EQ(GoalPicture(goal, codesInOtherColumns), std::nullopt) << static_cast<int>(goal);
  }
}

TEST(MonthPainting, DayTypesTakeTheirPaletteColours) {
  const CalendarPalette palette{Color::FromRgb(0xE1FFCF), Color::FromRgb(0xF66F8F), Color::FromRgb(0xB9E825),
                                Color::FromRgb(0xEDF536), Color::FromRgb(0xE1FFCE)};
  EXPECT_EQ(DayTypeColour("m", palette), palette.menses);
  EXPECT_EQ(DayTypeColour("f", palette), palette.fertile);
  EXPECT_EQ(DayTypeColour("o", palette), palette.ovulation);
  // Any code other than m, f and o yields no colour, unknown and empty ones included, although the
  // palette itself holds five.
  for (const char* regular : {" ", "", "x"}) {
    EXPECT_EQ(DayTypeColour(regular, palette), std::nullopt) << '"' << regular << '"';
  }
}

}  // namespace
}  // namespace cyclora::calendar
