// The input panel: the length arrows and the ways into the mini calendar.

#include "mainwindow/layout/main_window.h"

namespace cyclora {

bool main::Canvas3_MouseDown(platform::Canvas&, int, int) {
  return false;
}

void main::UpDownArrows2_Up(platform::UpDownArrows&) {}

void main::UpDownArrows2_Down(platform::UpDownArrows&) {}

void main::UpDownArrows3_Up(platform::UpDownArrows&) {}

void main::UpDownArrows3_Down(platform::UpDownArrows&) {}

bool main::fechamens1_MouseDown(platform::TextField&, int, int) {
  return false;
}

}  // namespace cyclora
