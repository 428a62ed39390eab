// The day table, the month painting, Calculate and the month navigation of the main window.

#include "mainwindow/layout/main_window.h"

namespace cyclora {

void main::ciclo() {}

void main::coloron() {}

void main::calcular_Action(platform::PushButton&) {}

void main::mesanterior_MouseEnter(platform::Canvas&) {}

void main::mesanterior_MouseExit(platform::Canvas&) {}

bool main::mesanterior_MouseDown(platform::Canvas&, int, int) {
  return false;
}

void main::mesproximo_MouseEnter(platform::Canvas&) {}

void main::mesproximo_MouseExit(platform::Canvas&) {}

bool main::mesproximo_MouseDown(platform::Canvas&, int, int) {
  return false;
}

void main::StaticText51_MouseEnter(platform::Canvas&) {}

void main::StaticText51_MouseExit(platform::Canvas&) {}

bool main::StaticText51_MouseDown(platform::Canvas&, int, int) {
  return false;
}

}  // namespace cyclora
