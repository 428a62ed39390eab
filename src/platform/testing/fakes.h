#pragma once

#include <QByteArray>
#include <QImage>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/folder_item.h"
#include "platform/core/services.h"

class QEventLoop;

namespace platform::testing {

// A clock that stands still until the test moves it.
class FakeClock : public Clock {
 public:
  CivilTime Now() override { return now_; }
  void Set(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
    now_ = CivilTime{year, month, day, hour, minute, second};
  }
  void Set(const CivilTime& now) { now_ = now; }

 private:
  CivilTime now_{2009, 9, 5, 12, 0, 0};
};

// A catalog holding exactly the entries a test puts in.
class MapTextCatalog : public TextCatalog {
 public:
  std::optional<std::string> Find(const std::string& key) override {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
  }
  void Set(const std::string& key, const std::string& text) { entries_[key] = text; }
  void Clear() { entries_.clear(); }

 private:
  std::map<std::string, std::string> entries_;
};

// Folders in a fresh temporary folder per test: preferences, resources and a fake executable, so nothing
// touches the real home folder. Everything is removed when the object goes.
class TempFolders : public Folders {
 public:
  TempFolders();

  FolderItemPtr Preferences() override;  // "preferences", made owner-only when missing
  FolderItemPtr Resources() override;    // "resources", or nil after SetHasResources(false)
  // "app/cyclora" (not created): the update check looks for its framework folder in "app".
  FolderItemPtr Executable() override;
  FolderItemPtr Root() const;

  // Files in the resource folder. A picture is written in the format its name asks for; Qt writes no GIF,
  // so a ".gif" name gets PNG bytes, which readers recognise by their content.
  void PutPicture(const std::string& name, const QImage& image);
  void PutFile(const std::string& name, const QByteArray& bytes);
  // A copy of every file of that folder (not of the folders in it), such as the pictures the build ships.
  void PutFilesOf(const std::string& folder);
  void Remove(const std::string& name);
  // Without a resource folder, Resources() is nil; its files are kept for when it comes back.
  void SetHasResources(bool hasResources) { hasResources_ = hasResources; }

 private:
  FolderItemPtr Folder(const std::string& name) const;

  QTemporaryDir root_;
  bool hasResources_ = true;
};

struct ReportedException {
  std::string className;
  std::string message;
  bool operator==(const ReportedException&) const = default;
};

// How a fake dialog comes up. It is answered at once, unless the test has told the next one to stay up:
// that one waits in a nested event loop, as a real modal dialog does and registered with the layer as
// one, until the layer cancels it (an end request).
class FakeDialog {
 public:
  // The next dialog stays up; `whileUp` runs inside its loop once it is up.
  void StayUp(std::function<void()> whileUp = {});
  bool IsUp() const { return loop_ != nullptr; }

 protected:
  // True when answered at once, false when it stayed up and the layer cancelled it.
  bool ComeUp();

 private:
  bool stayUp_ = false;
  std::function<void()> whileUp_;
  QEventLoop* loop_ = nullptr;
};

// Records every message instead of showing it; its box is answered at once unless told to stay up.
class RecordingMessagePresenter : public MessagePresenter, public FakeDialog {
 public:
  void Show(const std::string& text) override {
    messages_.push_back(text);
    ComeUp();
  }
  void ReportUnhandledException(const std::string& className, const std::string& message) override {
    unhandled_.push_back({className, message});
    ComeUp();
  }
  const std::vector<std::string>& Messages() const { return messages_; }
  const std::vector<ReportedException>& UnhandledExceptions() const { return unhandled_; }

 private:
  std::vector<std::string> messages_;
  std::vector<ReportedException> unhandled_;
};

// Records the addresses handed to the browser.
class RecordingUrlOpener : public UrlOpener {
 public:
  void Open(const std::string& url) override { urls_.push_back(url); }
  const std::vector<std::string>& Urls() const { return urls_; }

 private:
  std::vector<std::string> urls_;
};

struct PageSetupRun {
  std::string given;  // the setup string the dialog started from
  bool accepted = false;
};

// Answers each page-setup dialog with the next queued answer; with none queued, the dialog is cancelled.
// One told to stay up is cancelled by the layer and takes none.
class ScriptedPageSetup : public PageSetupPresenter, public FakeDialog {
 public:
  void Queue(bool accepted, std::string setupString = {}) {
    answers_.push_back({accepted, std::move(setupString)});
  }
  bool Run(std::string& setupString) override;
  const std::vector<PageSetupRun>& Runs() const { return runs_; }

 private:
  struct QueuedAnswer {
    bool accepted;
    std::string setupString;
  };
  std::deque<QueuedAnswer> answers_;
  std::vector<PageSetupRun> runs_;
};

enum class CheckKind { Background, Interactive };

struct UpdateCheck {
  const Updater* updater;
  CheckKind kind;
  bool operator==(const UpdateCheck&) const = default;
};

// An update framework that loads as told and records what the program asks of it.
class FakeUpdateBackend : public UpdateBackend {
 public:
  bool Load(const FolderItem& framework) override;
  void Attach(Updater& updater) override { attached_.push_back(&updater); }
  void Detach(Updater& updater) override;
  void CheckInBackground(Updater& updater) override { checks_.push_back({&updater, CheckKind::Background}); }
  void CheckInteractively(Updater& updater) override {
    checks_.push_back({&updater, CheckKind::Interactive});
  }

  void SetLoadResult(bool loads) { loads_ = loads; }
  const std::vector<std::string>& Loads() const { return loadedFolders_; }  // the folders' paths
  const std::vector<Updater*>& Updaters() const { return attached_; }       // attached now, oldest first
  const std::vector<UpdateCheck>& Checks() const { return checks_; }
  // The framework's "about to relaunch" notice to the newest attached updater; false when there is none.
  bool FireWillRelaunch();

 private:
  bool loads_ = true;
  std::vector<std::string> loadedFolders_;
  std::vector<Updater*> attached_;
  std::vector<UpdateCheck> checks_;
};

// A Services bundle made of fakes, with typed pointers to each. Hand `services` to the run with std::move;
// the pointers stay valid while the run owns the fakes.
struct FakeServices {
  FakeServices();

  Services services;
  FakeClock* clock;
  TempFolders* folders;
  MapTextCatalog* catalog;
  RecordingMessagePresenter* messages;
  RecordingUrlOpener* urls;
  ScriptedPageSetup* pageSetup;
  FakeUpdateBackend* updates;
};

}  // namespace platform::testing
