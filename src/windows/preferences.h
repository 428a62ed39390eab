#pragma once

#include <string>

#include "platform/widgets/buttons.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/window.h"
#include "shell/menu_item_accessors.h"

namespace cyclora {

// The preferences window. Its three lists and three check boxes hold the menses length, the fertile days
// before and after the ovulation day and the three start-up options for the whole run; the settings only
// carry them to the next run. Made hidden at its first use; Ok hides it, so it lives until it is closed.
class preferences : public platform::Window, public MenuItemAccessors<preferences> {
 public:
  // The preferences window, made at the first use; while it is being built this returns the same window.
  static preferences& preferences_();
  // The preferences window, or null; never makes one.
  static preferences* IfExists();

  // Ok: stores the six values in the settings table (in memory), gives the main window back its controls
  // and its first menu bar, and hides this window.
  void PushButton1_Action(platform::PushButton& me);
  // Keeps the main window's disclaimer box in step with this one.
  void CheckBox1_Action(platform::CheckBox& me);

  void Event_Close();
  void Event_Open();

 protected:
  void Layout() override;
  void CreateControls() override;
  void HandleOpen() override { Event_Open(); }
  void HandleClose() override { Event_Close(); }
};

}  // namespace cyclora
