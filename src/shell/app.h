#pragma once

#include <string>

#include "platform/widgets/application.h"

namespace cyclora {

// The application object: one exists, made and registered at start-up, until the process ends.
class App : public platform::Application {
 public:
  // The setup of the last confirmed Page Setup dialog. Nothing reads it: the program prints nothing.
  std::string PageSettings;

  void Event_Open();
  void Event_Close();
  void Event_EnableMenuItems();

  // The application's menu commands; each returns False.
  bool AppleAbout_Action();
  bool FilePSetup_Action();
  bool MyAppHelp_Action();
  bool FileQuit_Action();

 protected:
  void HandleOpen() override { Event_Open(); }
  void HandleClose() override { Event_Close(); }
  void HandleEnableMenuItems() override { Event_EnableMenuItems(); }
};

// The registered application object.
App& App_();

}  // namespace cyclora
