#include "mainwindow/layout/main_window.h"

namespace cyclora {

// Makes the controls of creation places 51 to 100; they arrive with the window's layout.
void main::_CreateControls1() {}

}  // namespace cyclora
