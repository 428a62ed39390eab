/*
 * Gives the main window its single instance, its own properties and its two menu commands. Both
 * accessors read the same program-wide slot, so they agree on which window exists. Layout sets up
 * the window itself, and AddMenuHandlers ties menu item names to the action methods.
 */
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

MainWindow& MainWindow::main_() {
  return platform::ProgramGlobal<platform::WindowSlot<MainWindow>>().Get();
}

MainWindow* MainWindow::IfExists() {
  return platform::ProgramGlobal<platform::WindowSlot<MainWindow>>().IfExists();
}

void MainWindow::Layout() {
  SetBackdrop(pictures::backg1vd());
  SetMenuBar(&MenuBar1_());
  // The back colour is not painted (HasBackColor stays False): the backdrop shows.
  SetProperties(platform::WindowDesign{.placement = 2,
                                       .width = 702,
                                       .height = 335,
                                       .frame = 6,
                                       .composite = true,
                                       .backColor = platform::Color::FromRgb(0xEEE7D1),
                                       .title = "Cyclora Calculator",
                                       .visible = false});
}

void MainWindow::AddMenuHandlers() {
  // Both lambdas hold a bare this, so they must not run after the window is gone.
  AddMenuHandler("FileQuit", [this] { return FileQuit_Action(); });
  AddMenuHandler("ckupdt", [this] { return ckupdt_Action(); });
}

bool MainWindow::FileQuit_Action() {
  SaveOnTheWayOut();
  platform::Quit();
  return false;
}

bool MainWindow::ckupdt_Action() {
  // Set before the call, so that update() runs with ckupmenu already at 1.
  Module1::ckupmenu() = 1;
  Module1::update();
  return false;
}

}  // namespace cyclora
