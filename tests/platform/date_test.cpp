/*
 * Checks Date as a set of fields that are stored as given and brought into range only when read.
 * That lets a caller set year, month and day in any order, even through a date that does not
 * exist. The same value can be set and read as seconds from the start of 1904 and as SQL text, and
 * read as a short date. Most tests run a table of inputs and compare the fields or the text; only
 * Date() without arguments needs a running program, because it asks the program's clock.
 */
#include "platform/core/date.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/core/exceptions.h"
#include "platform/core/program_context.h"
#include "platform/core/text.h"
#include "platform/testing/fakes.h"

namespace platform {
namespace {

// The time defaults to midnight, so most table rows need only three numbers.
struct Fields {
  int year, month, day, hour = 0, minute = 0, second = 0;
};

void ExpectFields(const Date& d, const Fields& f) {
  EXPECT_EQ(d.Year(), f.year);
  EXPECT_EQ(d.Month(), f.month);
  EXPECT_EQ(d.Day(), f.day);
  EXPECT_EQ(d.Hour(), f.hour);
  EXPECT_EQ(d.Minute(), f.minute);
  EXPECT_EQ(d.Second(), f.second);
}

TEST(Date, FieldsSetOneByOneNameExactlyThatDate) {
  Date d(2009, 1, 31);
  // For a moment this is 31 February. If it rolled over at once it would become 3 March, and
  // setting the day to 28 would then give 28 March.
  d.SetMonth(2);
  d.SetDay(28);
  ExpectFields(d, {2009, 2, 28});

  // 4/1/09 built on a 31st, whatever order the fields are set in.
  std::array<int, 3> order{0, 1, 2};
  // The order starts sorted, so next_permutation goes through all six before it returns false. The
  // time of 15:04:05 has to survive each of them.
  do {
    Date built(2010, 8, 31, 15, 4, 5);
    // Built anew in each round, as the setters hold a reference to this round's date.
    const std::function<void()> setters[] = {[&] { built.SetMonth(4); }, [&] { built.SetDay(1); },
                                             [&] { built.SetYear(2009); }};
    for (int i : order) setters[i]();
    SCOPED_TRACE(::testing::Message() << order[0] << order[1] << order[2]);
    ExpectFields(built, {2009, 4, 1, 15, 4, 5});
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST(Date, OutOfRangeFieldsRollOver) {
  // Overflow carries upward and values below the range borrow. Month 0 is December of the year
  // before and month -11 its January; day 0 is the last day of the month before, 29 February in
  // 2008. In the last row 60 seconds make a minute, and the 91 minutes become 1:31.
  const struct {
    Fields stored, read;
  } cases[] = {
      {{2009, 13, 1}, {2010, 1, 1}},
      {{2009, 0, 1}, {2008, 12, 1}},
      {{2009, -11, 1}, {2008, 1, 1}},
      {{2009, 3, 0}, {2009, 2, 28}},
      {{2008, 3, 0}, {2008, 2, 29}},
      {{2009, 4, 31}, {2009, 5, 1}},
      {{2009, 12, 32}, {2010, 1, 1}},
      {{2009, 1, 1, 24, 0, 0}, {2009, 1, 2}},
      {{2009, 1, 1, 0, 0, -1}, {2008, 12, 31, 23, 59, 59}},
      {{2009, 1, 1, 0, 90, 60}, {2009, 1, 1, 1, 31, 0}},
  };
  for (const auto& c : cases) {
    const Fields& s = c.stored;
    SCOPED_TRACE(::testing::Message() << s.year << "-" << s.month << "-" << s.day << " " << s.hour << ":"
                                      << s.minute << ":" << s.second);
    ExpectFields(Date(s.year, s.month, s.day, s.hour, s.minute, s.second), c.read);
  }
}

TEST(Date, LeapYearsFollowTheGregorianRule) {
  const struct {
    int year;
    bool leap;
  } cases[] = {{1900, false}, {2000, true}, {2100, false}, {2008, true}, {2009, false}, {1952, true}};
  // 29 February is read back: it stays in month 2 in a leap year and otherwise rolls over to 1
  // March.
  for (const auto& c : cases) EXPECT_EQ(Date(c.year, 2, 29).Month(), c.leap ? 2 : 3) << c.year;
}

TEST(Date, DayOfWeekStartsWithSunday) {
  // Sunday is 1 and Saturday 7. The row from 1903 lies before the start of the count, where a
  // remainder taken from a negative number of days could go wrong.
  const struct {
    Fields date;
    int weekday;
  } cases[] = {
      {{2009, 9, 5}, 7}, {{2009, 8, 1}, 7}, {{2009, 11, 1}, 1},
      {{2009, 9, 1}, 3}, {{1904, 1, 1}, 6}, {{1903, 12, 27}, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Date(c.date.year, c.date.month, c.date.day).DayOfWeek(), c.weekday)
        << c.date.year << c.date.month;
  }
}

TEST(Date, TotalSecondsCountCivilDaysFrom1904) {
  // From 1904 to 1970 there are 66 years with 17 leap days, 24107 days in all, and times 86400
  // that gives 2082844800. The count for 2050 is more than 32 bits can hold, even unsigned.
  const struct {
    Fields date;
    double seconds;
  } cases[] = {
      {{1904, 1, 1}, 0},
      {{1904, 1, 2}, 86400},
      {{1903, 12, 31, 23, 59, 59}, -1},
      {{1970, 1, 1}, 2082844800},
      {{1951, 1, 1}, 1483228800},
      {{2009, 9, 5, 12, 0, 0}, 3334996800},
      {{2050, 12, 31, 23, 59, 59}, 4638988799},
  };
  for (const auto& c : cases) {
    const Fields& f = c.date;
    EXPECT_EQ(Date(f.year, f.month, f.day, f.hour, f.minute, f.second).TotalSeconds(), c.seconds);
    // Starts on an unrelated date, so a field that SetTotalSeconds left alone would show.
    Date back(2000, 6, 15);
    back.SetTotalSeconds(c.seconds);
    ExpectFields(back, f);
  }

  // Every day of a leap year, through its decimal text as the program keeps it.
  for (int day = 1; day <= 367; ++day) {
    // Days are counted from January, so the loop rolls through every month. 2008 has 366 days: day
    // 367 is 1 January 2009, and day 0, used as the first predecessor, is 31 December 2007.
    const Date d(2008, 1, day, 13, 14, 15);
    EXPECT_EQ(d.TotalSeconds() - Date(2008, 1, day - 1, 13, 14, 15).TotalSeconds(), 86400);
    Date back(1904, 1, 1);
    // The count has ten digits here, and the text has to keep them all or the date would shift.
    back.SetTotalSeconds(Val(Str(d.TotalSeconds())));
    EXPECT_EQ(back.SQLDateTime(), d.SQLDateTime());
  }
}

TEST(Date, SetTotalSecondsDropsFractionsAndBoundsItsInput) {
  Date d(2009, 9, 5);
  d.SetTotalSeconds(86400.9);
  ExpectFields(d, {1904, 1, 2});
  // Fractions are dropped downward, not toward zero: -0.5 becomes -1, the last second of 1903.
  d.SetTotalSeconds(-0.5);
  ExpectFields(d, {1903, 12, 31, 23, 59, 59});
  // Not a number counts as 0. Infinite and huge values are held at 2 to the power of 53 on either
  // side, the limit up to which a double holds every whole number exactly.
  d.SetTotalSeconds(std::nan(""));
  EXPECT_EQ(d.TotalSeconds(), 0);
  d.SetTotalSeconds(std::numeric_limits<double>::infinity());
  EXPECT_EQ(d.TotalSeconds(), 9007199254740992.0);
  d.SetTotalSeconds(-1e300);
  EXPECT_EQ(d.TotalSeconds(), -9007199254740992.0);
}

TEST(Date, ExtremeFieldsReadWithoutOverflow) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  // The month alone would carry the year past the largest int, so the year has to stop there
  // instead of wrapping round.
  const Date huge(kMax, kMax, kMax, kMax, kMax, kMax);
  EXPECT_EQ(huge.Year(), kMax) << "clamped";
  EXPECT_TRUE(std::isfinite(huge.TotalSeconds()));
  const Date tiny(kMin, kMin, kMin, kMin, kMin, kMin);
  EXPECT_EQ(tiny.Year(), kMin);
  // The weekday must stay within 1 to 7 even this far below zero.
  EXPECT_GE(tiny.DayOfWeek(), 1);
  EXPECT_LE(tiny.DayOfWeek(), 7);
  EXPECT_LT(tiny.TotalSeconds(), 0);
}

TEST(Date, ShortDateIsMonthDayYearInEveryLocale) {
  // The default locale belongs to the whole process, so it is kept here and put back after the
  // loop for the tests that follow.
  const QLocale saved;
  for (const QLocale& locale :
       {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
    QLocale::setDefault(locale);
    EXPECT_EQ(Date(2009, 9, 5).ShortDate(), "9/5/09") << locale.name().toStdString();
  }
  QLocale::setDefault(saved);
  EXPECT_EQ(Date(2010, 12, 25).ShortDate(), "12/25/10");
  // The year is padded to two digits, while month and day are not.
  EXPECT_EQ(Date(2000, 1, 1).ShortDate(), "1/1/00");
  // The fields roll over before they are written: day 0 of March becomes 28 February.
  EXPECT_EQ(Date(1951, 3, 0).ShortDate(), "2/28/51");
}

TEST(Date, SqlTextsHaveFixedFields) {
  const Date d(2009, 9, 5, 7, 8, 9);
  EXPECT_EQ(d.SQLDate(), "2009-09-05");
  EXPECT_EQ(d.SQLDateTime(), "2009-09-05 07:08:09");
  EXPECT_EQ(Date(12345, 1, 1).SQLDate(), "12345-01-01");

  // Fields are taken by position, so other separators do no harm. The "x9" month reads as 0, which
  // is December of the year before. Month 13 with hour 25 carries twice, to 2 January 2010 at
  // 01:00.
  const struct {
    const char* text;
    const char* read;
  } cases[] = {
      {"2009-09-05 07:08:09", "2009-09-05 07:08:09"}, {"2009-09-05", "2009-09-05 00:00:00"},
      {"2009-x9-05 07:08:09", "2008-12-05 07:08:09"}, {"2009-13-01 25:00:00", "2010-01-02 01:00:00"},
      {"2009/09/05T07.08.09", "2009-09-05 07:08:09"}, {"", "-0001-11-30 00:00:00"},
      {"1904-01-01 00:00:0", "1904-01-01 00:00:00"},
  };
  for (const auto& c : cases) {
    // The result must come from the text alone; a text without a time gives midnight.
    Date read(2000, 1, 1);
    read.SetSQLDateTime(c.text);
    EXPECT_EQ(read.SQLDateTime(), c.read) << '"' << c.text << '"';
  }
}

TEST(Date, CopiesAreIndependent) {
  Date a(2009, 9, 5);
  // After the change to b the day of a must still be 5. Setting b back makes the two equal again,
  // so equality goes by value.
  Date b = a;
  b.SetDay(6);
  EXPECT_EQ(a.Day(), 5);
  EXPECT_FALSE(a == b);
  b.SetDay(5);
  EXPECT_TRUE(a == b);
}

TEST(Date, NowComesFromTheProgramsClock) {
  EXPECT_THROW(Date(), NilObjectException) << "no program";
  {
    // The block ends this context before the next one is made, and shows that a program without a
    // clock fails in the same way as no program.
    ProgramContext context{Services{}};
    EXPECT_THROW(Date(), NilObjectException) << "no clock";
  }
  Services services;
  auto clock = std::make_unique<testing::FakeClock>();
  // The clock is set before it is moved away, since the pointer is empty afterwards.
  clock->Set(2009, 9, 5, 23, 59, 58);
  services.clock = std::move(clock);
  ProgramContext context(std::move(services));
  ExpectFields(Date(), {2009, 9, 5, 23, 59, 58});
}

}  // namespace
}  // namespace platform
