#pragma once

#include <string>
#include <string_view>

#include "settings/bdictionary.h"
#include "settings/bprefs.h"

namespace cyclora::fuzz {

// What every settings file must satisfy, whatever its bytes: it loads to a table, the table saves, and the
// saved file loads to the same entries (to some of them, when the whole table's file would go beyond a cap of
// the loader) and saves to the same bytes again. Empty when all hold, else the property that failed (never a
// value read from the file).
inline std::string CheckSettingsFile(std::string_view bytes) {
  const platform::DictionaryPtr table = BPrefs::LoadFromBytes(bytes);
  if (!table) return "a file gave no table";
  const std::optional<std::string> saved = BPrefs::SaveToBytes(table);
  if (!saved) return "a loaded table could not be saved";
  const platform::DictionaryPtr again = BPrefs::LoadFromBytes(*saved);
  const platform::MemoryBlockPtr whole = BDictionary::Convert(table);
  const bool fits = whole && whole->Size() + 9 <= BPrefs::kMaxFileSize;
  if (fits ? again->Count() != table->Count() : again->Count() > table->Count())
    return "a saved table loaded with other entries";
  for (int i = 0; i < again->Count(); ++i) {
    if (!table->HasKey(again->Key(i))) return "a saved table loaded with an entry of its own";
  }
  if (BPrefs::SaveToBytes(again) != saved) return "a saved table saved to other bytes";
  return {};
}

}  // namespace cyclora::fuzz
