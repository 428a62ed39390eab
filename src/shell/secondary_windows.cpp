#include "shell/secondary_windows.h"

namespace cyclora {

// The about box and the help window are not in the program yet.
void ShowAboutBox() {}

void ShowHelpWindow() {}

}  // namespace cyclora
