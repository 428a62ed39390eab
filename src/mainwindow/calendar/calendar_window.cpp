// The day table, the month painting and Calculate of the main window.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mainwindow/calendar/dates/date_text.h"
#include "mainwindow/calendar/dates/day_table.h"
#include "mainwindow/calendar/dates/mical.h"
#include "mainwindow/calendar/dates/month_paint.h"
#include "mainwindow/calendar/month_grid.h"
#include "mainwindow/layout/main_window.h"
#include "platform/core/date.h"
#include "platform/core/dialogs.h"
#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/widgets/lists.h"
#include "shell/pictures.h"
#include "shell/texts/textos.h"
#include "windows/preferences.h"

namespace cyclora {
namespace {

// Six weeks of seven days; the cell controls are indexed 0 to 41.
constexpr int kCells = 42;

double Number(const MainWindow& window, const char* field) {
  return platform::Val(window.Get<platform::TextField>(field).Text());
}

double Length(const MainWindow& window, const char* field) {
  return calendar::LengthValue(window.Get<platform::TextField>(field).Text());
}

// A hidden field's number as a date field; only the grid writes these, but a stray text must not overflow.
int WholeNumber(std::string_view text) {
  // Converting a double outside int's range is undefined, so the value is clamped first, and
  // infinity and NaN become 0 before that. "2009" gives 2009, 3e12 gives 1000000000, and a
  // fraction is cut off towards zero.
  const double value = platform::Val(text);
  if (!std::isfinite(value)) return 0;
  return static_cast<int>(std::clamp(value, -1e9, 1e9));
}

double SelectedLength(const preferences& prefs, const char* list) {
  return calendar::LengthValue(prefs.Get<platform::PopupMenu>(list).Text());
}

calendar::CalendarPalette PaletteOf(const MainWindow& window) {
  auto fill = [&window](int member) { return window.Get<platform::Oval>("ovalo", member).FillColor(); };
  return {.regular = fill(0),
          .menses = fill(1),
          .ovulation = fill(2),
          .fertile = fill(6),
          .regularBand = fill(8)};
}

calendar::Goal GoalOf(const MainWindow& window) {
  auto on = [&window](const char* button) { return window.Get<platform::RadioButton>(button).Value(); };
  return calendar::SelectedGoal(on("rbconcebir"), on("rbevitar"), on("rbnino"), on("rbnina"));
}

// Turns the name chosen by GoalPicture into the picture itself. A name not listed here gives null,
// so a new name there needs a line here.
platform::PicturePtr PictureNamed(std::string_view name) {
  if (name == "heart3") return pictures::heart3();
  if (name == "forbid1") return pictures::forbid1();
  if (name == "male1") return pictures::male1();
  if (name == "female1") return pictures::female1();
  return nullptr;
}

calendar::DayRow RowOf(const platform::ListBox& table, int row) {
  calendar::DayRow codes;
  for (int column = 0; column < calendar::kDayTableColumnCount; ++column)
    codes[column] = table.Cell(row, column);
  return codes;
}

// Lays the day table over the shown month: every cell first gets the regular look, then each day from
// the date of last menstruation on takes its cycle day's colour and the goal's picture. The cycle is the
// one the table was calculated for, whatever the cycle field says since.
void PaintCycle(const MainWindow& window, const platform::ListBox& table) {
  const std::string base = window.Get<platform::TextField>("bs").Text();
  const int year = WholeNumber(window.Get<platform::TextField>("ano").Text());
  const int month = WholeNumber(window.Get<platform::TextField>("mes").Text());
  const calendar::CalendarPalette palette = PaletteOf(window);
  const platform::Color todayColour = window.Get<platform::Rectangle>("Rectangle4").FillColor();
  const calendar::Goal goal = GoalOf(window);
  for (int i = 0; i < kCells; ++i) {
    calendar::ResetDayCell(window, i, palette.regular, palette.regularBand);
    const auto& number = window.Get<platform::StaticText>("std", i);
    const platform::Color mark = number.TextColor();
    if (mark != platform::Color::FromRgb(0x000000) && mark != todayColour) continue;
    const int day = WholeNumber(number.Text());
    const std::optional<int> row = calendar::CycleRowOfDay(base, year, month, day, table.ListCount());
    if (!row) continue;
    const calendar::DayRow codes = RowOf(table, *row);
    if (const auto colour = calendar::DayTypeColour(codes[calendar::kDayTypeColumn], palette)) {
      window.Get<platform::Rectangle>("bg", i).SetFillColor(*colour);
      auto& band = window.Get<platform::RoundRectangle>("recfondofecha", i);
      band.SetFillColor(*colour);
      band.SetBorderColor(*colour);
    }
    if (const auto picture = calendar::GoalPicture(goal, codes)) {
      window.Get<platform::Canvas>("Cansex", i).SetBackdrop(PictureNamed(*picture));
    }
  }
}

std::string NoOvulationDayText() {
  return platform::ReplaceAll(Textos::kNoOvulationDay(), "%1", platform::Str(calendar::kMaxCycleDays));
}

}  // namespace

bool MainWindow::ciclo() {
  auto& ov = Get<platform::TextField>("ov");
  const double cycle = Length(*this, "durciclo");
  const double luteal = Length(*this, "luteo");
  ov.SetText(platform::Str(calendar::OvulationIndex(cycle, luteal)));
  const double ovulationIndex = calendar::LengthValue(ov.Text());

  const preferences& prefs = preferences::preferences_();
  const calendar::CycleLengths lengths{.cycle = cycle,
                                       .luteal = luteal,
                                       .menses = SelectedLength(prefs, "durmens"),
                                       .fertileBefore = SelectedLength(prefs, "fertpre"),
                                       .fertileAfter = SelectedLength(prefs, "fertpost")};

  auto& table = Get<platform::ListBox>("ListBox1");
  table.DeleteAllRows();
  const bool plan = calendar::GivesOvulationDay(cycle, luteal);
  const std::vector<calendar::DayRow> rows =
      plan ? calendar::BuildDayTable(lengths, ovulationIndex) : calendar::NoPlanTable();
  for (const calendar::DayRow& codes : rows) table.AddRow(codes[calendar::kDayTypeColumn]);
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    for (int column = calendar::kDayTypeColumn + 1; column < calendar::kDayTableColumnCount; ++column) {
      if (!rows[row][column].empty()) table.SetCell(row, column, rows[row][column]);
    }
  }
  return plan;
}

void MainWindow::coloron() {
  const auto& table = Get<platform::ListBox>("ListBox1");
  // Before the first calculation nothing is painted, and the goal is not read.
  if (table.ListCount() > 0) PaintCycle(*this, table);

  const platform::Date today;
  if (Number(*this, "ano") == today.Year() && Number(*this, "mes") == today.Month()) {
    calendar::GiveTodayStyle(*this, calendar::CellOfDay(Module1::primero(Module1::hoy()), today.Day()));
  }
}

void MainWindow::calcular_Action(platform::PushButton&) {
  TakeTypedDate();
  const std::optional<platform::Date>& lastMenstruation = mical::micaldatesel();
  if (!lastMenstruation) throw platform::NilObjectException("No date of last menstruation is selected.");
  // The base is the day before; it keeps the selected date's time of day.
  Get<platform::TextField>("bs").SetText(platform::Str(lastMenstruation->TotalSeconds() - 86400));
  const bool plan = ciclo();
  coloron();
  // After the painting, so that the month behind the box already shows no plan.
  if (!plan) platform::MsgBox(NoOvulationDayText());
}

}  // namespace cyclora
