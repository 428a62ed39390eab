#pragma once

#include <QPageLayout>
#include <string>

#include "platform/core/program_names.h"
#include "platform/core/services.h"

namespace platform {

// The real implementations of every service, as the product installs them: the catalogs and the installed
// data folder found under the program's names, its name as the title of its message boxes.
Services DesktopServices(const ProgramNames& names);

// Updates on Linux come through the package manager: the backend is compiled in, a framework folder is
// only tested for being a readable directory, and nothing is ever loaded, fetched or downloaded. The checks
// return at once and do nothing, so no relaunch notice ever comes.
class FolderUpdateBackend : public UpdateBackend {
 public:
  bool Load(const FolderItem& framework) override;
  void Attach(Updater&) override {}
  void Detach(Updater&) override {}
  void CheckInBackground(Updater&) override {}
  void CheckInteractively(Updater&) override {}
};

// The resource folder of an executable: "resources" beside it (the build tree), else the one in the
// installed data folder, "../share/<dataFolder>/resources" (none without a name); nil when neither is a
// folder.
FolderItemPtr ResourceFolderFor(const FolderItem& executable, const std::string& dataFolder);

// The page setup as text, "paper=A4;orientation=portrait;margins=10,10,10,10" (margins left, top, right,
// bottom in millimetres; a paper without a standard name is written "210x99mm"), and back. Fields that are
// missing or cannot be read keep their value in `defaults`.
std::string SetupStringFromPageLayout(const QPageLayout& layout);
QPageLayout PageLayoutFromSetupString(const std::string& setupString, const QPageLayout& defaults);

}  // namespace platform
