#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/date.h"
#include "platform/core/dictionary.h"
#include "platform/core/encodings.h"
#include "platform/core/folder_item.h"
#include "platform/core/memory_block.h"
#include "platform/core/variant.h"

// The tagged value format of the settings file and its cipher.
//
// Every value is a record: a 16-bit tag naming its type, then the value's bytes, all big-endian. A dictionary
// record holds an offset table and the key and value records of its entries, so tables nest. Every writer
// returns a new big-endian block.
//
// Reading never fails towards the program: Convert gives no table for any block it cannot read. The lower
// readers raise OutOfBoundsException for a record too short for its type, a dictionary record whose offsets
// are not increasing within the record, or one beyond the limits below.
namespace cyclora::BDictionary {

// Tables nest at most this deep (the outermost table is level 1); deeper ones are neither read nor written,
// which also stops a table that contains itself.
inline constexpr int kMaxDepth = 32;
// All the tables of one record together hold at most this many entries (the settings table has fourteen).
// Building a table compares each new key with every key before it (by the hash of its folded text first),
// so this cap and the file-size cap bound the time a hostile file can take to load: about ten milliseconds
// for a file at the size cap with this many long keys alike up to their last characters, the loader's check
// that it saves again included.
inline constexpr int kMaxEntries = 128;

inline constexpr int kTagInteger = 2;
inline constexpr int kTagDouble = 5;
inline constexpr int kTagDate = 7;
inline constexpr int kTagString = 8;
inline constexpr int kTagBoolean = 11;
inline constexpr int kTagColor = 16;
inline constexpr int kTagNil = 51;
inline constexpr int kTagMemoryBlock = 71;
inline constexpr int kTagDictionary = 91;
inline constexpr int kTagFolderItem = 381;

// The dictionary record of a table; a nil table gives the nil record. Nothing (nullptr) when the table holds
// a value of a type the format cannot hold, anywhere, or goes beyond kMaxDepth or kMaxEntries.
platform::MemoryBlockPtr Convert(const platform::DictionaryPtr& table);
// The table of the first dictionary record found in the bytes (leading bytes are skipped); nullptr when there
// is none or it cannot be read.
platform::DictionaryPtr Convert(const platform::MemoryBlockPtr& bytes);

// The dictionary record of a table; nullptr as for Convert.
platform::MemoryBlockPtr DictionaryData(const platform::Dictionary& table);
// A new table from a dictionary record; a later entry with an equal key replaces an earlier one; a last key
// without a value, and an entry whose key is not equal to itself (NaN), are dropped.
platform::DictionaryPtr ToDictionary(const platform::MemoryBlock& record);

// What one entry adds to the dictionary record of the outermost table: `bytes`, its two offsets and its key
// and value records, and `entries`, itself and the entries of the tables inside it (above kMaxEntries when
// its tables alone go beyond kMaxDepth or kMaxEntries). Nothing when the key or the value cannot be written
// for its type (see VariantData). The record of a table is 2 bytes and what its entries add.
struct EntrySize {
  std::int64_t bytes = 0;
  int entries = 0;
};
std::optional<EntrySize> EntrySizeOf(const platform::Variant& key, const platform::Variant& value);

// The record of a value; nullptr for an empty Variant, a 64-bit integer, a Single, a Currency, a date outside
// the years 0 to 9999, any object that is not nil, a Dictionary, a MemoryBlock or a FolderItem, and a table
// with a key that is not equal to itself (NaN).
platform::MemoryBlockPtr VariantData(const platform::Variant& value);
// The value of a record by its tag. A record of tag 9 or of a tag the format does not list comes back as a
// MemoryBlock holding the whole record; a nil block gives nil.
platform::Variant ToVariant(const platform::MemoryBlockPtr& record);

platform::MemoryBlockPtr BooleanData(bool value);
platform::MemoryBlockPtr ColorData(platform::Color value);
// The date's SQLDateTime text ("YYYY-MM-DD HH:MM:SS"); nothing for a date outside the years 0 to 9999.
platform::MemoryBlockPtr DatetimeData(const platform::Date& value);
platform::MemoryBlockPtr DoubleData(double value);
platform::MemoryBlockPtr IntegerData(std::int32_t value);
// The encoding's code (-1 for a text without one), then the text's bytes.
platform::MemoryBlockPtr StringData(const platform::EncodedText& value);
platform::MemoryBlockPtr MemoryBlockData(const platform::MemoryBlock& value);
// The item's saved reference; a nil item gives the tag alone.
platform::MemoryBlockPtr FolderItemData(const platform::FolderItemPtr& value);
platform::MemoryBlockPtr NilData(const platform::Variant& value = platform::Variant::Nil());

// Each reader takes the whole record, tag included. Bytes after a fixed-size value are ignored. A date text
// whose fields roll over beyond the years 0 to 9999 cannot be read.
bool ToBoolean(const platform::MemoryBlock& record);  // any byte but 0 is True
platform::Color ToColor(const platform::MemoryBlock& record);
platform::Date ToDatetime(const platform::MemoryBlock& record);
double ToDouble(const platform::MemoryBlock& record);
std::int32_t ToInteger(const platform::MemoryBlock& record);
// Code -1, or a code of no known encoding, gives the raw bytes without an encoding.
platform::EncodedText ToString(const platform::MemoryBlock& record);
platform::MemoryBlockPtr ToMemoryBlock(const platform::MemoryBlock& record);
// Nil for the tag alone.
platform::FolderItemPtr ToFolderItem(const platform::MemoryBlock& record);
platform::Variant ToNil(const platform::MemoryBlock& record);

// One new block with the bytes of the blocks in order, in the byte order of the first; empty for none.
platform::MemoryBlockPtr JoinMemoryBlocks(const std::vector<platform::MemoryBlockPtr>& blocks);

// The cipher. Each byte meets the key byte of its position modulo the key's length: an odd key byte is added
// and an even one subtracted (modulo 256) when enciphering, the other way round when deciphering. Both work
// in place and return the same block; nil stays nil. This hides the settings from a glance, nothing more.
platform::MemoryBlockPtr Encrypt(const platform::MemoryBlockPtr& data, const std::string& pass);
platform::MemoryBlockPtr Decrypt(const platform::MemoryBlockPtr& data, const std::string& pass);
// A pass of 64 bytes or more is its own key; a shorter one is stretched to 64 bytes by four MD5 digests.
platform::MemoryBlockPtr EncryptionKey(const std::string& pass);

}  // namespace cyclora::BDictionary
