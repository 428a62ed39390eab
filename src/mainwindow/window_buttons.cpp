// The Help, Preferences and About buttons.

#include "mainwindow/layout/main_window.h"

namespace cyclora {

void main::PushButton2_Action(platform::PushButton&) {}

void main::PushButton3_Action(platform::PushButton&) {}

void main::PushButton4_Action(platform::PushButton&) {}

}  // namespace cyclora
