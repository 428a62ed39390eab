/*
 * Shows the two secondary windows; the main controls are switched off before the help window
 * becomes visible.
 */
#include "shell/secondary_windows.h"

#include "mainwindow/main_controls_switch.h"
#include "windows/aqua_about_box.h"
#include "windows/ayuda.h"

namespace cyclora {

void ShowAboutBox() {
  AquaAboutBox::AquaAboutBox_().Show();
}

void ShowHelpWindow() {
  Module1::botonesmain(false);
  ayuda::ayuda_().SetVisible(true);
}

}  // namespace cyclora
