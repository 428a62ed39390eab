#include "shell/way_out.h"

#include "platform/core/dialogs.h"
#include "platform/core/exceptions.h"
#include "platform/core/folder_item.h"
#include "platform/core/program_context.h"
#include "platform/widgets/runtime.h"
#include "settings/bprefs.h"
#include "shell/texts/textos.h"

namespace cyclora {
namespace {

struct WayOut {
  bool saveFailed = false;
};

}  // namespace

std::string SaveFailedText(const std::string& path, const std::string& reason, bool previousFileKept) {
  std::string because = reason;
  while (!because.empty() && (because.back() == '.' || because.back() == ' ')) because.pop_back();
  // One pass, so that a path holding "%2" is shown as it is.
  const std::string pattern =
      previousFileKept ? Textos::kSettingsNotSaved() : Textos::kSettingsNotSavedNoFile();
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
      text += pattern[i + 1] == '1' ? path : because;
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

void SaveOnTheWayOut() {
  try {
    BPrefs::Save();
  } catch (const platform::IOException& e) {
    bool& reported = platform::ProgramGlobal<WayOut>().saveFailed;
    if (reported) return;
    reported = true;
    const platform::FolderItemPtr file = BPrefs::PrefsFile();
    const std::string text = SaveFailedText(
        file ? file->NativePath() : BPrefs::kFileName,
        BPrefs::FileUnread() ? Textos::kSettingsFileUnread() : e.Message(), file && file->IsRegularFile());
    // Shown after the running handler, so that the Close events and the other writes of the way out
    // are not held up by the box.
    platform::Runtime::Current().GetDispatcher().Post([text] { platform::MsgBox(text); });
  }
}

}  // namespace cyclora
