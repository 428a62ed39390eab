#pragma once

#include <string>
#include <string_view>

#include "settings/bdictionary.h"
#include "settings/bprefs.h"

namespace cyclora::fuzz {

// What every settings file must satisfy, whatever its bytes: it loads to a table, the table saves (unless its
// file would be too large), and the saved file loads to the same entries and saves to the same bytes again.
// Empty when all hold, else the property that failed (never a value read from the file).
inline std::string CheckSettingsFile(std::string_view bytes) {
  const platform::DictionaryPtr table = BPrefs::LoadFromBytes(bytes);
  if (!table) return "a file gave no table";
  const std::optional<std::string> saved = BPrefs::SaveToBytes(table);
  if (!saved) {
    // Only a table whose file would be too large to load again may stay unsaved.
    const platform::MemoryBlockPtr record = BDictionary::Convert(table);
    if (!record) return "a loaded table could not be written";
    return record->Size() + 9 > BPrefs::kMaxFileSize ? std::string() : "a loaded table could not be saved";
  }
  const platform::DictionaryPtr again = BPrefs::LoadFromBytes(*saved);
  if (again->Count() != table->Count()) return "a saved table loaded with other entries";
  if (BPrefs::SaveToBytes(again) != saved) return "a saved table saved to other bytes";
  return {};
}

}  // namespace cyclora::fuzz
