#include "platform/core/updater.h"

#include "platform/core/installed_service.h"

namespace platform {
namespace {

UpdateBackend* Backend() {
  return InstalledService(&Services::updates);
}

}  // namespace

Updater::Updater() : backend_(Backend()) {
  if (backend_ != nullptr) backend_->Attach(*this);
}

Updater::~Updater() {
  // Only a backend that is still installed can be told; after the run it is gone.
  if (backend_ != nullptr && backend_ == Backend()) backend_->Detach(*this);
}

bool Updater::LoadFramework(const FolderItem& folder) {
  UpdateBackend* backend = Backend();
  return backend != nullptr && backend->Load(folder);
}

void Updater::CheckForUpdatesInBackground() {
  if (UpdateBackend* backend = Backend()) backend->CheckInBackground(*this);
}

void Updater::CheckForUpdates() {
  if (UpdateBackend* backend = Backend()) backend->CheckInteractively(*this);
}

}  // namespace platform
