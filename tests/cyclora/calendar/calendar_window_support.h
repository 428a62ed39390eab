#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "mainwindow/calendar/dates/date_text.h"
#include "mainwindow/calendar/dates/mical.h"
#include "mainwindow/calendar/month_grid.h"
#include "mainwindow/layout/main_window.h"
#include "platform/core/color.h"
#include "platform/core/date.h"
#include "platform/testing/test_runtime.h"
#include "platform/testing/ui_driver.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/lists.h"
#include "platform/widgets/shapes.h"
#include "platform/widgets/static_text.h"
#include "platform/widgets/text_field.h"
#include "shell/pictures.h"
#include "shell/startup.h"
#include "windows/preferences.h"

namespace cyclora::testing {

using platform::testing::TestRuntime;
using platform::testing::UiDriver;

// Everything that one day cell shows.
struct CellLook {
  std::string text;
  std::uint32_t textColour;
  bool bold;
  bool enabled;
  std::uint32_t fill;
  double border;
  std::uint32_t band;
  std::uint32_t bandBorder;
  double bandBorderWidth;
  const platform::Picture* picture;
  bool operator==(const CellLook&) const = default;
};

// A failed comparison shows each cell in a line's worth: its day, colours and whether it has a picture.
inline void PrintTo(const CellLook& look, std::ostream* os) {
  *os << '"' << look.text << "\" text " << std::hex << look.textColour << (look.bold ? " bold" : "")
      << (look.enabled ? "" : " disabled") << " fill " << look.fill << " border " << std::dec << look.border
      << " band " << std::hex << look.band << "/" << look.bandBorder << std::dec << " width "
      << look.bandBorderWidth << (look.picture != nullptr ? " picture" : "");
}

// The program started as the desktop starts it (the clock stands at 5 September 2009, noon), with a
// picture of its own colour for each picture the month grid shows.
class CalendarWindow : public ::testing::Test {
 protected:
  CalendarWindow() : CalendarWindow(platform::testing::FakeServices{}) {}
  explicit CalendarWindow(platform::testing::FakeServices fakes) : run_(std::move(fakes)) {
    const struct {
      const char* file;
      QRgb colour;
    } files[] = {{"heart.png", 0xFFFF0000},   {"forbid.png", 0xFF000000},  {"male.png", 0xFF0000FF},
                 {"female.png", 0xFFFF00FF},  {"hoy.png", 0xFF00FF00},     {"hoyn.png", 0xFF008000},
                 {"mesant.png", 0xFF808000},  {"mesantn.png", 0xFF404000}, {"mesprox.png", 0xFF008080},
                 {"mesproxn.png", 0xFF004040}};
    for (const auto& f : files) {
      QImage image(14, 14, QImage::Format_ARGB32);
      image.fill(f.colour);
      run_.Folders().PutPicture(f.file, image);
    }
    run_.Start(Startup);
  }

  MainWindow& Window() { return MainWindow::main_(); }
  UiDriver& Ui() { return ui_; }
  platform::testing::FakeClock& Clock() { return run_.Clock(); }
  platform::testing::RecordingMessagePresenter& Messages() { return run_.Messages(); }

  template <class T>
  T& Get(const std::string& name) {
    return Window().Get<T>(name);
  }
  template <class T>
  T& Get(const std::string& name, int index) {
    return Window().Get<T>(name, index);
  }
  std::string Text(const std::string& field) { return Get<platform::TextField>(field).Text(); }

  // The selected date and the date field, as a pick in the mini calendar leaves them.
  void Select(const platform::Date& lastMenstruation) {
    mical::micaldatesel() = lastMenstruation;
    Get<platform::TextField>("fechamens1").SetText(lastMenstruation.ShortDate());
  }
  // Calculate, pressed from code as a pick in the mini calendar presses it.
  void CalculateFrom(const platform::Date& lastMenstruation) {
    Select(lastMenstruation);
    Get<platform::PushButton>("calcular").Push();
  }
  void ChooseGoal(const char* button) { Get<platform::RadioButton>(button).SetValue(true); }
  void ClickNext() { ui_.Click(Get<platform::Canvas>("mesproximo")); }
  void ClickPrevious() { ui_.Click(Get<platform::Canvas>("mesanterior")); }
  void ClickToday() { ui_.Click(Get<platform::Canvas>("StaticText51")); }
  // Rows of the preferences window's lists, chosen as the user reaches them: past the start-up panels,
  // through the Preferences button, then Ok.
  void ChoosePreferences(const std::vector<std::pair<const char*, int>>& rows) {
    for (const char* panelButton : {"PushButton5", "PushButton6"}) {
      if (Get<platform::PushButton>(panelButton).IsShown()) ui_.Click(Get<platform::PushButton>(panelButton));
    }
    ui_.Click(Get<platform::PushButton>("PushButton3"));
    preferences& prefs = preferences::preferences_();
    for (const auto& [list, row] : rows) ui_.ChooseRow(prefs.Get<platform::PopupMenu>(list), row);
    ui_.Click(prefs.Get<platform::PushButton>("PushButton1"));
  }

