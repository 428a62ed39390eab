#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {

class FolderItem;
using FolderItemPtr = std::shared_ptr<FolderItem>;
class Updater;

// Local civil date and time, as the clock hands it over.
struct CivilTime {
  int year = 1904, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// The outside world, one interface per seam. The product installs the desktop implementations,
// tests install fakes; program code never asks which.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual CivilTime Now() = 0;
};

class Folders {
 public:
  virtual ~Folders() = default;
  virtual FolderItemPtr Preferences() = 0;  // the user's preferences folder, created when missing
  virtual FolderItemPtr Resources() = 0;    // the application's resource folder, or nil
  virtual FolderItemPtr Executable() = 0;   // the running executable
};

class TextCatalog {
 public:
  virtual ~TextCatalog() = default;
  // The entry for the key in the user's language; none when the catalog has no (or an empty) entry.
  virtual std::optional<std::string> Find(const std::string& key) = 0;
};

class MessagePresenter {
 public:
  virtual ~MessagePresenter() = default;
  virtual void Show(const std::string& text) = 0;
  virtual void ReportUnhandledException(const std::string& className, const std::string& message) = 0;
};

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void Open(const std::string& url) = 0;
};

class PageSetupPresenter {
 public:
  virtual ~PageSetupPresenter() = default;
  // True when confirmed; the setup string then describes the confirmed setup.
  virtual bool Run(std::string& setupString) = 0;
};

class UpdateBackend {
 public:
  virtual ~UpdateBackend() = default;
  virtual bool Load(const FolderItem& framework) = 0;
  virtual void Attach(Updater& updater) = 0;
  virtual void Detach(Updater& updater) = 0;
  virtual void CheckInBackground(Updater& updater) = 0;
  virtual void CheckInteractively(Updater& updater) = 0;
};

// One implementation of each seam, owned by the run.
struct Services {
  std::unique_ptr<Clock> clock;
  std::unique_ptr<Folders> folders;
  std::unique_ptr<TextCatalog> catalog;
  std::unique_ptr<MessagePresenter> messages;
  std::unique_ptr<UrlOpener> urls;
  std::unique_ptr<PageSetupPresenter> pageSetup;
  std::unique_ptr<UpdateBackend> updates;
};

}  // namespace platform
