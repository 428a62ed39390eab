/*
 * Keeps six raw fields and works out the real calendar date only when one is read. Normalised is
 * the centre: it folds months into years, turns the date into a day count from 1970-01-01, adds
 * the spare days and clock carry, and converts back. The getters, text forms and TotalSeconds read
 * its result. SetTotalSeconds and SetSQLDateTime go the other way and overwrite all six fields.
 */
#include "platform/core/date.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/exceptions.h"
#include "platform/core/program_context.h"
#include "platform/core/text.h"

namespace platform {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// Every whole number of seconds up to here is exact in a double.
constexpr double kMaxSeconds = 9007199254740992.0;  // 2^53

// Rounds down where C++ division rounds towards zero: -1 / 12 is 0, but FloorDiv(-1, 12) is -1.
// Negative months, seconds and years depend on this to roll backwards. The divisor must not be 0.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
// For a positive b the result is 0 to b - 1, so FloorMod(-1, 12) is 11.
constexpr std::int64_t FloorMod(std::int64_t a, std::int64_t b) {
  return a - FloorDiv(a, b) * b;
}

// Civil-calendar day counts relative to 1970-01-01 (proleptic Gregorian), in 64 bits so that any field
// values an int can hold stay in range.
constexpr std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // Years are counted from March, which puts the leap day last and keeps it out of the month
  // arithmetic.
  y -= m <= 2;
  const std::int64_t era = FloorDiv(y, 400);
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 146097 is the number of days in 400 years, and 719468 the days from 0000-03-01 to 1970-01-01.
  // For 1904-01-01: era 4, doe 110973, result -24107.
  return era * 146097 + doe - 719468;
}

struct YearMonthDay {
  std::int64_t year;
  int month, day;
};

// The inverse of DaysFromCivil, working on the same March-based years.
YearMonthDay CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = FloorDiv(z, 146097);
  const std::int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing by 365. Without the last term, day 146096 of an era
  // would give year 400 instead of 399.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (m <= 2), m, d};
}

constexpr std::int64_t kEpochDays = DaysFromCivil(1904, 1, 1);

// The sign is not counted in the width: Pad(7, 2) is "07" and Pad(-5, 4) is "-0005".
std::string Pad(std::int64_t value, std::size_t width) {
  std::string digits = Str(value < 0 ? -value : value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

// The number at [pos, pos + width) when every character there is a digit, else 0.
int FixedField(std::string_view text, std::size_t pos, std::size_t width) {
  if (pos + width > text.size()) return 0;
  int value = 0;
  for (char c : text.substr(pos, width)) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

Date::Date() {
  Clock* clock = ProgramContext::Current().GetServices().clock.get();
  if (clock == nullptr) throw NilObjectException("There is no clock to tell the current date.");
  // The clock is read once, so all six fields belong to the same moment.
  const CivilTime now = clock->Now();
  *this = Date(now.year, now.month, now.day, now.hour, now.minute, now.second);
}

Date::Date(int year, int month, int day, int hour, int minute, int second)
    : year_(year), month_(month), day_(day), hour_(hour), minute_(minute), second_(second) {}

// Months are settled before days are added, because the day count depends on which month it starts
// from. Year 2023, month 14, day 0, hour -1 becomes February 2024, then January 31, and the clock
// carry of -1 day gives 2024-01-30 23:00.
Date::Civil Date::Normalised() const {
  const std::int64_t clock = std::int64_t{hour_} * 3600 + std::int64_t{minute_} * 60 + second_;
  const std::int64_t months = std::int64_t{year_} * 12 + (std::int64_t{month_} - 1);
  const std::int64_t days =
      DaysFromCivil(FloorDiv(months, 12), static_cast<int>(FloorMod(months, 12)) + 1, 1) +
      (std::int64_t{day_} - 1) + FloorDiv(clock, kSecondsPerDay);
  const std::int64_t ofDay = FloorMod(clock, kSecondsPerDay);
  const YearMonthDay ymd = CivilFromDays(days);
  return {ymd.year,
          ymd.month,
          ymd.day,
          static_cast<int>(ofDay / 3600),
          static_cast<int>(ofDay / 60 % 60),
          static_cast<int>(ofDay % 60),
          days};
}

int Date::Year() const {
  // A month carry can push the year past int, as with the largest int year and month 13.
  return static_cast<int>(std::clamp<std::int64_t>(Normalised().year, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}
int Date::Month() const {
  return Normalised().month;
}
int Date::Day() const {
  return Normalised().day;
}
int Date::Hour() const {
  return Normalised().hour;
}
int Date::Minute() const {
  return Normalised().minute;
}
int Date::Second() const {
  return Normalised().second;
}

int Date::DayOfWeek() const {
  // 1970-01-01 was a Thursday.
  return static_cast<int>(FloorMod(Normalised().days + 4, 7)) + 1;
}

double Date::TotalSeconds() const {
  const Civil c = Normalised();
  // The day count is 64-bit, which makes the product with kSecondsPerDay 64-bit too. 1970-01-01
  // gives 24107 * 86400 = 2082844800.
  return static_cast<double>((c.days - kEpochDays) * kSecondsPerDay + c.hour * 3600 + c.minute * 60 +
                             c.second);
}

void Date::SetTotalSeconds(double seconds) {
  if (std::isnan(seconds)) seconds = 0;
  // Clamping comes before the cast, since converting an out-of-range double to an integer is
  // undefined. Rounding down makes -0.5 into -1, which is 1903-12-31 23:59:59. At the limit the
  // year is about 285 million, which still fits an int.
  const auto total = static_cast<std::int64_t>(std::floor(std::clamp(seconds, -kMaxSeconds, kMaxSeconds)));
  const YearMonthDay ymd = CivilFromDays(kEpochDays + FloorDiv(total, kSecondsPerDay));
  const std::int64_t ofDay = FloorMod(total, kSecondsPerDay);
  *this = Date(static_cast<int>(ymd.year), ymd.month, ymd.day, static_cast<int>(ofDay / 3600),
               static_cast<int>(ofDay / 60 % 60), static_cast<int>(ofDay % 60));
}

std::string Date::ShortDate() const {
  const Civil c = Normalised();
  return Str(c.month) + "/" + Str(c.day) + "/" + Pad(FloorMod(c.year, 100), 2);
}

std::string Date::SQLDate() const {
  const Civil c = Normalised();
  return Pad(c.year, 4) + "-" + Pad(c.month, 2) + "-" + Pad(c.day, 2);
}

std::string Date::SQLDateTime() const {
  const Civil c = Normalised();
  return SQLDate() + " " + Pad(c.hour, 2) + ":" + Pad(c.minute, 2) + ":" + Pad(c.second, 2);
}

// An empty text sets all six fields to 0, which reads back as "-0001-11-30 00:00:00".
void Date::SetSQLDateTime(std::string_view text) {
  *this = Date(FixedField(text, 0, 4), FixedField(text, 5, 2), FixedField(text, 8, 2),
               FixedField(text, 11, 2), FixedField(text, 14, 2), FixedField(text, 17, 2));
}

// Compares normalised values, so January 32 equals February 1 of the same year.
bool operator==(const Date& a, const Date& b) {
  return a.TotalSeconds() == b.TotalSeconds();
}

}  // namespace platform
