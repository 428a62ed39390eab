// The month grid's previous, today and next controls.

#include <string>
#include <utility>

#include "mainwindow/calendar/dates/date_text.h"
#include "mainwindow/calendar/month_grid.h"
#include "mainwindow/layout/main_window.h"
#include "platform/core/date.h"
#include "platform/core/text.h"
#include "shell/pictures.h"

namespace cyclora {
namespace {

void Enter(platform::Canvas& control, platform::PicturePtr hover) {
  control.SetMouseCursor(platform::MouseCursor::FingerPointer);
  control.SetBackdrop(std::move(hover));
}

void Leave(platform::Canvas& control, platform::PicturePtr normal) {
  control.SetBackdrop(std::move(normal));
  control.SetMouseCursor(platform::MouseCursor::ArrowNorthwestSoutheast);
}

// Rebuilds the grid one month before or after the shown one and repaints it from the current table.
void Page(MainWindow& window, int step) {
  const std::string firstOfShown = window.Get<platform::TextField>("mes").Text() + "/01/" +
                                   platform::Right(window.Get<platform::TextField>("ano").Text(), 2);
  platform::Date first = Module1::Str2date(firstOfShown);
  first.SetMonth(first.Month() + step);  // rolls over into the year before or after
  Module1::calend(platform::Str(first.Month()) + "/" + platform::Str(first.Day()) + "/" +
                  platform::Str(first.Year()));
  window.coloron();
}

}  // namespace

void MainWindow::mesanterior_MouseEnter(platform::Canvas& me) {
  Enter(me, pictures::mesantn());
}

void MainWindow::mesanterior_MouseExit(platform::Canvas& me) {
  Leave(me, pictures::mesant());
}

bool MainWindow::mesanterior_MouseDown(platform::Canvas&, int, int) {
  Page(*this, -1);
  return false;
}

void MainWindow::mesproximo_MouseEnter(platform::Canvas& me) {
  Enter(me, pictures::mesproxn());
}

void MainWindow::mesproximo_MouseExit(platform::Canvas& me) {
  Leave(me, pictures::mesprox());
}

bool MainWindow::mesproximo_MouseDown(platform::Canvas&, int, int) {
  Page(*this, +1);
  return false;
}

void MainWindow::StaticText51_MouseEnter(platform::Canvas& me) {
  Enter(me, pictures::hoyn());
}

void MainWindow::StaticText51_MouseExit(platform::Canvas& me) {
  Leave(me, pictures::hoy1());
}

// Calculate runs even while the main controls are disabled: a press from code is not the user's click.
bool MainWindow::StaticText51_MouseDown(platform::Canvas&, int, int) {
  Module1::calend(Module1::hoy());
  Get<platform::PushButton>("calcular").Push();
  return false;
}

}  // namespace cyclora
