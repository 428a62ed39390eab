#include "shell/secondary_windows.h"

#include "mainwindow/main_controls_switch.h"
#include "windows/ayuda.h"

namespace cyclora {

// The about box is not in the program yet.
void ShowAboutBox() {}

void ShowHelpWindow() {
  Module1::botonesmain(false);
  ayuda::ayuda_().SetVisible(true);
}

}  // namespace cyclora
