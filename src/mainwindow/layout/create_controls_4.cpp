#include "mainwindow/layout/main_window.h"

namespace cyclora {

// Makes the controls of creation places 201 to 250; they arrive with the window's layout.
void main::_CreateControls4() {}

}  // namespace cyclora
