#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/bdictionary.h"
#include "settings/bprefs.h"

namespace cyclora::fuzz {

// The entries of a table as a file holds them: the bytes of each key's record and value's record, in order.
// A table or a block as a key compares so by its content; the table itself compares such keys by identity.
inline std::vector<std::pair<std::string, std::string>> EntryRecords(const platform::Dictionary& table) {
  const auto bytes = [](const platform::Variant& item) {
    const platform::MemoryBlockPtr record = BDictionary::VariantData(item);
    return record ? record->ToBytes() : std::string("(none)");
  };
  std::vector<std::pair<std::string, std::string>> entries;
  for (int i = 0; i < table.Count(); ++i) {
    const platform::Variant key = table.Key(i);
    entries.emplace_back(bytes(key), table.HasKey(key) ? bytes(table.Value(key)) : std::string("(none)"));
  }
  return entries;
}

// What every settings file must satisfy, whatever its bytes: it loads to a table; that table, with "app_vers"
// stored as every save stores it, saves; the saved file loads to the same entries, compared as the file holds
// them (to some of them, in order, when the whole table's file would go beyond a cap of the loader), with
// "app_vers" among them; and it saves to the same bytes again. Empty when all hold, else the property that
// failed (never a value read from the file).
inline std::string CheckSettingsFile(std::string_view bytes) {
  const platform::DictionaryPtr table = BPrefs::LoadFromBytes(bytes);
  if (!table) return "a file gave no table";
  table->SetValue("app_vers", BPrefs::AppVersionCode());
  const std::optional<std::string> saved = BPrefs::SaveToBytes(table);
  if (!saved) return "a loaded table could not be saved";
  const platform::DictionaryPtr again = BPrefs::LoadFromBytes(*saved);
  const auto before = EntryRecords(*table);
  const auto after = EntryRecords(*again);
  const platform::MemoryBlockPtr whole = BDictionary::Convert(table);
  if (whole && whole->Size() + 9 <= BPrefs::kMaxFileSize) {
    if (after != before) return "a saved table loaded with other entries";
  } else {
    auto from = before.begin();
    for (const auto& entry : after) {
      from = std::find(from, before.end(), entry);
      if (from == before.end()) return "a saved table loaded with an entry of its own";
      ++from;
    }
  }
  if (!again->HasKey("app_vers") || again->Value("app_vers").Type() != platform::Variant::Kind::Integer)
    return "a saved table loaded without its version";
  if (BPrefs::SaveToBytes(again) != saved) return "a saved table saved to other bytes";
  return {};
}

}  // namespace cyclora::fuzz
