/*
 * Turns a calendar date into a row of the day table, and a row's codes into a goal picture and a
 * colour. CycleRowOfDay counts whole days since the last menstruation and wraps them by the
 * table's length; GoalPicture and DayTypeColour read the cells of such a row. Nothing here keeps
 * state, and an empty optional means there is nothing to paint.
 */
#include "mainwindow/calendar/dates/month_paint.h"

#include <cstdint>

#include "platform/core/date.h"
#include "platform/core/text.h"

namespace cyclora::calendar {
namespace {

// Rounds down where plain division rounds towards zero: month 0 of year 0 gives months = -1, hence
// year -1 and month 12.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days since 1970-01-01 of a proleptic Gregorian date; out-of-range months and days roll over.
std::int64_t DayNumber(std::int64_t year, std::int64_t month, std::int64_t day) {
  const std::int64_t months = year * 12 + (month - 1);
  std::int64_t y = FloorDiv(months, 12);
  const std::int64_t m = months - y * 12 + 1;
  // Years begin in March from here on, so a leap day comes last and shifts no later month.
  y -= m <= 2;
  const std::int64_t era = FloorDiv(y, 400);
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5;
  return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468 + (day - 1);
}

std::int64_t LastMenstruationDay(std::string_view baseSeconds) {
  platform::Date base(1904, 1, 1);
  base.SetTotalSeconds(platform::Val(baseSeconds));
  return DayNumber(base.Year(), base.Month(), base.Day()) + 1;
}

}  // namespace

std::optional<int> CycleRowOfDay(std::string_view baseSeconds, int year, int month, int day, int rowCount) {
  // The opening and the closing row hold no cycle day.
  const std::int64_t period = static_cast<std::int64_t>(rowCount) - 2;
  if (period < 1) return std::nullopt;
  const std::int64_t n = DayNumber(year, month, day) - LastMenstruationDay(baseSeconds);
  if (n < 0) return std::nullopt;
  // With 30 rows the period is 28: n = 27 gives row 28, n = 28 gives row 1 again, never the
  // opening row 0.
  return static_cast<int>(n % period + 1);
}

Goal SelectedGoal(bool conceiveChild, bool avoidPregnancy, bool conceiveBoy, bool conceiveGirl) {
  if (conceiveChild) return Goal::ConceiveChild;
  if (avoidPregnancy) return Goal::AvoidPregnancy;
  if (conceiveBoy) return Goal::ConceiveBoy;
  if (conceiveGirl) return Goal::ConceiveGirl;
  return Goal::None;
}

std::optional<std::string_view> GoalPicture(Goal goal, const DayRow& row) {
  // Goal::None matches no rule, so it yields no picture.
  for (const GoalPictureRule& rule : kGoalPictureRules) {
    if (rule.goal == goal && row[rule.column] == rule.code) return rule.picture;
  }
  return std::nullopt;
}

std::optional<platform::Color> DayTypeColour(std::string_view dayType, const CalendarPalette& palette) {
  if (dayType == "m") return palette.menses;
  if (dayType == "f") return palette.fertile;
  if (dayType == "o") return palette.ovulation;
  return std::nullopt;
}

}  // namespace cyclora::calendar
