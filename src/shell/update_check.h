#pragma once

#include <memory>

#include "platform/core/updater.h"

namespace cyclora {

// The updater of the program: the framework's notice that it is about to relaunch the application closes
// the main window, whose Close event stores the settings, writes the file and quits.
class MySUUpdater : public platform::Updater {
 public:
  void WillRelaunchApplication() override;
};

namespace Module1 {

// Asks the update framework beside the executable for a newer version: in the background at start-up
// unless "ckupdt" is stored False, interactively whenever ckupmenu is 1. Clears ckupmenu.
void update();

// 1 while a check asked for from the menu is pending, else 0.
int& ckupmenu();
// The updater of the latest check, kept so that the framework's later notices reach it; nil before one.
std::shared_ptr<MySUUpdater>& usu();

}  // namespace Module1

}  // namespace cyclora
