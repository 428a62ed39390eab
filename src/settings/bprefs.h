#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/dictionary.h"
#include "platform/core/folder_item.h"
#include "platform/core/variant.h"

// The program's settings: one table in memory, loaded from the settings file at the first access and written
// back whole by Save.
//
// The file is the 6 bytes "BPrefs", a big-endian 16-bit version (256; a reader takes 256 or more), a flag
// byte (&h80: the payload is enciphered, anything else: plain) and the payload, the table's dictionary record
// (see BDictionary), to the end of the file.
//
// Loading never fails and never blocks: a missing file, anything at the path but a regular file or a link to
// one, a file that cannot be opened or read as a table, one larger than kMaxFileSize, or one whose table a
// save could not write again (with "app_vers" stored and the entries a save leaves out left out) gives the
// empty table, as on a first run. Nothing read from the file is ever logged or shown. A regular file that
// could not be opened or read to its end (no read permission, a read error), and a path that could not be
// looked at for any reason but the file's plain absence (a folder that cannot be searched), is never
// replaced in that run: every Save fails instead.
namespace cyclora::BPrefs {

inline constexpr char kFileName[] = "com.tenbex Prefs";
// Larger files are not read, and a table whose file would be larger cannot be saved. The three text fields
// at their 32,767 characters take at most about 300 KB; the cap stays well above that.
inline constexpr std::int64_t kMaxFileSize = std::int64_t{1} << 20;

// The value stored under the key; KeyNotFoundException when none is.
platform::Variant Value(const platform::Variant& key);
// Stores or replaces the value in memory; the file changes only at Save.
void SetValue(const platform::Variant& key, platform::Variant value);
bool HasKey(const platform::Variant& key);

// Stores AppVersionCode under "app_vers" and replaces the settings file with the whole table; the new file
// takes the old one's place only once every byte is written and flushed. A table whose file would go beyond
// a cap of the loader (kMaxFileSize, BDictionary::kMaxEntries) leaves out entries that the program never
// reads, as many as needed; the program's own entries are always written. IOException, with the reason in
// the user's language (the words that follow the file's path in the failed-save message), whenever the
// file is not written, and the old file then stays as it was byte for byte: a table holding a value the
// format cannot hold, or too large even so, a file that could not be read (or looked at) at the load, no
// preferences folder (or one that cannot be made), anything but a regular file (or a link to one) at the
// path, or a file that cannot be written whole (no space left, a quota, a file size limit, an I/O error).
// Through a link, the link stays and its target is replaced. A table never loaded is loaded first, so a
// save never empties the file unread.
void Save();

// True when the load found a regular file at the path that it could not read, or could not look (see above).
bool FileUnread();
// Whether a settings file stands at the path: one is seen there now, or, where the path cannot be looked at
// now, there was one at the load or the load could not look either.
bool FileIsThere();

// Loads the table unless it exists.
void InitPrefs();
// The table: nil until the first access.
const platform::DictionaryPtr& mPrefs();

// "com.tenbex Prefs" in the preferences folder, whether it exists or not; nil without a preferences folder.
platform::FolderItemPtr PrefsFile();

// The packed version of this build, from the version numbers the build was configured with.
std::int32_t AppVersionCode();
// ((((major * 64 + minor) * 64 + minor) * 2 + 0) * 4 + stage) * 256 + nonRelease, in 32-bit arithmetic
// that wraps; nothing is masked.
std::int32_t PackVersion(int major, int minor, int stage, int nonRelease);

// The 67-byte pass of the settings cipher, built anew at each call from the build's constant text.
std::string GenerateKey();

// The table held by a settings file's bytes; the empty table for anything unreadable, and for a table that
// Save could not write again. Never fails.
platform::DictionaryPtr LoadFromBytes(std::string_view fileBytes);
// The bytes of a settings file holding the table, or as much of it as Save writes; none when the table
// cannot be written (see Save).
std::optional<std::string> SaveToBytes(const platform::DictionaryPtr& table);

}  // namespace cyclora::BPrefs
