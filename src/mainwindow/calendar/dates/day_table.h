#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The day table of one menstrual cycle, as the main window keeps it in its hidden five-column list.
namespace cyclora::calendar {

// The longest cycle that is calculated. The table never holds more cycle days, so a stray "99999999"
// cannot exhaust memory; the arrows and lists only reach far shorter cycles.
inline constexpr int kMaxCycleDays = 1000;

// Columns of a row: the day type, then the codes of the four goals.
enum DayTableColumn : int {
  kDayTypeColumn = 0,     // "m" menses, "f" fertile, "o" ovulation, " " any other day
  kAvoidPregnancyColumn,  // "x"
  kConceiveGirlColumn,    // "g", "x"
  kConceiveBoyColumn,     // "b", "x"
  kConceiveChildColumn,   // "s"
  kDayTableColumnCount
};

// Five short texts; a goal cell without a code is empty.
using DayRow = std::array<std::string, kDayTableColumnCount>;

// The five lengths in days, as read from their texts. A length that is not finite counts as 0.
struct CycleLengths {
  double cycle = 0;          // CL
  double luteal = 0;         // LP
  double menses = 0;         // ML
  double fertileBefore = 0;  // FB
  double fertileAfter = 0;   // FA
};

// A typed length: the decimal number the text begins with (blanks skipped, sign, digits, fraction,
// exponent), 0 when it begins with none. Unlike Val, "&h1C" is no number: a length is never hexadecimal.
double LengthValue(std::string_view text);

// OV = CL - LP + 2: the ovulation day is cycle day OV - 1.
double OvulationIndex(double cycle, double luteal);

// The whole part of CL when CL is at least 1, else 0, at most kMaxCycleDays.
int CycleDays(double cycle);

// Whether the cycle and luteal lengths put the ovulation day inside the cycle: the cycle a whole number
// of days from 1 to kMaxCycleDays, the luteal phase a whole number of days, at least 1 and shorter than
// the cycle. Only such lengths give a plan; the calculation and everything that starts one ask this.
bool GivesOvulationDay(double cycle, double luteal);

// The table that lengths without an ovulation day leave: the opening and the closing row, no cycle day and
// no code, so that a painting lays nothing over the month.
std::vector<DayRow> NoPlanTable();

// Row 0 opens the table, rows 1 to N are cycle days 1 to N (N = CycleDays), row N + 1 closes it. Goal codes
// fall on rows 0 to N, and none at all when CL is below 0. `ovulationIndex` is OV as the window read it
// back from its text; all rules compare doubles, so fractional lengths follow the same inequalities.
std::vector<DayRow> BuildDayTable(const CycleLengths& lengths, double ovulationIndex);

}  // namespace cyclora::calendar
