#include "mainwindow/layout/main_window.h"

namespace cyclora {

// Makes the controls of creation places 251 to 282; they arrive with the window's layout.
void main::_CreateControls5() {}

}  // namespace cyclora
