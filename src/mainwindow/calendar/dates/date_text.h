#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/date.h"

// The calendar hands dates around as short texts "month/day/year" (a DateText): today's is
// "9/5/09", the month arrows write "9/01/09" and "8/1/2009". Every reader takes the year from the last two
// characters only: 51 to 99 are 1951 to 1999, 00 to 50 are 2000 to 2050.
//
// No function here fails on any text: a part that does not begin with a number reads as 0, and fields out of
// range roll over as dates do (month 13 is January of the next year, day 0 the last day of the month
// before). Each needs a running program with a clock.
namespace cyclora::Module1 {

// Today's DateText: month and day without leading zeros, the last two digits of the year.
std::string hoy();

// The date that the text names, with the current time of day.
platform::Date Str2date(std::string_view s);

// The localised name of the month of the text ("December").
std::string mes(std::string_view s);

// The year of the text in full ("2009").
std::string year(std::string_view s);

// The weekday of the first day of the month of the text, 1 = Sunday to 7 = Saturday.
int primero(std::string_view s);

}  // namespace cyclora::Module1

namespace cyclora::calendar {

// The number of days of the month of the text, February of a leap year included.
int DaysInMonth(std::string_view s);

// Dates that the calendar can show: those a two-digit year names.
inline constexpr int kFirstYear = 1951;
inline constexpr int kLastYear = 2050;

// The day that a typed text names, at midnight: month/day/year, month and day of one or two digits,
// the year of two digits (as every DateText reads them) or of four, blanks around it allowed. Nothing
// for any other text, for a day that the month does not have, or for a year outside kFirstYear to
// kLastYear. Needs no clock.
std::optional<platform::Date> TypedDate(std::string_view text);

// The grid cell (0 to 41, Sunday first) of day `day` of a month whose first day has weekday `firstWeekday`.
constexpr int CellOfDay(int firstWeekday, int day) {
  return day + firstWeekday - 2;
}

}  // namespace cyclora::calendar
