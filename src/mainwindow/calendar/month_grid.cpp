/*
 * Redraws the 42-cell month grid from a DateText and leaves the shown month, year and month length
 * in hidden fields. The calend function clears the cells first, then writes the day numbers, then
 * marks today, because clearing would wipe out the other two. Cycle colours are not laid on here:
 * a caller such as Page runs coloron after the rebuild.
 */
#include "mainwindow/calendar/month_grid.h"

#include "mainwindow/calendar/dates/date_text.h"
#include "mainwindow/layout/main_window.h"
#include "platform/core/date.h"
#include "platform/core/text.h"
#include "platform/widgets/group_box.h"

namespace cyclora {
namespace {

// Six weeks of seven days: 31 days starting on a Saturday end in cell 31 + 7 - 2 = 36, so every
// month fits.
constexpr int kCells = 42;
// The colour that marks a day number outside the shown month; &h000000 is a day of it.
constexpr platform::Color kNoDayColour = platform::Color::FromRgb(0x000001);
constexpr platform::Color kDayColour = platform::Color::FromRgb(0x000000);

}  // namespace

namespace calendar {

void ResetDayCell(const MainWindow& window, int cell, platform::Color regular, platform::Color regularBand) {
  auto& background = window.Get<platform::Rectangle>("bg", cell);
  background.SetFillColor(regular);
  background.SetBorderWidth(0);
  auto& band = window.Get<platform::RoundRectangle>("recfondofecha", cell);
  band.SetFillColor(regularBand);
  // With border and fill in one colour, a border width left over from today's style does not show.
  band.SetBorderColor(regularBand);
  window.Get<platform::Canvas>("Cansex", cell).SetBackdrop(nullptr);
}

void GiveTodayStyle(const MainWindow& window, int cell) {
  const auto& swatch = window.Get<platform::RoundRectangle>("rectangle2");
  auto& band = window.Get<platform::RoundRectangle>("recfondofecha", cell);
  band.SetFillColor(swatch.FillColor());
  band.SetBorderWidth(swatch.BorderWidth());
  band.SetBorderColor(swatch.BorderColor());
  auto& number = window.Get<platform::StaticText>("std", cell);
  number.SetBold(true);
  number.SetTextColor(window.Get<platform::Rectangle>("Rectangle4").FillColor());
}

}  // namespace calendar

namespace Module1 {

void calend(std::string_view s) {
  // One reading of the clock serves the year, month and day compared below, so midnight cannot
  // fall between them.
  const platform::Date now;
  const MainWindow& window = MainWindow::main_();
  const platform::Date shown = Str2date(s);
  auto& monthField = window.Get<platform::TextField>("mes");
  auto& yearField = window.Get<platform::TextField>("ano");
  monthField.SetText(platform::Str(shown.Month()));
  yearField.SetText(platform::Str(shown.Year()));
  window.Get<platform::GroupBox>("boxcal").SetCaption(mes(s) + " " + year(s));
  const int first = primero(s);

  const platform::Color regular = window.Get<platform::Oval>("ovalo", 0).FillColor();
  const platform::Color regularBand = window.Get<platform::Oval>("ovalo", 8).FillColor();
  for (int i = 0; i < kCells; ++i) {
    auto& number = window.Get<platform::StaticText>("std", i);
    number.SetText("");
    number.SetEnabled(true);
    number.SetTextColor(kNoDayColour);
    number.SetBold(false);
    calendar::ResetDayCell(window, i, regular, regularBand);
  }

  // Besides returning the count, durames refreshes EditField13, which keeps that field in step
  // with the grid.
  const int days = durames(s);
  for (int n = 1; n <= days; ++n) {
    auto& number = window.Get<platform::StaticText>("std", calendar::CellOfDay(first, n));
    number.SetText(platform::Str(n));
    number.SetTextColor(kDayColour);
  }

  if (platform::Val(yearField.Text()) == now.Year() && platform::Val(monthField.Text()) == now.Month()) {
    // In a month that starts on a Tuesday (first = 3), the 5th lies in cell 5 + 3 - 2 = 6.
    calendar::GiveTodayStyle(window, calendar::CellOfDay(first, now.Day()));
  }
}

int durames(std::string_view s) {
  const int days = calendar::DaysInMonth(s);
  MainWindow::main_().Get<platform::TextField>("EditField13").SetText(platform::Str(days));
  return days;
}

}  // namespace Module1
}  // namespace cyclora
