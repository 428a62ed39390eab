/*
 * Checks how date texts become dates, and what the calendar derives from them: month name, year,
 * length, first weekday and grid cells. Two readers are held apart. Str2date accepts any text,
 * rolls odd fields over and takes its time of day from the clock, so its tests set the clock
 * first. TypedDate accepts only real days within 1951 to 2050, gives midnight and is tested
 * without the running program.
 */
#include "mainwindow/calendar/dates/date_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cyclora/calendar/running_program.h"
#include "platform/core/services.h"

namespace cyclora {
namespace {

using platform::CivilTime;

struct Ymd {
  int year, month, day;
  bool operator==(const Ymd&) const = default;
};

// Drops the time of day, so that dates read at different clock times compare equal; tests that
// care about the time check it separately.
Ymd DateOf(const platform::Date& d) {
  return {d.Year(), d.Month(), d.Day()};
}

// Lets a failed check print the date readably. The test library finds it because it stands in the
// same namespace as Ymd.
std::ostream& operator<<(std::ostream& out, const Ymd& d) {
  return out << d.year << "-" << d.month << "-" << d.day;
}

class DateText : public testing::RunningProgram {};

// Only the year is padded to two digits: 2000 gives "00", while month 1 and day 1 stay single.
TEST_F(DateText, TodayIsWrittenWithoutLeadingZerosAndTwoYearDigits) {
  const struct {
    CivilTime now;
    const char* text;
  } cases[] = {
      {{2009, 9, 5, 8, 30, 0}, "9/5/09"},
      {{2010, 12, 25, 23, 59, 59}, "12/25/10"},
      {{2000, 1, 1, 0, 0, 0}, "1/1/00"},
  };
  for (const auto& c : cases) {
    Clock().Set(c.now);
    EXPECT_EQ(Module1::hoy(), c.text);
  }
}

// Only the last two digits of the year count, even when four are written: 00 to 50 mean 2000 to
// 2050, and 51 to 99 mean 1951 to 1999. So "1/1/2051" reads as 1951 and "12/1/1950" as 2050.
TEST_F(DateText, WrittenFormsReadAsTheirOwnDateWithTheTimeOfTheCall) {
  const struct {
    const char* text;
    Ymd date;
  } cases[] = {
      {"12/25/10", {2010, 12, 25}},
      {"9/01/09", {2009, 9, 1}},
      {"8/1/2009", {2009, 8, 1}},
      {"3/1/50", {2050, 3, 1}},
      {"3/1/51", {1951, 3, 1}},
      {"1/1/2051", {1951, 1, 1}},
      {"12/1/1950", {2050, 12, 1}},
      {"1/1/00", {2000, 1, 1}},
      {"12/31/99", {1999, 12, 31}},
      // Read on the 31st of a month: the current day must not carry the month over.
      {"4/1/09", {2009, 4, 1}},
      {"2/28/09", {2009, 2, 28}},
      {"6/30/09", {2009, 6, 30}},
  };
  // Each clock stands on a 31st. A reader that set the month to April while still holding day 31
  // would slide into May, and "4/1/09" would come out a month late.
  const CivilTime clocks[] = {{2011, 7, 31, 14, 35, 9}, {2009, 1, 31, 0, 0, 0}, {2010, 12, 31, 23, 59, 59}};
  for (const CivilTime& now : clocks) {
    Clock().Set(now);
    for (const auto& c : cases) {
      const platform::Date d = Module1::Str2date(c.text);
      EXPECT_EQ(DateOf(d), c.date) << c.text << " read on " << now.month << "/" << now.day;
      EXPECT_EQ(d.Hour(), now.hour) << c.text;
      EXPECT_EQ(d.Minute(), now.minute) << c.text;
      EXPECT_EQ(d.Second(), now.second) << c.text;
    }
  }
}

TEST_F(DateText, EveryDayOfTheYearWindowReadsBackFromTodayAndTheShortDate) {
  Clock().Set(2011, 7, 31, 18, 0, 0);
  // 36525 is the number of days from 1951 to 2050: 100 times 365 plus 25 leap days. The step of 3
  // keeps the test short and still lands in every month. The day number runs far beyond 31, which
  // relies on Date rolling it over.
  for (int i = 0; i < 36525; i += 3) {
    const platform::Date day(1951, 1, 1 + i);
    ASSERT_EQ(DateOf(Module1::Str2date(day.ShortDate())), DateOf(day)) << day.SQLDate();
  }
  // The step above misses 29 February 2000 and the last day, 31 December 2050. They are read here
  // through the text for today, along with the first day.
  const CivilTime days[] = {{1951, 1, 1}, {2000, 2, 29}, {2050, 12, 31}};
  for (const CivilTime& now : days) {
    Clock().Set(now);
    EXPECT_EQ(DateOf(Module1::Str2date(Module1::hoy())), (Ymd{now.year, now.month, now.day}));
  }
}

// Texts the program never writes still name a date; out-of-range fields roll over.
TEST_F(DateText, AnyOtherTextGivesSomeDateAndNeverFails) {
  // The fields roll over as calendar arithmetic. Month 0 is December of the year before and day 0
  // the last day of the month before, so an empty text goes from 2000 to December 1999 and then to
  // 30 November. Month 123 is ten years and three months: March 2019.
  const struct {
    const char* text;
    Ymd date;
  } cases[] = {
      {"", {1999, 11, 30}},          // month 0 and day 0 of 2000
      {"abc", {1999, 11, 30}},       // no number anywhere
      {"2009-09-05", {2010, 6, 1}},  // no "/": month 0, day 2009, year 05
      {"9/5", {2000, 9, 5}},         // one "/": the year is read from "/5"
      {"/5/09", {2008, 12, 5}},      // empty month
      {"9//09", {2009, 8, 31}},      // empty day
      {"x/y/zz", {1999, 11, 30}},    // parts that start with no digit
      {"0/5/09", {2008, 12, 5}},     // month 0
      {"13/5/09", {2010, 1, 5}},     // month 13
      {"123/1/09", {2019, 3, 1}},    // three-digit month
      {"9/0/09", {2009, 8, 31}},     // day 0
      {"2/30/09", {2009, 3, 2}},     // day beyond the month
      {"-2/5/09", {2008, 10, 5}},    // a sign
      {"9.7/5.9/09", {2009, 9, 5}},  // fractions are cut
  };
  Clock().Set(2011, 7, 31, 18, 0, 0);
  for (const auto& c : cases) {
    EXPECT_EQ(DateOf(Module1::Str2date(c.text)), c.date) << '"' << c.text << '"';
  }
  // The exact date is left open for numbers this large; the call must only return with a month
  // that exists.
  for (const char* huge : {"99999999999/1/09", "1/1e999/09", "-1e999/-99999999999/09"}) {
    const platform::Date d = Module1::Str2date(huge);
    EXPECT_GE(d.Month(), 1) << huge;
    EXPECT_LE(d.Month(), 12) << huge;
  }
}

// Weekdays count from 1 for Sunday to 7 for Saturday. The century rows follow from the two-digit
// year: "2/1/2100" is February 2000, which has 29 days, although 2100 is no leap year.
TEST_F(DateText, MonthReadersAgreeOnTheMonthTheTextNames) {
  const struct {
    const char* text;
    const char* name;
    const char* year;
    int days;
    int firstWeekday;
  } cases[] = {
      {"12/1/09", "December", "2009", 31, 3},
      {"5/1/09", "May", "2009", 31, 6},
      {"8/1/2009", "August", "2009", 31, 7},
      {"1/1/2051", "January", "1951", 31, 2},
      {"2/1/08", "February", "2008", 29, 6},
      {"2/1/09", "February", "2009", 28, 1},
      {"2/1/00", "February", "2000", 29, 3},
      {"4/1/09", "April", "2009", 30, 4},
      {"12/1/2009", "December", "2009", 31, 3},
      {"2/1/2100", "February", "2000", 29, 3},
      {"9/5/09", "September", "2009", 30, 3},
      {"11/1/09", "November", "2009", 30, 1},
      {"2/1/1900", "February", "2000", 29, 3},
      // A day beyond the month rolls into the next one, and every reader follows it there.
      {"4/31/09", "May", "2009", 31, 6},
      {"13/1/09", "January", "2010", 31, 6},
  };
  Clock().Set(2011, 7, 31, 18, 0, 0);
  for (const auto& c : cases) {
    EXPECT_EQ(Module1::mes(c.text), c.name) << c.text;
    EXPECT_EQ(Module1::year(c.text), c.year) << c.text;
    EXPECT_EQ(calendar::DaysInMonth(c.text), c.days) << c.text;
    EXPECT_EQ(Module1::primero(c.text), c.firstWeekday) << c.text;
  }
}

TEST_F(DateText, DaysOfAMonthFillTheGridFromTheFirstWeekday) {
  const struct {
    const char* text;
    int firstCell, lastCell;
  } cases[] = {
      {"11/1/09", 0, 29},  // starts on a Sunday
      {"8/1/2009", 6, 36},
      {"2/1/09", 0, 27},
      {"2/1/08", 5, 33},
  };
  // The cell is first weekday + day - 2, counted from 0. For August 2009 the first weekday is 7,
  // so day 1 lands in cell 6 and day 31 in cell 36, within the 42 cells.
  for (const auto& c : cases) {
    const int first = Module1::primero(c.text);
    EXPECT_EQ(calendar::CellOfDay(first, 1), c.firstCell) << c.text;
    EXPECT_EQ(calendar::CellOfDay(first, calendar::DaysInMonth(c.text)), c.lastCell) << c.text;
  }
}

// What the user types into the date field counts only when it names a real day the calendar can show.
TEST(TypedDateReader, IsARealDayOfTheYearsATwoDigitYearNames) {
  // Spaces around the text are accepted, but not inside it. Month and day take one or two digits,
  // the year two or four. Texts that Str2date would roll over, such as "4/31/09" or "13/45/26",
  // are refused here.
  const struct {
    const char* text;
    std::optional<Ymd> date;
  } cases[] = {
      {"11/5/26", Ymd{2026, 11, 5}},
      {"11/5/2026", Ymd{2026, 11, 5}},
      {"09/05/09", Ymd{2009, 9, 5}},
      {" 9/5/09 ", Ymd{2009, 9, 5}},
      {"2/29/24", Ymd{2024, 2, 29}},
      {"2/29/2000", Ymd{2000, 2, 29}},
      {"12/31/50", Ymd{2050, 12, 31}},
      {"1/1/51", Ymd{1951, 1, 1}},
      {"1/1/1951", Ymd{1951, 1, 1}},
      {"12/31/2050", Ymd{2050, 12, 31}},
      {"4/30/09", Ymd{2009, 4, 30}},
      {"2/29/23", std::nullopt},  // not a leap year
      {"4/31/09", std::nullopt},
      {"13/45/26", std::nullopt},
      {"0/5/09", std::nullopt},
      {"9/0/09", std::nullopt},
      {"11/5/1950", std::nullopt},  // beyond the years
      {"1/1/2051", std::nullopt},
      {"1/1/99999", std::nullopt},
      {"1/1/999", std::nullopt},
      {"1/1/9", std::nullopt},
      {"123/1/09", std::nullopt},
      {"1/123/09", std::nullopt},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"9/5", std::nullopt},
      {"9/5/09/", std::nullopt},
      {"9/5/0 9", std::nullopt},
      {"-9/5/09", std::nullopt},
      {"+9/5/09", std::nullopt},
      {"9.0/5/09", std::nullopt},
      {"9/5/09x", std::nullopt},
      {"2009-09-05", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<platform::Date> typed = calendar::TypedDate(c.text);
    // Stops the test on a mismatch, because the lines below read both optionals and may do so only
    // when both hold a date.
    ASSERT_EQ(typed.has_value(), c.date.has_value()) << '"' << c.text << '"';
    if (!typed) continue;
    EXPECT_EQ(DateOf(*typed), *c.date) << c.text;
    // None of the three parts can be negative, so a sum of 0 means exact midnight, unlike
    // Str2date, which keeps the clock's time.
    EXPECT_EQ(typed->Hour() + typed->Minute() + typed->Second(), 0) << c.text;
  }
}

}  // namespace
}  // namespace cyclora
