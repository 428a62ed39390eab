#include "mainwindow/layout/main_window.h"

namespace cyclora {

// Makes the controls of creation places 1 to 50; they arrive with the window's layout.
void main::_CreateControls0() {}

}  // namespace cyclora
