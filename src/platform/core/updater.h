#pragma once

#include "platform/core/object.h"

namespace platform {

class FolderItem;
class UpdateBackend;

// An updater for the running application. Every call goes to the installed UpdateBackend; an updater
// attaches to it when made and detaches when destroyed. With no backend installed nothing happens.
class Updater : public Object {
 public:
  Updater();
  ~Updater() override;
  Updater(const Updater&) = delete;
  Updater& operator=(const Updater&) = delete;

  // A class-wide call made before any updater exists: true when the framework in that folder is loaded.
  static bool LoadFramework(const FolderItem& folder);

  // Start a check without, or at, the user's request; both return at once.
  void CheckForUpdatesInBackground();
  void CheckForUpdates();

  // The notice that the application is about to be relaunched.
  virtual void WillRelaunchApplication() {}

 private:
  UpdateBackend* backend_ = nullptr;  // the backend attached to
};

}  // namespace platform
