#include "mainwindow/layout/main_window.h"

#include "platform/core/color.h"
#include "platform/core/exceptions.h"
#include "platform/core/program_context.h"
#include "platform/widgets/application.h"
#include "shell/menu_bars.h"
#include "shell/pictures.h"
#include "shell/update_check.h"
#include "shell/way_out.h"

namespace cyclora {

main& main::main_() {
  return platform::ProgramGlobal<platform::WindowSlot<main>>().Get();
}

main* main::IfExists() {
  return platform::ProgramGlobal<platform::WindowSlot<main>>().IfExists();
}

void main::Layout() {
  SetBackdrop(pictures::backg1vd());
  SetMenuBar(&MenuBar1_());
  SetProperties(platform::WindowDesign{.placement = 2,
                                       .width = 702,
                                       .height = 335,
                                       .minWidth = 64,
                                       .minHeight = 64,
                                       .maxWidth = 32000,
                                       .maxHeight = 32000,
                                       .frame = 6,
                                       .composite = true,
                                       .hasBackColor = false,
                                       .backColor = platform::Color::FromRgb(0xEEE7D1),
                                       .title = "Cyclora Calculator",
                                       .visible = false,
                                       .fullScreen = false,
                                       .menuBarVisible = true,
                                       .closeButton = true,
                                       .resizeable = false,
                                       .liveResize = false,
                                       .maximizeButton = false,
                                       .minimizeButton = true,
                                       .macProcID = 0});
}

void main::AddMenuHandlers() {
  AddMenuHandler("FileQuit", [this] { return _FileQuit_Action(); });
  AddMenuHandler("ckupdt", [this] { return _ckupdt_Action(); });
}

// The stored settings reach the controls here once the window has its controls.
void main::Event_Open() {}

void main::Event_Close() {
  // The controls' values join the settings here once the window has its controls.
  SaveOnTheWayOut();
  platform::Quit();
}

bool main::_FileQuit_Action() {
  SaveOnTheWayOut();
  platform::Quit();
  return false;
}

bool main::_ckupdt_Action() {
  Module1::ckupmenu() = 1;
  Module1::update();
  return false;
}

platform::MenuItem& main::Item(const std::string& name) const {
  platform::MenuItem* item = MenuBar() != nullptr ? MenuBar()->FindItem(name) : nullptr;
  if (item == nullptr)
    throw platform::NilObjectException("The main window's menu bar has no item " + name + ".");
  return *item;
}

platform::MenuItem& main::HelpMenu() const {
  return Item("HelpMenu");
}

platform::MenuItem& main::MyAppHelp() const {
  return Item("MyAppHelp");
}

platform::MenuItem& main::EditMenu() const {
  return Item("EditMenu");
}

platform::MenuItem& main::EditClear() const {
  return Item("EditClear");
}

platform::MenuItem& main::EditPaste() const {
  return Item("EditPaste");
}

platform::MenuItem& main::EditCopy() const {
  return Item("EditCopy");
}

platform::MenuItem& main::EditCut() const {
  return Item("EditCut");
}

platform::MenuItem& main::UntitledMenu0() const {
  return Item("UntitledMenu0");
}

platform::MenuItem& main::EditUndo() const {
  return Item("EditUndo");
}

platform::MenuItem& main::FileMenu() const {
  return Item("FileMenu");
}

platform::MenuItem& main::ckupdt() const {
  return Item("ckupdt");
}

platform::MenuItem& main::AppleAbout() const {
  return Item("AppleAbout");
}

platform::MenuItem& main::FilePSetup() const {
  return Item("FilePSetup");
}

platform::MenuItem& main::FileQuit() const {
  return Item("FileQuit");
}

platform::MenuItem& main::FileClose() const {
  return Item("FileClose");
}

}  // namespace cyclora
