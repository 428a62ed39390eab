#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/core/services.h"

namespace platform {

class MenuBar;
class Runtime;

// The build's version numbers; stage codes 0 development, 1 alpha, 2 beta, 3 final.
struct VersionInfo {
  int major = 0, minor = 0, bug = 0;
  int stageCode = 0;
  int nonRelease = 0;
  std::string shortVersion;
};

// The numbers this program was built with (from the CMake project version).
VersionInfo BuildVersionInfo();

// Base of the program's application object. Its events: Open when it is registered (before any
// window exists), Close while quitting once every window has closed, EnableMenuItems whenever the
// menus are brought up to date.
class Application {
 public:
  explicit Application(VersionInfo version = BuildVersionInfo());
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  platform::MenuBar* MenuBar() const { return menuBar_; }
  void SetMenuBar(platform::MenuBar* bar);

  // When True, the application quits once its last open window has closed.
  bool AutoQuit() const { return autoQuit_; }
  void SetAutoQuit(bool value) { autoQuit_ = value; }

  // Linux has no automatic wait cursor: the flag is kept and nothing else changes.
  bool AutoWaitCursor() const { return autoWaitCursor_; }
  void SetAutoWaitCursor(bool value) { autoWaitCursor_ = value; }

  // The running executable, from the Folders service (nil without one).
  FolderItemPtr ExecutableFile() const;

  int MajorVersion() const { return version_.major; }
  int MinorVersion() const { return version_.minor; }
  int BugVersion() const { return version_.bug; }
  int StageCode() const { return version_.stageCode; }
  int NonReleaseVersion() const { return version_.nonRelease; }
  const std::string& ShortVersion() const { return version_.shortVersion; }

  // Answers the menu item of that name for every window without a handler of its own for it.
  void AddMenuHandler(const std::string& itemName, std::function<bool()> handler);
  // Runs the application's handler for the item, when it has one.
  void RunMenuHandler(const std::string& itemName);

 protected:
  // The application's events.
  virtual void HandleOpen() {}
  virtual void HandleClose() {}
  virtual void HandleEnableMenuItems() {}

 private:
  friend class Runtime;
  friend class Window;

  VersionInfo version_;
  platform::MenuBar* menuBar_ = nullptr;
  bool autoQuit_ = false;
  bool autoWaitCursor_ = true;
  std::map<std::string, std::function<bool()>> menuHandlers_;
};

// The registered application object; NilObjectException before registration.
Application& CurrentApplication();

// Quits the running program (see Runtime::Quit).
void Quit(int status = 0);

}  // namespace platform
