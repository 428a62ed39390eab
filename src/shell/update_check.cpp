#include "shell/update_check.h"

#include "mainwindow/layout/main_window.h"
#include "platform/core/dialogs.h"
#include "platform/core/folder_item.h"
#include "platform/core/program_context.h"
#include "settings/stored_value.h"
#include "shell/app.h"

namespace cyclora {
namespace {

struct UpdateGlobals {
  int ckupmenu = 0;
  std::shared_ptr<MySUUpdater> usu;
};

UpdateGlobals& Globals() {
  return platform::ProgramGlobal<UpdateGlobals>();
}

// A missing "ckupdt", or one of another kind, counts as True.
bool Wanted() {
  return StoredValue::Boolean("ckupdt").value_or(true) || Module1::ckupmenu() == 1;
}

platform::FolderItemPtr FrameworkFolder() {
  const platform::FolderItemPtr executable = App_().ExecutableFile();
  const platform::FolderItemPtr folder = executable ? executable->Parent() : nullptr;
  const platform::FolderItemPtr framework = folder ? folder->Child("Sparkle.framework") : nullptr;
  return framework && framework->Exists() ? framework : nullptr;
}

}  // namespace

void MySUUpdater::WillRelaunchApplication() {
  // The main window lives until the program quits; while quitting there is none to build or close.
  if (MainWindow* window = MainWindow::IfExists()) window->Close();
}

namespace Module1 {

void update() {
  if (!Wanted()) return;
  const bool fromMenu = ckupmenu() == 1;
  ckupmenu() = 0;
  const platform::FolderItemPtr framework = FrameworkFolder();
  if (!framework) return;
  if (!platform::Updater::LoadFramework(*framework)) platform::MsgBox("Failed to load Sparkle framework");
  usu() = std::make_shared<MySUUpdater>();
  if (fromMenu) {
    usu()->CheckForUpdates();
  } else {
    usu()->CheckForUpdatesInBackground();
  }
}

int& ckupmenu() {
  return Globals().ckupmenu;
}

std::shared_ptr<MySUUpdater>& usu() {
  return Globals().usu;
}

}  // namespace Module1

}  // namespace cyclora
