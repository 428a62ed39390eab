// The handlers that the design wires to the controls' events.

#include "mainwindow/layout/main_window.h"
#include "mainwindow/layout/rounded_edit_field.h"

namespace cyclora {

// Input panel.

bool main::Canvas3_MouseDown(platform::Canvas&, int, int) {
  return false;
}

void main::UpDownArrows2_Up(platform::UpDownArrows&) {}

void main::UpDownArrows2_Down(platform::UpDownArrows&) {}

void main::UpDownArrows3_Up(platform::UpDownArrows&) {}

void main::UpDownArrows3_Down(platform::UpDownArrows&) {}

// rcanvas pairs durciclo first; rcanvas1, opened after it, decides where durciclo lies.
void main::rcanvas_Open(RoundedEditFieldCanvas& me) {
  me.SetEditField(Get<RoundedEditFieldField>("durciclo"));
}

bool main::fechamens1_MouseDown(platform::TextField&, int, int) {
  return false;
}

void main::rcanvas1_Open(RoundedEditFieldCanvas& me) {
  me.SetEditField(Get<RoundedEditFieldField>("durciclo"));
}

// Every key reaches the field; it only learns its frame.
bool main::durciclo_KeyDown(RoundedEditFieldField& me, const std::string&) {
  me.SetCanvas(Get<RoundedEditFieldCanvas>("rcanvas1"));
  return false;
}

void main::rcanvas2_Open(RoundedEditFieldCanvas& me) {
  me.SetEditField(Get<RoundedEditFieldField>("luteo"));
}

bool main::luteo_KeyDown(RoundedEditFieldField& me, const std::string&) {
  me.SetCanvas(Get<RoundedEditFieldCanvas>("rcanvas2"));
  return false;
}

// Button row.

void main::calcular_Action(platform::PushButton&) {}

void main::PushButton2_Action(platform::PushButton&) {}

void main::PushButton3_Action(platform::PushButton&) {}

void main::PushButton4_Action(platform::PushButton&) {}

// Month grid and its navigation.

// A click on a day number changes nothing and is not claimed.
bool main::std_MouseDown(std_&, int, int) {
  return false;
}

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

// Quick-start and disclaimer panels.

void main::PushButton6_Action(platform::PushButton&) {}

void main::CheckBox1_Action(platform::CheckBox&) {}

void main::PushButton5_Action(platform::PushButton&) {}

// Mini calendar.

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
