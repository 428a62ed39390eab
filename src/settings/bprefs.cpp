#include "settings/bprefs.h"

#include <vector>

#include "platform/core/binary_stream.h"
#include "platform/core/exceptions.h"
#include "platform/core/md5.h"
#include "platform/core/memory_block.h"
#include "platform/core/program_context.h"
#include "platform/core/text.h"
#include "platform/version_info.h"
#include "settings/bdictionary.h"
#include "settings/save_reasons.h"
#include "shell/texts/textos.h"

namespace cyclora::BPrefs {
namespace {

constexpr std::string_view kMagic = "BPrefs";
constexpr int kVersion = 256;
constexpr int kEnciphered = 0x80;
constexpr std::int64_t kHeaderSize = 9;
constexpr std::size_t kPassSize = 67;
constexpr std::size_t kPassStart = 7;

struct Module {
  platform::DictionaryPtr mPrefs;
  bool fileUnread = false;
  // What the load saw at the path.
  platform::FolderItem::Sight atLoad = platform::FolderItem::Sight::kNothing;
};

using Kind = platform::Variant::Kind;

// The keys the program stores, with the kind of value it stores under each: the entries it reads (and
// "app_vers", which every save writes).
constexpr struct {
  std::string_view key;
  Kind kind;
} kProgramKeys[] = {
    {"durciclo", Kind::String},  {"luteo", Kind::String},       {"fechamens1", Kind::String},
    {"rbevitar", Kind::Boolean}, {"rbconcebir", Kind::Boolean}, {"rbnino", Kind::Boolean},
    {"rbnina", Kind::Boolean},   {"disclaimer", Kind::Boolean}, {"helptip", Kind::Boolean},
    {"ckupdt", Kind::Boolean},   {"durmens", Kind::Integer},    {"fertpre", Kind::Integer},
    {"fertpost", Kind::Integer}, {"app_vers", Kind::Integer},
};

bool ProgramReads(const platform::Variant& key, const platform::Variant& value) {
  if (key.Type() != Kind::String) return false;
  const std::u32string folded = platform::CaseFolded(key.StringValue());  // once: a key may be long
  for (const auto& known : kProgramKeys) {
    // As the table finds it: letter case aside.
    if (platform::CaseFolded(known.key) == folded) return value.Type() == known.kind;
  }
  return false;
}

platform::DictionaryPtr& Table() {
  InitPrefs();
  return platform::ProgramGlobal<Module>().mPrefs;
}

platform::DictionaryPtr EmptyTable() {
  return std::make_shared<platform::Dictionary>();
}

// The fields of a settings file as read.
struct FileParts {
  std::string magic;
  int version = 0;
  int flag = 0;
  std::string payload;
};

platform::DictionaryPtr TableOf(const FileParts& file) {
  if (file.magic != kMagic || file.version < kVersion) return EmptyTable();
  const platform::MemoryBlockPtr payload = platform::MemoryBlock::FromBytes(file.payload);
  // Decrypt changes the payload block itself, so its return value can be dropped.
  if (file.flag == kEnciphered) BDictionary::Decrypt(payload, GenerateKey());
  platform::DictionaryPtr table = BDictionary::Convert(payload);
  return table ? table : EmptyTable();
}

// The whole file through the one parser of LoadFromBytes. Only a regular file is opened, so a pipe, a
// device or a folder at the path reads as a first run without blocking. `unread` tells a regular file that
// could not be opened or read to its end, or a path that could not be looked at (a folder that cannot be
// searched yet): what is there is not the user's to lose.
platform::DictionaryPtr ReadFile(const platform::FolderItemPtr& file, bool& unread,
                                 platform::FolderItem::Sight& seen) {
  using Sight = platform::FolderItem::Sight;
  seen = file ? file->Look() : Sight::kNothing;
  const platform::BinaryStreamPtr stream = file ? file->OpenAsBinaryFile(false) : nullptr;
  if (!stream) {
    unread = file && (seen == Sight::kUnknown || file->IsRegularFile());
    return EmptyTable();
  }
  // A byte beyond the cap is enough to refuse a file that grows while it is read.
  const std::int64_t length = stream->Length();
  const std::string bytes = length > kMaxFileSize ? std::string() : stream->Read(kMaxFileSize + 1);
  stream->Close();
  unread = length <= kMaxFileSize && static_cast<std::int64_t>(bytes.size()) < length;
  return LoadFromBytes(bytes);
}

// The table as the file can hold it. When the whole table would go beyond a cap of the loader, entries that
// the program never reads are left out, in the table's order, as many as needed for the rest to fit; the
// entries it reads are always kept. Nil when an entry cannot be written at all.
platform::DictionaryPtr FittingTable(const platform::DictionaryPtr& table) {
  struct Entry {
    platform::Variant key;
    platform::Variant value;
    BDictionary::EntrySize size;
    bool kept;
  };
  std::vector<Entry> entries;
  std::int64_t bytes = kHeaderSize + 2;
  int count = 0;
  for (int i = 0; i < table->Count(); ++i) {
    const platform::Variant key = table->Key(i);
    if (!table->HasKey(key)) return nullptr;  // a key unequal to itself (NaN)
    const platform::Variant value = table->Value(key);
    const std::optional<BDictionary::EntrySize> size = BDictionary::EntrySizeOf(key, value);
    if (!size) return nullptr;
    const bool read = ProgramReads(key, value);
    if (read) {
      bytes += size->bytes;
      count += size->entries;
    }
    entries.push_back({key, value, *size, read});
  }
  for (Entry& entry : entries) {
    if (entry.kept || bytes + entry.size.bytes > kMaxFileSize ||
        count + entry.size.entries > BDictionary::kMaxEntries)
      continue;
    entry.kept = true;
    bytes += entry.size.bytes;
    count += entry.size.entries;
  }
  auto fitting = EmptyTable();
  for (const Entry& entry : entries) {
    if (entry.kept) fitting->SetValue(entry.key, entry.value);
  }
  return fitting;
}

// The table's record as a save writes it, before it is enciphered; nil with the reason, in words, when it
// cannot be written or its file would be too large to load again even without the entries that may be left
// out.
platform::MemoryBlockPtr RecordToWrite(const platform::DictionaryPtr& table, std::string& failure) {
  platform::MemoryBlockPtr record = BDictionary::Convert(table);
  if (!record || kHeaderSize + record->Size() > kMaxFileSize) {
    const platform::DictionaryPtr fitting = FittingTable(table);
    record = fitting ? BDictionary::Convert(fitting) : nullptr;
  }
  if (!record) {
    failure = Textos::kSettingsValueNotStored();
    return nullptr;
  }
  if (kHeaderSize + record->Size() > kMaxFileSize) {
    failure = SaveReasons::TooLarge(kHeaderSize + record->Size(), kMaxFileSize);
    return nullptr;
  }
  return record;
}

platform::MemoryBlockPtr EncipheredRecord(const platform::DictionaryPtr& table, std::string& failure) {
  const platform::MemoryBlockPtr record = RecordToWrite(table, failure);
  return record ? BDictionary::Encrypt(record, GenerateKey()) : nullptr;
}

// What every save stores before it writes, over a value of any kind or letter case under the key.
void StoreVersion(platform::Dictionary& table) {
  table.SetValue("app_vers", AppVersionCode());
}

// A loaded table is taken only when every save can write it again: with the entry that each save stores
// and through the save's own record, leaving out what a save leaves out, so that what loads and what saves
// cannot drift apart. Any other table counts as beyond the cap, as a first run whose save replaces the file.
bool SavesAgain(const platform::Dictionary& loaded) {
  const auto saved = std::make_shared<platform::Dictionary>(loaded);
  StoreVersion(*saved);
  std::string failure;
  return RecordToWrite(saved, failure) != nullptr;
}

}  // namespace

platform::Variant Value(const platform::Variant& key) {
  return Table()->Value(key);
}

void SetValue(const platform::Variant& key, platform::Variant value) {
  Table()->SetValue(key, std::move(value));
}

bool HasKey(const platform::Variant& key) {
  return Table()->HasKey(key);
}

void Save() {
  const platform::FolderItemPtr file = PrefsFile();
  StoreVersion(*Table());
  if (FileUnread()) throw platform::IOException(Textos::kSettingsFileUnread());
  std::string failure;
  const platform::MemoryBlockPtr record = EncipheredRecord(Table(), failure);
  if (!record) throw platform::IOException(failure);
  if (!file) throw platform::IOException(Textos::kSettingsNoFolder());
  platform::FileFault fault;
  if (!file->Parent()->CreateAsFolder(&fault)) throw platform::IOException(SaveReasons::Of(fault));
  try {
    const platform::BinaryStreamPtr stream = file->CreateBinaryFile("????");
    stream->SetLittleEndian(false);
    stream->Write(std::string(kMagic));
    stream->WriteShort(kVersion);
    stream->WriteByte(kEnciphered);
    stream->Write(record->ToBytes());
    stream->Close();
  } catch (const platform::IOException& e) {
    throw platform::IOException(SaveReasons::Of(e.Fault()));
  }
}

void InitPrefs() {
  Module& module = platform::ProgramGlobal<Module>();
  if (!module.mPrefs) module.mPrefs = ReadFile(PrefsFile(), module.fileUnread, module.atLoad);
}

bool FileIsThere() {
  using Sight = platform::FolderItem::Sight;
  InitPrefs();
  const platform::FolderItemPtr file = PrefsFile();
  const Sight now = file ? file->Look() : Sight::kNothing;
  if (now != Sight::kUnknown) return now == Sight::kRegularFile;
  // Where the path cannot be looked at now, as the load left it: it kept whatever it could not look at.
  const Sight atLoad = platform::ProgramGlobal<Module>().atLoad;
  return atLoad == Sight::kRegularFile || atLoad == Sight::kUnknown;
}

bool FileUnread() {
  InitPrefs();
  return platform::ProgramGlobal<Module>().fileUnread;
}

const platform::DictionaryPtr& mPrefs() {
  return platform::ProgramGlobal<Module>().mPrefs;
}

platform::FolderItemPtr PrefsFile() {
  const platform::FolderItemPtr folder = platform::SpecialFolder::Preferences();
  return folder ? folder->Child(kFileName) : nullptr;
}

std::int32_t AppVersionCode() {
  return PackVersion(platform::build::kMajor, platform::build::kMinor, platform::build::kStageCode,
                     platform::build::kNonRelease);
}

std::int32_t PackVersion(int major, int minor, int stage, int nonRelease) {
  // Unsigned, so that a number too large for its bits carries upwards and wraps instead of overflowing.
  const auto u = [](int n) { return static_cast<std::uint32_t>(n); };
  // Version 1, 2 with stage 3 and non-release 4 runs through 66, 4226, 8452 and 33811 to 33811 *
  // 256 + 4 = 8655620.
  const std::uint32_t packed =
      ((((u(major) * 64 + u(minor)) * 64 + u(minor)) * 2 + 0) * 4 + u(stage)) * 256 + u(nonRelease);
  return static_cast<std::int32_t>(packed);
}

std::string GenerateKey() {
  const std::string text = CYCLORA_SETTINGS_PASS_TEXT;
  std::string chain = platform::Md5(text + platform::Left(text, 5));
  // Each digest covers all the digests before it, so the order of the pieces is part of the key.
  // Five digests of 16 bytes make 80 bytes, of which bytes 7 to 73 are kept. At 67 bytes the pass
  // is long enough for EncryptionKey to use it unstretched.
  for (const std::string& piece :
       {platform::Str(text.size() * 3 + 17), platform::Mid(text, 4, 6), text, platform::Right(text, 3)}) {
    chain += platform::Md5(chain + piece);
  }
  return chain.substr(kPassStart, kPassSize);
}

platform::DictionaryPtr LoadFromBytes(std::string_view fileBytes) {
  const auto size = static_cast<std::int64_t>(fileBytes.size());
  if (size < kHeaderSize || size > kMaxFileSize) return EmptyTable();
  const platform::MemoryBlockPtr file = platform::MemoryBlock::FromBytes(fileBytes);
  file->SetLittleEndian(false);
  platform::DictionaryPtr table =
      TableOf({file->Bytes(0, static_cast<std::int64_t>(kMagic.size())), file->Int16(6), file->Byte(8),
               file->Bytes(kHeaderSize, size - kHeaderSize)});
  return SavesAgain(*table) ? table : EmptyTable();
}

std::optional<std::string> SaveToBytes(const platform::DictionaryPtr& table) {
  std::string failure;
  const platform::MemoryBlockPtr record = EncipheredRecord(table, failure);
  if (!record) return std::nullopt;
  const auto header = std::make_shared<platform::MemoryBlock>(kHeaderSize);
  header->SetLittleEndian(false);
  header->SetBytes(0, kMagic);
  header->SetInt16(6, kVersion);
  header->SetByte(8, kEnciphered);
  return header->ToBytes() + record->ToBytes();
}

}  // namespace cyclora::BPrefs
