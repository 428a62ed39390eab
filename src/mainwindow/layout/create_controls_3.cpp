#include "mainwindow/layout/main_window.h"

namespace cyclora {

// Makes the controls of creation places 151 to 200; they arrive with the window's layout.
void main::_CreateControls3() {}

}  // namespace cyclora
