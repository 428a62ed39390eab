// The main window's opening (the stored settings into the controls) and closing (back into the settings).

#include "mainwindow/layout/main_window.h"
#include "platform/widgets/application.h"
#include "shell/way_out.h"

namespace cyclora {

void main::Event_Open() {}

void main::Event_Close() {
  SaveOnTheWayOut();
  platform::Quit();
}

}  // namespace cyclora
