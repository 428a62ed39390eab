#include "shell/startup.h"

#include <memory>

#include "mainwindow/layout/main_window.h"
#include "platform/core/program_context.h"
#include "platform/widgets/runtime.h"
#include "shell/app.h"
#include "shell/menu_bars.h"
#include "shell/update_check.h"

namespace cyclora {
namespace {

struct FileTypeGlobals {
  platform::FileTypeSet set;
};

}  // namespace

platform::ProgramNames Names() {
  return {.name = "Cyclora Calculator", .catalog = CYCLORA_CATALOG_NAME, .dataFolder = CYCLORA_DATA_FOLDER};
}

void Startup() {
  // The framework's external classes and the updater's entry points need no step here: the update
  // backend is part of the framework.
  InitFileTypes();
  NewAppInstance();
  ApplicationAddMenuHandlers();
  MakeDefaultView();
  Module1::update();
  MainWindow::main_().SetVisible(true);
}

void InitFileTypes() {
  FileTypes::Set().Add({.name = "text", .extensions = "", .macType = "TEXT", .macCreator = "R*ch"});
}

void NewAppInstance() {
  auto app = std::make_unique<App>();
  app->SetMenuBar(&MenuBar1_());
  platform::Runtime::Current().RegisterApplication(std::move(app));
}

void ApplicationAddMenuHandlers() {
  App& app = App_();
  app.AddMenuHandler("AppleAbout", [&app] { return app.AppleAbout_Action(); });
  app.AddMenuHandler("FilePSetup", [&app] { return app.FilePSetup_Action(); });
  app.AddMenuHandler("MyAppHelp", [&app] { return app.MyAppHelp_Action(); });
  app.AddMenuHandler("FileQuit", [&app] { return app.FileQuit_Action(); });
}

void MakeDefaultView() {
  MainWindow::main_();
}

namespace FileTypes {

platform::FileTypeSet& Set() {
  return platform::ProgramGlobal<FileTypeGlobals>().set;
}

const platform::FileType* pText() {
  return Set().Find("text");
}

}  // namespace FileTypes

}  // namespace cyclora
