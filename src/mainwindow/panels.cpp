// The disclaimer and quick-start panels.

#include "mainwindow/layout/main_window.h"

namespace cyclora {

void main::PushButton6_Action(platform::PushButton&) {}

void main::CheckBox1_Action(platform::CheckBox&) {}

void main::PushButton5_Action(platform::PushButton&) {}

}  // namespace cyclora
