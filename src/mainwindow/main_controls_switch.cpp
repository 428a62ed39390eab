/*
 * Switches a fixed list of main window controls, finding each by its registered name.
 */
#include "mainwindow/main_controls_switch.h"

#include <array>

#include "mainwindow/layout/main_window.h"

namespace cyclora::Module1 {

void botonesmain(bool b) {
  // Raise the 13 when adding a name; with fewer names than that, the rest would be null pointers.
  static constexpr std::array<const char*, 13> kMainInputControls{
      "calcular", "PushButton2",   "PushButton3",   "PushButton4", "rbevitar", "rbconcebir", "rbnino",
      "rbnina",   "UpDownArrows2", "UpDownArrows3", "durciclo",    "luteo",    "fechamens1"};
  MainWindow* window = MainWindow::IfExists();
  if (window == nullptr) return;
  for (const char* name : kMainInputControls) window->Get<platform::Control>(name).SetEnabled(b);
}

}  // namespace cyclora::Module1
