// The mini calendar that picks the date of last menstruation.

#include "mainwindow/layout/main_window.h"

namespace cyclora {

void main::showmical() {}

void main::micalinit() {}

void main::muestramical() {}

bool main::micalclose_MouseDown(platform::Canvas&, int, int) {
  return false;
}

void main::micalclose_MouseEnter(platform::Canvas&) {}

void main::micalclose_MouseExit(platform::Canvas&) {}

bool main::texto_MouseDown(texto&, int, int) {
  return false;
}

void main::texto_MouseEnter(texto&) {}

void main::texto_MouseExit(texto&) {}

void main::micalmesant_MouseEnter(platform::Canvas&) {}

void main::micalmesant_MouseExit(platform::Canvas&) {}

bool main::micalmesant_MouseDown(platform::Canvas&, int, int) {
  return false;
}

void main::micalmesprox_MouseEnter(platform::Canvas&) {}

void main::micalmesprox_MouseExit(platform::Canvas&) {}

bool main::micalmesprox_MouseDown(platform::Canvas&, int, int) {
  return false;
}

}  // namespace cyclora
