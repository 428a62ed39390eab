/*
 * Checks the calendar's shared dates and month numbers, which functions hand out by reference so
 * that a test can assign through them, and the fixed month abbreviations. The state tests need the
 * RunningProgram fixture; the names need none.
 */
#include "mainwindow/calendar/dates/mical.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "cyclora/calendar/running_program.h"
#include "platform/core/exceptions.h"

namespace cyclora {
namespace {

class MiniCalendarState : public testing::RunningProgram {};

TEST_F(MiniCalendarState, StartsWithTheYear2009AndNoDates) {
  EXPECT_EQ(mical::micalmonth(), 0);
  EXPECT_EQ(mical::micalyear(), 2009);
  EXPECT_EQ(mical::micaltodayyear(), 0);
  EXPECT_EQ(mical::micaltodaymonth(), 0);
  EXPECT_EQ(mical::micaltodayday(), 0);
  EXPECT_FALSE(mical::micalhoy().has_value());
  EXPECT_FALSE(mical::micaldatesel().has_value());
  EXPECT_EQ(mical::micaltypedmonth(), 0);
}

TEST_F(MiniCalendarState, KeepsWhatIsAssignedForTheRun) {
  Clock().Set(2009, 9, 5, 10, 20, 30);
  // A default Date takes the clock's time, so the clock has to be set first; day 5 and hour 10
  // below come from it.
  mical::micalhoy() = platform::Date();
  mical::micaldatesel() = mical::micalhoy();
  mical::micaldatesel()->SetDay(12);
  mical::micalmonth() = 9;
  EXPECT_EQ(mical::state().micalmonth, 9);
  EXPECT_EQ(mical::micalhoy()->Day(), 5) << "the two dates never alias";
  EXPECT_EQ(mical::micaldatesel()->Day(), 12);
  EXPECT_EQ(mical::micaldatesel()->Hour(), 10);
}

TEST(MiniCalendarMonthNames, AreFixedEnglishAbbreviations) {
  std::vector<std::string> names;
  for (int m = 1; m <= 12; ++m) names.push_back(mical::micalmonthnm(m));
  EXPECT_EQ(names, (std::vector<std::string>{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep",
                                             "Oct", "Nov", "Dec"}));
  // Just past both ends, plus the int extremes, where computing an offset before checking the
  // range could overflow.
  for (int m : {0, 13, -1, INT_MIN, INT_MAX}) {
    EXPECT_THROW(mical::micalmonthnm(m), platform::OutOfBoundsException) << m;
  }
}

}  // namespace
}  // namespace cyclora
