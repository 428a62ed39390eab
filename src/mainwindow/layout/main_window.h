#pragma once

#include <string>

#include "platform/widgets/menus.h"
#include "platform/widgets/window.h"

namespace cyclora {

// The application's one working window. It exists once, from start-up until the program quits; its
// controls live in its registry and are found there by name (and index).
class main : public platform::Window {
 public:
  // The main window, made at the first use; while it is being built this returns the same window.
  static main& main_();
  // The main window, or null; never makes one (for code that may run while the program quits).
  static main* IfExists();

  // The mini calendar is open.
  bool micalvis = false;

  void Event_Open();
  void Event_Close();

  bool _FileQuit_Action();
  bool _ckupdt_Action();

  // The items of the window's current menu bar, found by name anywhere in the bar.
  platform::MenuItem& HelpMenu() const;
  platform::MenuItem& MyAppHelp() const;
  platform::MenuItem& EditMenu() const;
  platform::MenuItem& EditClear() const;
  platform::MenuItem& EditPaste() const;
  platform::MenuItem& EditCopy() const;
  platform::MenuItem& EditCut() const;
  platform::MenuItem& UntitledMenu0() const;
  platform::MenuItem& EditUndo() const;
  platform::MenuItem& FileMenu() const;
  platform::MenuItem& ckupdt() const;
  platform::MenuItem& AppleAbout() const;
  platform::MenuItem& FilePSetup() const;
  platform::MenuItem& FileQuit() const;
  platform::MenuItem& FileClose() const;

 protected:
  void Layout() override;
  void CreateControls() override;
  void AddMenuHandlers() override;
  void HandleOpen() override { Event_Open(); }
  void HandleClose() override { Event_Close(); }

 private:
  // The controls in creation order, a share each.
  void _CreateControls0();
  void _CreateControls1();
  void _CreateControls2();
  void _CreateControls3();
  void _CreateControls4();
  void _CreateControls5();

  platform::MenuItem& Item(const std::string& name) const;
};

}  // namespace cyclora
