// The input panel: the length arrows and the ways into the mini calendar.

#include "mainwindow/calendar/dates/day_table.h"
#include "mainwindow/layout/main_window.h"
#include "platform/core/text.h"

namespace cyclora {
namespace {

// A length field holds free text; its number is the decimal number its text begins with (0 for none). The
// arrows step it by one towards their bound and stop there; a value beyond the bound is only ever stepped
// back.
void StepDown(platform::TextField& field, double lowest) {
  const double value = calendar::LengthValue(field.Text());
  if (value > lowest) field.SetText(platform::Str(value - 1));
}

void StepUp(platform::TextField& field, double highest) {
  const double value = calendar::LengthValue(field.Text());
  if (value < highest) field.SetText(platform::Str(value + 1));
}

}  // namespace

bool MainWindow::Canvas3_MouseDown(platform::Canvas&, int, int) {
  muestramical();
  return false;
}

void MainWindow::UpDownArrows2_Up(platform::UpDownArrows&) {
  StepUp(Get<platform::TextField>("durciclo"), 40);
}

void MainWindow::UpDownArrows2_Down(platform::UpDownArrows&) {
  StepDown(Get<platform::TextField>("durciclo"), 15);
}

void MainWindow::UpDownArrows3_Up(platform::UpDownArrows&) {
  StepUp(Get<platform::TextField>("luteo"), 20);
}

void MainWindow::UpDownArrows3_Down(platform::UpDownArrows&) {
  StepDown(Get<platform::TextField>("luteo"), 8);
}

// The click goes on to the field, which takes the focus and the caret as usual.
bool MainWindow::fechamens1_MouseDown(platform::TextField&, int, int) {
  muestramical();
  return false;
}

void MainWindow::fechamens1_LostFocus(platform::TextField&) {
  TakeTypedDate();
}

}  // namespace cyclora
