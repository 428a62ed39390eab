#include "shell/secondary_windows.h"

#include "windows/aqua_about_box.h"

namespace cyclora {

void ShowAboutBox() {
  AquaAboutBox::AquaAboutBox_().Show();
}

// The help window is not in the program yet.
void ShowHelpWindow() {}

}  // namespace cyclora