  platform::Color Fill(const std::string& name, int index) {
    return Get<platform::Shape>(name, index).FillColor();
  }

  CellLook Look(int cell) {
    const auto& number = Get<platform::StaticText>("std", cell);
    const auto& background = Get<platform::Rectangle>("bg", cell);
    const auto& band = Get<platform::RoundRectangle>("recfondofecha", cell);
    return {number.Text(),
            number.TextColor().Rgb(),
            number.Bold(),
            number.Enabled(),
            background.FillColor().Rgb(),
            background.BorderWidth(),
            band.FillColor().Rgb(),
            band.BorderColor().Rgb(),
            band.BorderWidth(),
            Get<platform::Canvas>("Cansex", cell).Backdrop().get()};
  }
  std::vector<CellLook> Grid() {
    std::vector<CellLook> grid;
    for (int i = 0; i < 42; ++i) grid.push_back(Look(i));
    return grid;
  }

  // One letter per day of the shown month, in day order: 'm', 'f', 'o' for a cell painted in that day
  // type's colour on background, band and band border, '.' for the regular look, '?' for anything else.
  // Today's band carries today's style and is not compared.
  std::string DayTypes() {
    std::string types;
    for (int i = 0; i < 42; ++i) {
      const CellLook look = Look(i);
      if (look.text.empty()) continue;
      types += TypeLetter(look);
    }
    return types;
  }
  // One letter per day: 'h' heart3, 'x' forbid1, 'M' male1, 'F' female1, '.' none, '?' another.
  std::string Pictures() {
    std::string letters;
    for (int i = 0; i < 42; ++i) {
      const CellLook look = Look(i);
      if (look.text.empty()) continue;
      letters += PictureLetter(look.picture);
    }
    return letters;
  }
  // The cells that carry today's style.
  std::vector<int> TodayCells() {
    const platform::Color band = Get<platform::RoundRectangle>("rectangle2").FillColor();
    const platform::Color number = Get<platform::Rectangle>("Rectangle4").FillColor();
    std::vector<int> cells;
    for (int i = 0; i < 42; ++i) {
      const CellLook look = Look(i);
      if (look.bold || look.band == band.Rgb() || look.textColour == number.Rgb()) cells.push_back(i);
    }
    return cells;
  }
  std::vector<std::vector<std::string>> TableRows() {
    const auto& table = Get<platform::ListBox>("ListBox1");
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < table.ListCount(); ++r) {
      rows.emplace_back();
      for (int c = 0; c < 5; ++c) rows.back().push_back(table.Cell(r, c));
    }
    return rows;
  }

 private:
  char TypeLetter(const CellLook& look) {
    if (look.border != 0) return '?';
    const struct {
      int oval;
      char letter;
    } types[] = {{1, 'm'}, {6, 'f'}, {2, 'o'}};
    const bool today = look.bold;
    for (const auto& t : types) {
      const std::uint32_t colour = Fill("ovalo", t.oval).Rgb();
      if (look.fill != colour) continue;
      return today || (look.band == colour && look.bandBorder == colour) ? t.letter : '?';
    }
    const std::uint32_t band = Fill("ovalo", 8).Rgb();
    if (look.fill != Fill("ovalo", 0).Rgb()) return '?';
    return today || (look.band == band && look.bandBorder == band) ? '.' : '?';
  }
  static char PictureLetter(const platform::Picture* picture) {
    if (picture == nullptr) return '.';
    if (picture == pictures::heart3().get()) return 'h';
    if (picture == pictures::forbid1().get()) return 'x';
    if (picture == pictures::male1().get()) return 'M';
    if (picture == pictures::female1().get()) return 'F';
    return '?';
  }

  TestRuntime run_;
  UiDriver ui_;
};

}  // namespace cyclora::testing
