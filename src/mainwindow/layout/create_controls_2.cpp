#include "mainwindow/layout/main_window.h"

namespace cyclora {

// Makes the controls of creation places 101 to 150; they arrive with the window's layout.
void main::_CreateControls2() {}

}  // namespace cyclora
