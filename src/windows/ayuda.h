#pragma once

#include "platform/widgets/buttons.h"
#include "platform/widgets/lists.h"
#include "platform/widgets/window.h"
#include "shell/menu_item_accessors.h"

namespace cyclora {

// The help window: a popup of topics, the chosen topic's page, a button back to the calendar and the
// maker's copyright line. Hidden by its button it keeps its state; closed, it is made afresh at the next
// use.
class ayuda : public platform::Window, public MenuItemAccessors<ayuda> {
 public:
  // The help window, made (and, by its design, shown) when there is none.
  static ayuda& ayuda_();
  // The help window, or null; never makes one.
  static ayuda* IfExists();

  void PopupMenu1_Change(platform::PopupMenu& popup);
  void PushButton1_Action(platform::PushButton& button);
  void Event_Open();
  void Event_Close();

 protected:
  void Layout() override;
  void CreateControls() override;
  void HandleOpen() override { Event_Open(); }
  void HandleClose() override { Event_Close(); }
};

}  // namespace cyclora
