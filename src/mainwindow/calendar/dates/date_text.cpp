#include "mainwindow/calendar/dates/date_text.h"

#include <cmath>
#include <limits>

#include "platform/core/text.h"
#include "shell/texts/textos.h"

namespace cyclora {
namespace {

using platform::InStr;
using platform::Mid;
using platform::Str;

// A part of a DateText as a date field: the whole part of its number, kept within an int.
int Field(std::string_view part) {
  const double value = std::trunc(platform::Val(part));
  if (std::isnan(value)) return 0;
  if (value <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

bool IsLeapYear(int y) {
  return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

}  // namespace

namespace Module1 {

std::string hoy() {
  const platform::Date now;
  return Str(now.Month()) + "/" + Str(now.Day()) + "/" + platform::Right(Str(now.Year()), 2);
}

platform::Date Str2date(std::string_view s) {
  const int slash = InStr(s, "/");
  const int month = Field(platform::Left(s, slash - 1));
  const int day = Field(platform::NthField(Mid(s, slash + 1), "/", 1));
  const int shortYear = Field(platform::Right(s, 2));
  const int fullYear = shortYear > 50 ? 1900 + shortYear : 2000 + shortYear;
  // All fields at once: set one by one into today's date, the current day could carry the month over.
  const platform::Date now;
  return platform::Date(fullYear, month, day, now.Hour(), now.Minute(), now.Second());
}

std::string mes(std::string_view s) {
  return Textos::MonthName(Str2date(s).Month());
}

std::string year(std::string_view s) {
  return Str(Str2date(s).Year());
}

int primero(std::string_view s) {
  const platform::Date d = Str2date(s);
  return platform::Date(d.Year(), d.Month(), 1).DayOfWeek();
}

}  // namespace Module1

namespace calendar {

int DaysInMonth(std::string_view s) {
  const platform::Date d = Module1::Str2date(s);
  // A blank, then the lengths of January to December in two digits each.
  std::string lengths = " 312831303130313130313031";
  if (IsLeapYear(d.Year())) lengths[lengths.find('8')] = '9';
  return static_cast<int>(platform::Val(Mid(lengths, 2 * d.Month(), 2)));
}

}  // namespace calendar
}  // namespace cyclora
