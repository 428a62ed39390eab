/*
 * Keeps the settings table in one program-wide slot and moves it to and from the bytes of the
 * settings file. Access by key goes through Table, which fills the slot from the file while it is
 * still nil. Loading checks the size, then the mark and version, deciphers if flagged and parses,
 * and falls back to the empty table when a step fails. Saving builds, measures and enciphers the
 * record before it touches the file.
 */
#include "settings/bprefs.h"

#include "platform/core/binary_stream.h"
#include "platform/core/exceptions.h"
#include "platform/core/md5.h"
#include "platform/core/memory_block.h"
#include "platform/core/program_context.h"
#include "platform/core/text.h"
#include "platform/version_info.h"
#include "settings/bdictionary.h"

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
};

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
// device or a folder at the path reads as a first run without blocking.
platform::DictionaryPtr ReadFile(const platform::FolderItemPtr& file) {
  const platform::BinaryStreamPtr stream = file ? file->OpenAsBinaryFile(false) : nullptr;
  if (!stream) return EmptyTable();
  // A byte beyond the cap is enough to refuse a file that grows while it is read.
  const std::string bytes = stream->Length() > kMaxFileSize ? std::string() : stream->Read(kMaxFileSize + 1);
  stream->Close();
  // A file over the cap arrives here as an empty text, which is shorter than the header and so
  // gives the empty table.
  return LoadFromBytes(bytes);
}

// The table's record, enciphered; nil with the reason, in words, when it cannot be written or its file
// would be too large to load again.
platform::MemoryBlockPtr EncipheredRecord(const platform::DictionaryPtr& table, std::string& failure) {
  const platform::MemoryBlockPtr record = BDictionary::Convert(table);
  if (!record) {
    failure = "they hold a value that the settings file cannot store";
    return nullptr;
  }
  // The header counts too: it takes 9 of the 1,048,576 bytes, so the largest record that passes
  // has 1,048,567. LoadFromBytes applies the same limit to the whole file.
  if (kHeaderSize + record->Size() > kMaxFileSize) {
    failure = "they would take " + platform::Str(kHeaderSize + record->Size()) +
              " bytes, and a settings file holds at most " + platform::Str(kMaxFileSize);
    return nullptr;
  }
  return BDictionary::Encrypt(record, GenerateKey());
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
  // This goes through Table, so a table not yet loaded is read from the old file here, before that
  // file is replaced. The new value stays in memory even when the save then fails.
  SetValue("app_vers", AppVersionCode());
  std::string failure;
  // The record must be complete before CreateBinaryFile is called, so that a table that cannot be
  // stored leaves the old file alone.
  const platform::MemoryBlockPtr record = EncipheredRecord(Table(), failure);
  if (!record) throw platform::IOException("The settings cannot be saved: " + failure + ".");
  if (!file) throw platform::IOException("The settings cannot be saved: there is no preferences folder.");
  const platform::BinaryStreamPtr stream = file->CreateBinaryFile("????");
  // Version 256 must go out as the bytes 1 and 0, the order in which LoadFromBytes reads it.
  stream->SetLittleEndian(false);
  stream->Write(std::string(kMagic));
  stream->WriteShort(kVersion);
  stream->WriteByte(kEnciphered);
  stream->Write(record->ToBytes());
  stream->Close();
}

void InitPrefs() {
  platform::DictionaryPtr& table = platform::ProgramGlobal<Module>().mPrefs;
  // ReadFile gives a table even when there is no file, so the slot is filled after the first call,
  // and later calls keep the changes not yet saved.
  if (!table) table = ReadFile(PrefsFile());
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
  // The size check above keeps these fixed offsets inside the block; a file of exactly 9 bytes has
  // an empty payload.
  return TableOf({file->Bytes(0, static_cast<std::int64_t>(kMagic.size())), file->Int16(6), file->Byte(8),
                  file->Bytes(kHeaderSize, size - kHeaderSize)});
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
