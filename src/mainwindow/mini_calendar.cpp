// The mini calendar that picks the date of last menstruation.

#include <initializer_list>
#include <optional>
#include <string>

#include "mainwindow/calendar/dates/date_text.h"
#include "mainwindow/calendar/dates/mical.h"
#include "mainwindow/layout/main_window.h"
#include "platform/core/color.h"
#include "platform/core/text.h"
#include "platform/widgets/group_box.h"
#include "shell/pictures.h"
#include "shell/texts/textos.h"

namespace cyclora {
namespace {

using namespace mical;

constexpr int kDayCells = 42;
// Beyond the window's right edge: where the date and length fields wait while the mini calendar is open.
constexpr int kOutOfSight = 730;
// Where the fields come back; the frames stood 5 pixels further left in the design.
constexpr int kBack = 528;

void MoveTo(platform::Control& control, int left, int top) {
  control.SetTop(top);
  control.SetLeft(left);
}

void Resize(platform::Control& control, int width, int height) {
  control.SetWidth(width);
  control.SetHeight(height);
}

// The controls that make room for the mini calendar over the input panel.
void MoveAside(const MainWindow& window, int left) {
  for (const char* name : {"rcanvas", "rcanvas1", "rcanvas2", "rbevitar"})
    window.Get<platform::Control>(name).SetLeft(left);
}

void SetGoalHelpTags(const MainWindow& window, bool shown) {
  window.Get<platform::Control>("rbconcebir").SetHelpTag(shown ? Textos::k909() : "");
  window.Get<platform::Control>("rbevitar").SetHelpTag(shown ? Textos::k908() : "");
  window.Get<platform::Control>("rbnina").SetHelpTag(shown ? Textos::k911() : "");
  window.Get<platform::Control>("rbnino").SetHelpTag(shown ? Textos::k910() : "");
}

void SetHeader(const MainWindow& window) {
  window.Get<platform::StaticText>("micalmes")
      .SetText(micalmonthnm(micalmonth()) + " " + platform::Str(micalyear()));
}

// The close box and a pick both end here.
void CloseMiniCalendar(MainWindow& window) {
  MoveAside(window, kBack);
  SetGoalHelpTags(window, true);
  window.Get<platform::Control>("Canvas3").SetVisible(true);
  window.Get<platform::Control>("frame1").SetVisible(false);
  window.Get<platform::Control>("fondomincal").SetVisible(false);
  window.micalvis = false;
}

void Hover(platform::Canvas& me, const platform::PicturePtr& picture) {
  me.SetMouseCursor(platform::MouseCursor::FingerPointer);
  me.SetBackdrop(picture);
}

void Unhover(platform::Canvas& me, const platform::PicturePtr& picture) {
  me.SetBackdrop(picture);
  me.SetMouseCursor(platform::MouseCursor::ArrowNorthwestSoutheast);
}

}  // namespace

void MainWindow::micalinit() {
  MoveTo(Get<platform::Control>("fondomincal"), 507, 38);
  auto& frame1 = Get<platform::Control>("frame1");
  MoveTo(frame1, micalleft, micaltop - micaltopframe);
  Resize(frame1, micalfw, micalfh + micaltopframe);
  auto& rect1 = Get<platform::Control>("rect1");
  MoveTo(rect1, frame1.Left() + 4, frame1.Top() + 18 + micaltopframe);
  Resize(rect1, micalw * 7 + 11, micalh * 7 + 11);
  auto& frame2 = Get<platform::Control>("frame2");
  Resize(frame2, micalw * 7 + 12, micalh * 7 + 12);
  MoveTo(frame2, rect1.Left(), rect1.Top());
  auto& micalmes = Get<platform::Control>("micalmes");
  micalmes.SetTop(frame1.Top() + micaltopframe);
  micalmes.SetLeft(static_cast<int>(rect1.Left() + frame1.Width() / 2.0 - micalmes.Width() / 2.0 - 5));
  auto& micalmesant = Get<platform::Control>("micalmesant");
  MoveTo(micalmesant, micalmes.Left() + 82, micalmes.Top() + 4);
  MoveTo(Get<platform::Control>("micalmesprox"), micalmesant.Left() + 15, micalmesant.Top());
  // The bar is placed whole before the close box inside it: moving the bar moves the box along.
  auto& micalbackday = Get<platform::Control>("micalbackday");
  micalbackday.SetTop(micalmes.Top() + 1);
  auto& micaltexto = Get<platform::Control>("micaltexto");
  micaltexto.SetWidth(rect1.Width());
  MoveTo(micaltexto, rect1.Left(), frame1.Top() + 8);
  micalbackday.SetWidth(rect1.Width());
  micalbackday.SetLeft(rect1.Left());
  MoveTo(Get<platform::Control>("micalclose"), micalmes.Left() - 36, micalmes.Top() + 3);
  for (int k = 0; k <= 6; ++k) {
    auto& initial = Get<platform::Control>("diasem", k);
    initial.SetWidth(micalw);
    MoveTo(initial, frame2.Left() + 6 + micalw * k, frame2.Top() + 2);
  }
  for (int r = 0; r <= 5; ++r) {
    for (int k = 0; k <= 6; ++k) {
      auto& cell = New<texto>();
      cell.Constructor();
      Resize(cell, micalw, micalh);
      MoveTo(cell, frame2.Left() + 6 + micalw * k, frame2.Top() + micalh + 5 + micalh * r);
      cell.SetVisible(false);
    }
  }
  const platform::Date now;
  micalhoy() = now;
  micaldatesel() = now;
  micaltodayyear() = now.Year();
  micaltodaymonth() = now.Month();
  micaltodayday() = now.Day();
  micalmonth() = now.Month();
  showmical();
}

void MainWindow::showmical() {
  for (int i = 1; i <= kDayCells; ++i) {
    auto& cell = Get<platform::StaticText>("texto", i);
    cell.SetVisible(false);
    cell.SetText(" ");
  }
  SetHeader(*this);
  const int firstWeekday = platform::Date(micalyear(), micalmonth(), 1).DayOfWeek();
  // Day 0 of the month after is this month's last day.
  const int days = platform::Date(micalyear(), micalmonth() + 1, 0).Day();
  for (int day = 1; day <= days; ++day) {
    auto& cell = Get<platform::StaticText>("texto", firstWeekday + day - 1);
    cell.SetText(platform::Str(day));
    cell.SetVisible(true);
  }
}

// It opens on the start-up month, or on the month of a date typed since the last pick. A second call
// while it is open only forgets that it is open; the controls stay as they are.
void MainWindow::muestramical() {
  if (micalvis) {
    micalvis = false;
    return;
  }
  Get<platform::Control>("frame1").SetVisible(true);
  Get<platform::Control>("fondomincal").SetVisible(true);
  micalmonth() = micaltypedmonth() != 0 ? micaltypedmonth() : micaltodaymonth();
  micalyear() = micaltypedmonth() != 0 ? micaltypedyear() : micaltodayyear();
  MoveAside(*this, kOutOfSight);
  SetGoalHelpTags(*this, false);
  Get<platform::Control>("Canvas3").SetVisible(false);
  micalvis = true;
  showmical();
}

// The field's text is only looked at when it is not the selected date's own: a pick beyond the years that
// a two-digit year names must stay what was picked. A typed date keeps the selected time of day, and the
// mini calendar turns to its month and opens there from then on.
void MainWindow::TakeTypedDate() {
  auto& field = Get<platform::TextField>("fechamens1");
  std::optional<platform::Date>& selected = micaldatesel();
  const std::string shown = selected ? selected->ShortDate() : "";
  if (field.Text() == shown) return;
  const std::optional<platform::Date> typed = calendar::TypedDate(field.Text());
  if (!typed) {
    field.SetText(shown);
    return;
  }
  if (selected && typed->Year() == selected->Year() && typed->Month() == selected->Month() &&
      typed->Day() == selected->Day()) {
    return;
  }
  selected = selected ? platform::Date(typed->Year(), typed->Month(), typed->Day(), selected->Hour(),
                                       selected->Minute(), selected->Second())
                      : *typed;
  micalmonth() = micaltypedmonth() = typed->Month();
  micalyear() = micaltypedyear() = typed->Year();
  showmical();
}

bool MainWindow::micalclose_MouseDown(platform::Canvas&, int, int) {
  CloseMiniCalendar(*this);
  return false;
}

void MainWindow::micalclose_MouseEnter(platform::Canvas& me) {
  Hover(me, pictures::close());
}

void MainWindow::micalclose_MouseExit(platform::Canvas& me) {
  Unhover(me, pictures::close());
}

// The picked day keeps the selected date's time of day. Year, month and day are set in one step: set one
// by one, the 31st would carry a 30-day month over into the next.
bool MainWindow::texto_MouseDown(texto& me, int, int) {
  platform::Date& selected = micaldatesel().value();
  selected = platform::Date(micalyear(), micalmonth(), static_cast<int>(platform::Val(me.Text())),
                            selected.Hour(), selected.Minute(), selected.Second());
  Get<platform::TextField>("fechamens1").SetText(selected.ShortDate());
  micaltypedmonth() = micaltypedyear() = 0;
  CloseMiniCalendar(*this);
  Get<platform::PushButton>("calcular").Push();
  return false;
}

void MainWindow::texto_MouseEnter(texto& me) {
  Get<platform::TextField>("micalpos").SetText(me.Text() + " - " + platform::Str(me.Index()));
  me.SetMouseCursor(platform::MouseCursor::FingerPointer);
  me.SetTextColor(platform::Color::FromRgb(0xECC708));
}

void MainWindow::texto_MouseExit(texto& me) {
  me.SetTextColor(platform::Color::FromRgb(0x000000));
  me.SetMouseCursor(platform::MouseCursor::ArrowNorthwestSoutheast);
}

void MainWindow::micalmesant_MouseEnter(platform::Canvas& me) {
  Hover(me, pictures::mesantpn());
}

void MainWindow::micalmesant_MouseExit(platform::Canvas& me) {
  Unhover(me, pictures::mesantp());
}

bool MainWindow::micalmesant_MouseDown(platform::Canvas&, int, int) {
  if (micalmonth() == 1) {
    micalmonth() = 12;
    --micalyear();
  } else {
    --micalmonth();
  }
  SetHeader(*this);
  showmical();
  return false;
}

void MainWindow::micalmesprox_MouseEnter(platform::Canvas& me) {
  Hover(me, pictures::mesproxpn());
}

void MainWindow::micalmesprox_MouseExit(platform::Canvas& me) {
  Unhover(me, pictures::mesproxp());
}

bool MainWindow::micalmesprox_MouseDown(platform::Canvas&, int, int) {
  if (micalmonth() == 12) {
    micalmonth() = 1;
    ++micalyear();
  } else {
    ++micalmonth();
  }
  SetHeader(*this);
  showmical();
  return false;
}

}  // namespace cyclora
