#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// A local civil date and time. The six fields are stored as given; every read normalises them, so that
// setting month, day and year one after another names exactly that date whatever the date held before.
// Out-of-range fields roll over: month 13 is January of the next year, day 0 the last day of the month
// before, second 60 the next minute. Years are proleptic Gregorian. A read Year() beyond the range of int
// (only reachable through absurd field values) is clamped to it.
class Date {
 public:
  // Now, from the running program's clock; NilObjectException when there is no program or no clock.
  Date();
  Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  void SetYear(int year) { year_ = year; }
  void SetMonth(int month) { month_ = month; }
  void SetDay(int day) { day_ = day; }

  // 1 = Sunday to 7 = Saturday.
  int DayOfWeek() const;

  // Seconds since 1904-01-01 00:00 on the civil scale (every day has 86 400 seconds), whole seconds.
  double TotalSeconds() const;
  // The fraction is dropped (rounded down). NaN counts as 0; values beyond 2^53 in magnitude are clamped.
  void SetTotalSeconds(double seconds);

  // Month/day/two-digit year without leading zeros ("9/5/09"), in every locale.
  std::string ShortDate() const;
  // "YYYY-MM-DD" and "YYYY-MM-DD HH:MM:SS"; a year outside 0 to 9999 is written with all its digits.
  std::string SQLDate() const;
  std::string SQLDateTime() const;
  // Reads the fields at their fixed positions of "YYYY-MM-DD HH:MM:SS"; a field that is missing or not all
  // digits reads as 0, and the fields then roll over as usual. Never fails.
  void SetSQLDateTime(std::string_view text);

  // The same moment.
  friend bool operator==(const Date& a, const Date& b);

 private:
  struct Civil {
    std::int64_t year;
    int month, day, hour, minute, second;
    std::int64_t days;  // since 1970-01-01
  };
  Civil Normalised() const;

  int year_ = 1904, month_ = 1, day_ = 1, hour_ = 0, minute_ = 0, second_ = 0;
};

}  // namespace platform
