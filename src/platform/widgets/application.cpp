#include "platform/widgets/application.h"

#include "platform/core/exceptions.h"
#include "platform/version_info.h"
#include "platform/widgets/runtime.h"
#include "platform/widgets/window.h"

namespace platform {

VersionInfo BuildVersionInfo() {
  return VersionInfo{.major = build::kMajor,
                     .minor = build::kMinor,
                     .bug = build::kBug,
                     .stageCode = build::kStageCode,
                     .nonRelease = build::kNonRelease,
                     .shortVersion = build::kShortVersion};
}

Application::Application(VersionInfo version) : version_(std::move(version)) {}

Application::~Application() = default;

void Application::SetMenuBar(platform::MenuBar* bar) {
  menuBar_ = bar;
  // Before registration only the pointer is stored. The bar is not owned: nothing here deletes it.
  if (!Runtime::Exists() || Runtime::Current().GetApplication() != this) return;
  // Windows without a bar of their own answer the shortcuts of this bar.
  for (Window* window : Runtime::Current().Windows()) window->RefreshShortcutHost();
}

FolderItemPtr Application::ExecutableFile() const {
  Services& services = Runtime::Current().GetServices();
  return services.folders ? services.folders->Executable() : nullptr;
}

void Application::AddMenuHandler(const std::string& itemName, std::function<bool()> handler) {
  // A second handler for the same name replaces the first, and an empty one counts as no handler
  // in RunMenuHandler.
  menuHandlers_[itemName] = std::move(handler);
}

void Application::RunMenuHandler(const std::string& itemName) {
  auto it = menuHandlers_.find(itemName);
  if (it == menuHandlers_.end() || !it->second) return;
  std::function<bool()> handler = it->second;  // the handler may replace itself
  handler();
}

Application& CurrentApplication() {
  Application* application = Runtime::Current().GetApplication();
  if (application == nullptr) throw NilObjectException("No application object is registered.");
  return *application;
}

void Quit(int status) {
  Runtime::Current().Quit(status);
}

}  // namespace platform
