#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <QImage>
#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

#include "mainwindow/layout/main_window.h"
#include "platform/core/binary_stream.h"
#include "platform/core/dictionary.h"
#include "platform/core/folder_item.h"
#include "platform/testing/test_runtime.h"
#include "platform/testing/ui_driver.h"
#include "settings/bprefs.h"
#include "shell/startup.h"

namespace cyclora::testing {

using platform::testing::TestRuntime;
using platform::testing::UiDriver;

// Counts the times the settings file is put in place in the preferences folder. Every save writes a
// whole new file that then takes the old one's name, so each save is one such event, whatever the bytes.
class SettingsWrites {
 public:
  explicit SettingsWrites(const platform::FolderItemPtr& folder) : fd_(inotify_init1(IN_NONBLOCK)) {
    if (fd_ < 0 || inotify_add_watch(fd_, folder->NativePath().c_str(), IN_CREATE | IN_MOVED_TO) < 0) {
      throw std::runtime_error("Cannot watch the preferences folder.");
    }
  }
  ~SettingsWrites() { ::close(fd_); }
  SettingsWrites(const SettingsWrites&) = delete;
  SettingsWrites& operator=(const SettingsWrites&) = delete;

  // The writes seen since the watch began.
  int Count() {
    alignas(inotify_event) char buffer[4096];
    for (;;) {
      const ssize_t length = read(fd_, buffer, sizeof buffer);
      if (length <= 0) return count_;
      for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->len > 0 && std::strcmp(event->name, BPrefs::kFileName) == 0) ++count_;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
  }

 private:
  int fd_;
  int count_ = 0;
};

// A settings file holding the table, written before the program reads it.
inline void PutSettings(TestRuntime& run, const platform::DictionaryPtr& table) {
  const std::optional<std::string> bytes = BPrefs::SaveToBytes(table);
  if (!bytes)
    throw std::length_error("PutSettings: the settings writer cannot write this table (too large).");
  const platform::BinaryStreamPtr stream =
      run.Folders().Preferences()->Child(BPrefs::kFileName)->CreateBinaryFile("");
  stream->Write(*bytes);
  stream->Close();
}

inline void PutSettings(TestRuntime& run,
                        std::initializer_list<std::pair<const char*, platform::Variant>> entries) {
  auto table = std::make_shared<platform::Dictionary>();
  for (const auto& [key, value] : entries) table->SetValue(key, value);
  PutSettings(run, table);
}

// The table in the settings file left behind; empty when there is none.
inline platform::DictionaryPtr SettingsLeftBehind(TestRuntime& run) {
  const platform::BinaryStreamPtr stream =
      run.Folders().Preferences()->Child(BPrefs::kFileName)->OpenAsBinaryFile();
  return BPrefs::LoadFromBytes(stream ? stream->Read(stream->Length()) : std::string());
}

// The update framework's folder beside the executable.
inline platform::FolderItemPtr FrameworkFolder(TestRuntime& run) {
  return run.Folders().Executable()->Parent()->Child("Sparkle.framework");
}

inline void PutFramework(TestRuntime& run) {
  FrameworkFolder(run)->CreateAsFolder();
}

inline QImage Filled(int width, int height, QRgb colour) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

}  // namespace cyclora::testing
