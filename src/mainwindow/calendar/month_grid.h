#pragma once

#include <string_view>

#include "platform/core/color.h"

namespace cyclora {

class MainWindow;

namespace Module1 {

// Builds the main window's month grid for the month of the DateText: the shown month and year into the
// hidden fields "mes" and "ano", the caption of "boxcal", every cell back to its unpainted look, the day
// numbers from the weekday of the 1st on, and today's mark when the month is today's.
void calend(std::string_view s);

// The number of days of the month of the DateText, also written as text into the hidden field
// "EditField13".
int durames(std::string_view s);

}  // namespace Module1

namespace calendar {

// The look of a cell that shows no cycle: background `regular` without border, band and band border
// `regularBand`, no picture. The day number is left alone.
void ResetDayCell(const MainWindow& window, int cell, platform::Color regular, platform::Color regularBand);

// Today's style, from the legend's "Today" swatch and the hidden Rectangle4: the band takes the swatch's
// fill, border width and border colour; the day number turns bold in Rectangle4's fill.
void GiveTodayStyle(const MainWindow& window, int cell);

}  // namespace calendar
}  // namespace cyclora
