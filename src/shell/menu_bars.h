#pragma once

#include "platform/widgets/menus.h"

// The program's two menu bars. Each exists once, made at its first use and kept to the end of the run.
// The first is the application object's and the main window's; the second is shown by the preferences and
// help windows. They differ only in where the About and Check for Updates items sit and in whether About
// enables itself.
namespace cyclora {

class MenuBar1 : public platform::MenuBar {
 public:
  // Builds the File, Edit and Help menus, in that order.
  void Constructor();
  void FileMenu();
  void EditMenu();
  void HelpMenu();
};

class MenuBar2 : public platform::MenuBar {
 public:
  void Constructor();
  void FileMenu();
  void EditMenu();
  void HelpMenu();
};

MenuBar1& MenuBar1_();
MenuBar2& MenuBar2_();

// Items of the application object's bar (always the first bar), for its EnableMenuItems event.
platform::MenuItem& MyAppHelp();
platform::MenuItem& FilePSetup();
platform::QuitMenuItem& FileQuit();

}  // namespace cyclora
