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

// A run of 1 to `most` digits and nothing else, as its number.
std::optional<int> Digits(std::string_view part, std::size_t most) {
  if (part.empty() || part.size() > most) return std::nullopt;
  int value = 0;
  for (const char c : part) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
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

std::optional<platform::Date> TypedDate(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return std::nullopt;
  text = text.substr(begin, text.find_last_not_of(' ') - begin + 1);
  const std::size_t first = text.find('/');
  const std::size_t second = first == std::string_view::npos ? first : text.find('/', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const std::string_view yearText = text.substr(second + 1);
  const std::optional<int> month = Digits(text.substr(0, first), 2);
  const std::optional<int> day = Digits(text.substr(first + 1, second - first - 1), 2);
  std::optional<int> year = Digits(yearText, 4);
  if (!month || !day || !year || (yearText.size() != 2 && yearText.size() != 4)) return std::nullopt;
  if (yearText.size() == 2) *year += *year > 50 ? 1900 : 2000;
  if (*year < kFirstYear || *year > kLastYear || *month < 1 || *month > 12 || *day < 1) return std::nullopt;
  // Day 0 of the month after is the month's last day.
  if (*day > platform::Date(*year, *month + 1, 0).Day()) return std::nullopt;
  return platform::Date(*year, *month, *day);
}

}  // namespace calendar
}  // namespace cyclora
