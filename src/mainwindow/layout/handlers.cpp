// The handlers that the design wires to the controls' events.

#include "mainwindow/layout/main_window.h"
#include "mainwindow/layout/rounded_edit_field.h"

namespace cyclora {

// Input panel.

// rcanvas pairs durciclo first; rcanvas1, opened after it, decides where durciclo lies.
void MainWindow::rcanvas_Open(RoundedEditFieldCanvas& me) {
  me.SetEditField(Get<RoundedEditFieldField>("durciclo"));
}

void MainWindow::rcanvas1_Open(RoundedEditFieldCanvas& me) {
  me.SetEditField(Get<RoundedEditFieldField>("durciclo"));
}

// Every key reaches the field; it only learns its frame.
bool MainWindow::durciclo_KeyDown(RoundedEditFieldField& me, const std::string&) {
  me.SetCanvas(Get<RoundedEditFieldCanvas>("rcanvas1"));
  return false;
}

void MainWindow::rcanvas2_Open(RoundedEditFieldCanvas& me) {
  me.SetEditField(Get<RoundedEditFieldField>("luteo"));
}

bool MainWindow::luteo_KeyDown(RoundedEditFieldField& me, const std::string&) {
  me.SetCanvas(Get<RoundedEditFieldCanvas>("rcanvas2"));
  return false;
}

// A click on a day number changes nothing and is not claimed.
bool MainWindow::std_MouseDown(std_&, int, int) {
  return false;
}

}  // namespace cyclora
