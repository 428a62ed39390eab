#include "shell/app.h"

#include "platform/core/dialogs.h"
#include "settings/bprefs.h"
#include "settings/stored_value.h"
#include "shell/menu_bars.h"
#include "shell/secondary_windows.h"
#include "shell/update_check.h"
#include "shell/way_out.h"

namespace cyclora {

void App::Event_Open() {
  SetAutoQuit(true);
  // The check at start-up is not one asked for from the menu.
  Module1::ckupmenu() = 0;
  // Stored before the main window exists: its Open event shows the disclaimer from it, and its Close
  // event stores the panel's check box back, which would otherwise turn a first run's value to False.
  // A value of another kind counts as none.
  if (!StoredValue::Boolean("disclaimer")) BPrefs::SetValue("disclaimer", true);
}

void App::Event_Close() {
  SaveOnTheWayOut();
}

void App::Event_EnableMenuItems() {
  MyAppHelp().SetEnabled(true);
  FilePSetup().SetEnabled(true);
  FileQuit().SetEnabled(true);
}

bool App::AppleAbout_Action() {
  ShowAboutBox();
  return false;
}

bool App::FilePSetup_Action() {
  platform::PrinterSetup setup;
  if (setup.PageSetupDialog()) PageSettings = setup.SetupString();
  return false;
}

bool App::MyAppHelp_Action() {
  ShowHelpWindow();
  return false;
}

bool App::FileQuit_Action() {
  SaveOnTheWayOut();
  platform::Quit();
  return false;
}

App& App_() {
  return static_cast<App&>(platform::CurrentApplication());
}

}  // namespace cyclora
