#include "mainwindow/calendar/dates/day_table.h"

#include <algorithm>
#include <cmath>

#include "platform/core/text.h"

namespace cyclora::calendar {
namespace {

double FiniteOrZero(double value) {
  return std::isfinite(value) ? value : 0;
}

bool Between(double low, double x, double high) {
  return low < x && x < high;
}

// The rules compare the day after cycle day d with OV exactly as written, so fractional lengths keep them.
const char* DayType(double d, const CycleLengths& l, double ov) {
  const double next = d + 1;
  // Menses first: a menses day inside the fertile window stays a menses day.
  if (d < l.menses + 1) return "m";
  if (Between(ov - l.fertileBefore - 1, next, ov)) return "f";
  if (next == ov) return "o";
  if (Between(ov, next, ov + l.fertileAfter + 1)) return "f";
  return " ";
}

// In order: a later rule overwrites an earlier one in the same cell.
void WriteGoalCodes(DayRow& row, double d, const CycleLengths& l, double ov) {
  const double next = d + 1;
  const double fb = l.fertileBefore, fa = l.fertileAfter;
  if (Between(ov - fb - 1, next, ov + fa + 1)) row[kConceiveChildColumn] = "s";
  if (Between(ov - fb - 3, next, ov + fa + 3)) row[kAvoidPregnancyColumn] = "x";
  if (Between(ov - fb - 1, next, ov - fb + 2)) row[kConceiveGirlColumn] = "g";
  if (Between(ov - fb + 1, next, ov + 3)) row[kConceiveGirlColumn] = "x";
  if (Between(ov - 1, next, ov + 2)) row[kConceiveBoyColumn] = "b";
  if (Between(l.menses + 1, next, ov) || next == ov + 2) row[kConceiveBoyColumn] = "x";
}

}  // namespace

// Val reads every decimal text the same way; only its "&h" form is taken away, and no decimal number
// begins with "&".
double LengthValue(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(' ');
  if (begin != std::string_view::npos && text[begin] == '&') return 0;
  return platform::Val(text);
}

double OvulationIndex(double cycle, double luteal) {
  return FiniteOrZero(cycle) - FiniteOrZero(luteal) + 2;
}

bool GivesOvulationDay(double cycle, double luteal) {
  auto whole = [](double days) { return std::isfinite(days) && days == std::floor(days); };
  return whole(cycle) && cycle >= 1 && cycle <= kMaxCycleDays && whole(luteal) && luteal >= 1 &&
         luteal < cycle;
}

std::vector<DayRow> NoPlanTable() {
  return {DayRow{" "}, DayRow{" "}};
}

int CycleDays(double cycle) {
  cycle = FiniteOrZero(cycle);
  if (!(cycle >= 1)) return 0;
  return static_cast<int>(std::min(std::floor(cycle), static_cast<double>(kMaxCycleDays)));
}

std::vector<DayRow> BuildDayTable(const CycleLengths& lengths, double ovulationIndex) {
  const CycleLengths l{FiniteOrZero(lengths.cycle), FiniteOrZero(lengths.luteal),
                       FiniteOrZero(lengths.menses), FiniteOrZero(lengths.fertileBefore),
                       FiniteOrZero(lengths.fertileAfter)};
  const int days = CycleDays(l.cycle);
  std::vector<DayRow> rows(static_cast<std::size_t>(days) + 2);
  rows.front()[kDayTypeColumn] = " ";
  for (int d = 1; d <= days; ++d) rows[d][kDayTypeColumn] = DayType(d, l, ovulationIndex);
  rows.back()[kDayTypeColumn] = " ";
  if (l.cycle >= 0) {
    for (int d = 0; d <= days; ++d) WriteGoalCodes(rows[d], d, l, ovulationIndex);
  }
  return rows;
}

}  // namespace cyclora::calendar
