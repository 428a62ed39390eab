// The Help, Preferences and About buttons. Each window gives the main controls back when it is left;
// the help and preferences windows also give back the first menu bar.

#include "mainwindow/layout/main_window.h"
#include "mainwindow/main_controls_switch.h"
#include "shell/menu_bars.h"
#include "windows/aqua_about_box.h"
#include "windows/ayuda.h"
#include "windows/preferences.h"

namespace cyclora {

void MainWindow::PushButton2_Action(platform::PushButton&) {
  Module1::botonesmain(false);
  SetMenuBar(&MenuBar2_());
  ayuda::ayuda_().SetVisible(true);
}

void MainWindow::PushButton3_Action(platform::PushButton&) {
  Module1::botonesmain(false);
  SetMenuBar(&MenuBar2_());
  preferences::preferences_().ShowWithin(*this, 0);
}

void MainWindow::PushButton4_Action(platform::PushButton&) {
  Module1::botonesmain(false);
  AquaAboutBox::AquaAboutBox_().Show();
}

}  // namespace cyclora
