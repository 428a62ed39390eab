// The main window's opening (the stored settings into the controls) and closing (back into the settings).

#include <optional>
#include <string>
#include <tuple>

#include "mainwindow/calendar/dates/date_text.h"
#include "mainwindow/calendar/dates/mical.h"
#include "mainwindow/calendar/month_grid.h"
#include "mainwindow/layout/main_window.h"
#include "mainwindow/main_controls_switch.h"
#include "platform/core/color.h"
#include "platform/widgets/application.h"
#include "platform/widgets/lists.h"
#include "settings/bprefs.h"
#include "settings/stored_value.h"
#include "shell/way_out.h"
#include "windows/preferences.h"

namespace cyclora {
namespace {

void TakeText(const MainWindow& window, const char* key) {
  if (const std::optional<std::string> stored = StoredValue::Text(key))
    window.Get<platform::TextField>(key).SetText(*stored);
}

void TakeGoal(const MainWindow& window, const char* key) {
  if (const std::optional<bool> stored = StoredValue::Boolean(key))
    window.Get<platform::RadioButton>(key).SetValue(*stored);
}

// The preferences window is made at its first use here; its own Open runs before the value is set.
void TakeBox(const char* box, const char* key) {
  if (const std::optional<bool> stored = StoredValue::Boolean(key))
    preferences::preferences_().Get<platform::CheckBox>(box).SetValue(*stored);
}

// An index that the list does not have is ignored. A value of another kind is ignored too, and the list's
// own index takes its place: only the preferences window's Ok writes these keys, so the way out would
// otherwise keep the bad value.
void TakeListIndex(const char* key) {
  const std::optional<int> stored = StoredValue::Integer(key);
  if (!stored && !BPrefs::HasKey(key)) return;
  auto& list = preferences::preferences_().Get<platform::PopupMenu>(key);
  if (!stored) {
    StoredValue::ReplaceOtherKind(key, list.ListIndex());
  } else if (*stored >= 0 && *stored < list.ListCount()) {
    list.SetListIndex(*stored);
  }
}

void Place(const MainWindow& window, const char* name, int top, int left) {
  auto& control = window.Get<platform::Control>(name);
  control.SetTop(top);
  control.SetLeft(left);
}

void ShowDisclaimer(const MainWindow& window) {
  Module1::botonesmain(false);
  for (const auto& [name, top, left] : {std::tuple{"RoundRectangle4", 38, 148},
                                        {"CheckBox1", 157, 155},
                                        {"StaticText33", 45, 155},
                                        {"PushButton5", 154, 466}}) {
    Place(window, name, top, left);
    window.Get<platform::Control>(name).SetVisible(true);
  }
}

// The quick start waits in place, hidden, for Agree; its markers keep their design places.
void PlaceQuickStart(const MainWindow& window) {
  Place(window, "RoundRectangle5", 54, 188);
  Place(window, "StaticText37", 61, 199);
  Place(window, "PushButton6", 213, 410);
}

// The stored date of last menstruation, with the time of day of now, becomes the selected date; with
// none stored, or a text that names no real date (as an earlier version kept what was typed), the
// selected date stays the moment of opening. The field shows that day.
void ShowDateOfLastMenstruation(const MainWindow& window) {
  platform::Date shown;
  const std::optional<std::string> stored = StoredValue::Text("fechamens1");
  if (const std::optional<platform::Date> day = stored ? calendar::TypedDate(*stored) : std::nullopt) {
    shown =
        platform::Date(day->Year(), day->Month(), day->Day(), shown.Hour(), shown.Minute(), shown.Second());
    mical::micaldatesel() = shown;
  }
  window.Get<platform::TextField>("fechamens1").SetText(shown.ShortDate());
  auto& tempmenst = window.Get<platform::TextField>("tempmenst");
  tempmenst.SetText(shown.ShortDate());
  window.Get<platform::TextField>("EditField1").SetText(tempmenst.Text());
}

void StoreText(const MainWindow& window, const char* key) {
  BPrefs::SetValue(key, window.Get<platform::TextField>(key).Text());
}

void StoreGoal(const MainWindow& window, const char* key) {
  BPrefs::SetValue(key, window.Get<platform::RadioButton>(key).Value());
}

}  // namespace

void MainWindow::Event_Open() {
  TakeText(*this, "durciclo");
  TakeText(*this, "luteo");
  for (const char* goal : {"rbevitar", "rbconcebir", "rbnino", "rbnina"}) TakeGoal(*this, goal);
  const std::optional<bool> disclaimer = StoredValue::Boolean("disclaimer");
  if (disclaimer) Get<platform::CheckBox>("CheckBox1").SetValue(*disclaimer);
  TakeBox("CheckBox1", "disclaimer");
  TakeBox("CheckBox2", "helptip");
  TakeBox("CheckBox3", "ckupdt");
  for (const char* list : {"durmens", "fertpre", "fertpost"}) TakeListIndex(list);
  if (disclaimer.value_or(false)) ShowDisclaimer(*this);
  PlaceQuickStart(*this);
  mical::micaldatesel() = platform::Date();
  micalinit();
  ShowDateOfLastMenstruation(*this);
  for (int i = 0; i <= 41; ++i) {
    auto& cell = Get<platform::Rectangle>("bg", i);
    cell.SetFillColor(platform::Color::FromRgb(0xFFFFFF));
    cell.SetBorderWidth(0);
  }
  // Nothing is calculated yet: the current month shows with today marked.
  Module1::calend(Module1::hoy());
  coloron();
}

// Every key is written at every close, changed or not; the preferences window's keys reach the file
// because the whole table is written.
void MainWindow::Event_Close() {
  StoreText(*this, "durciclo");
  StoreText(*this, "luteo");
  for (const char* goal : {"rbevitar", "rbconcebir", "rbnino", "rbnina"}) StoreGoal(*this, goal);
  BPrefs::SetValue("disclaimer", Get<platform::CheckBox>("CheckBox1").Value());
  TakeTypedDate();
  StoreText(*this, "fechamens1");
  SaveOnTheWayOut();
  platform::Quit();
}

}  // namespace cyclora
