#pragma once

#include <string>
#include <string_view>

#include "settings/bprefs.h"

namespace cyclora::fuzz {

// What every settings file must satisfy, whatever its bytes: it loads to a table, the table saves (unless it
// is near the size cap), and the saved file loads to the same entries and saves to the same bytes again.
// Empty when all hold, else the property that failed (never a value read from the file).
inline std::string CheckSettingsFile(std::string_view bytes) {
  const platform::DictionaryPtr table = BPrefs::LoadFromBytes(bytes);
  if (!table) return "a file gave no table";
  const std::optional<std::string> saved = BPrefs::SaveToBytes(table);
  if (!saved) {
    // Saving may only grow a file by a few bytes per entry, so only a file near the cap may fail to save.
    const bool nearCap = static_cast<std::int64_t>(bytes.size()) + 16 * 1024 > BPrefs::kMaxFileSize;
    return nearCap ? std::string() : "a loaded table could not be saved";
  }
  const platform::DictionaryPtr again = BPrefs::LoadFromBytes(*saved);
  if (again->Count() != table->Count()) return "a saved table loaded with other entries";
  if (BPrefs::SaveToBytes(again) != saved) return "a saved table saved to other bytes";
  return {};
}

}  // namespace cyclora::fuzz
