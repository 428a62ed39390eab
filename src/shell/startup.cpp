/*
 * Brings the program up: _Startup calls the helpers below in a fixed order, since each builds on
 * objects made before it. The application object and the file type set are shared through
 * accessors, not passed along.
 */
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

void _Startup() {
  // The framework's external classes and the updater's entry points need no step here: the update
  // backend is part of the framework.
  _InitFileTypes();
  _NewAppInstance();
  // Needs the registered application, which it fetches through App_().
  _ApplicationAddMenuHandlers();
  _MakeDefaultView();
  Module1::update();
  main::main_().SetVisible(true);
}

void _InitFileTypes() {
  FileTypes::Set().Add({.name = "text", .extensions = "", .macType = "TEXT", .macCreator = "R*ch"});
}

void _NewAppInstance() {
  auto app = std::make_unique<App>();
  // Comes before registration, because the move below leaves app empty.
  app->SetMenuBar(&MenuBar1_());
  platform::Runtime::Current().RegisterApplication(std::move(app));
}

void _ApplicationAddMenuHandlers() {
  App& app = App_();
  // The handlers hold a reference to the App, so it must outlive them.
  app.AddMenuHandler("AppleAbout", [&app] { return app._AppleAbout_Action(); });
  app.AddMenuHandler("FilePSetup", [&app] { return app._FilePSetup_Action(); });
  app.AddMenuHandler("MyAppHelp", [&app] { return app._MyAppHelp_Action(); });
  app.AddMenuHandler("FileQuit", [&app] { return app._FileQuit_Action(); });
}

void _MakeDefaultView() {
  // Called only for its effect: the first use builds the window.
  main::main_();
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
