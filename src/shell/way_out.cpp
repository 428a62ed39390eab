#include "shell/way_out.h"

#include <cstdio>
#include <optional>

#include "platform/core/dialogs.h"
#include "platform/core/exceptions.h"
#include "platform/core/folder_item.h"
#include "platform/core/program_context.h"
#include "platform/widgets/runtime.h"
#include "settings/bprefs.h"
#include "settings/save_reasons.h"
#include "shell/texts/textos.h"

namespace cyclora {
namespace {

struct WayOut {
  bool reportPosted = false;
  std::optional<std::string> lastFailure;  // what failed in the last save, when it did
};

// The report of the settings file as it stands now.
std::string ReportNow(const std::string& reason) {
  const platform::FolderItemPtr file = BPrefs::PrefsFile();
  return SaveFailedText(file ? file->NativePath() : BPrefs::kFileName, reason, BPrefs::FileIsThere());
}

// The session's log: one line for each save that failed, whoever sees the box.
void Log(std::string text) {
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  std::fprintf(stderr, "%s\n", text.c_str());
}

}  // namespace

std::string SaveFailedText(const std::string& path, const std::string& reason, bool previousFileKept) {
  std::string because = reason;
  while (!because.empty() && (because.back() == '.' || because.back() == ' ')) because.pop_back();
  return SaveReasons::Fill(previousFileKept ? Textos::kSettingsNotSaved() : Textos::kSettingsNotSavedNoFile(),
                           path, because);
}

void SaveOnTheWayOut() {
  WayOut& wayOut = platform::ProgramGlobal<WayOut>();
  try {
    BPrefs::Save();
    wayOut.lastFailure.reset();
  } catch (const platform::IOException& e) {
    wayOut.lastFailure = e.Message();
    Log(ReportNow(e.Message()));
    if (wayOut.reportPosted) return;
    wayOut.reportPosted = true;
    // Shown after the running handler, so that the Close events and the other writes of the way out are
    // not held up by the box; by then a later write may have saved everything after all.
    platform::Runtime::Current().GetDispatcher().Post([] {
      const std::optional<std::string>& failure = platform::ProgramGlobal<WayOut>().lastFailure;
      if (failure) platform::MsgBox(ReportNow(*failure));
    });
  }
}

}  // namespace cyclora
