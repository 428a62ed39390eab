#include "settings/bdictionary.h"

#include <bit>

#include "platform/core/exceptions.h"

namespace cyclora::BDictionary {
namespace {

using platform::Dictionary;
using platform::DictionaryPtr;
using platform::MemoryBlock;
using platform::MemoryBlockPtr;
using platform::Variant;

// Holds zero bytes, so searches must pass its size explicitly; as a C string it would end at once.
constexpr char kTopLevelMark[] = {'\x00', '\x5B', '\x00', '\x00'};

// Depth and entry counts of one read or one write.
struct Budget {
  int depth = 0;
  int entries = 0;
  bool beyondCaps = false;  // a write stopped at kMaxDepth or kMaxEntries
};

// Messages name sizes and offsets only, never a value.
[[noreturn]] void Unreadable(const std::string& why) {
  throw platform::OutOfBoundsException("The settings record cannot be read: " + why + ".");
}

void Need(const MemoryBlock& record, std::int64_t size) {
  if (record.Size() < size) Unreadable("a record is shorter than its type needs");
}

// Big-endian, whatever the block's own byte order.
std::uint64_t BigEndian(const MemoryBlock& record, std::int64_t offset, int width) {
  std::uint64_t value = 0;
  for (int i = 0; i < width; ++i) value = (value << 8) | static_cast<std::uint64_t>(record.Byte(offset + i));
  return value;
}

std::int32_t Int32At(const MemoryBlock& record, std::int64_t offset) {
  // Bytes FF FF FF FF give -1, so a stored offset can come out negative and callers have to check
  // for it.
  return static_cast<std::int32_t>(BigEndian(record, offset, 4));
}

int TagOf(const MemoryBlock& record) {
  Need(record, 2);
  return static_cast<int>(BigEndian(record, 0, 2));
}

// The years a 19-byte date text can hold; fields such as month 00 or 99 can roll a read date beyond them.
bool InDateRange(const platform::Date& date) {
  return date.Year() >= 0 && date.Year() <= 9999;
}

// The size includes the two tag bytes. Byte order is set before the tag is stored, because the
// setters called later on the record depend on it too.
MemoryBlockPtr NewRecord(int tag, std::int64_t size) {
  auto record = std::make_shared<MemoryBlock>(size);
  record->SetLittleEndian(false);
  record->SetInt16(0, tag);
  return record;
}

MemoryBlockPtr BigEndianCopy(const MemoryBlock& block, std::int64_t offset, std::int64_t length) {
  MemoryBlockPtr copy = block.Copy(offset, length);
  copy->SetLittleEndian(false);
  return copy;
}

MemoryBlockPtr WriteDictionary(const Dictionary& table, Budget& budget);

// Nil is tested first, so an empty object reference becomes a nil record. An object of a class not
// tried here gives null.
MemoryBlockPtr WriteObject(const Variant& value, Budget& budget) {
  if (value.IsNil()) return NilData();
  if (const auto table = value.As<Dictionary>()) return WriteDictionary(*table, budget);
  if (const auto block = value.As<MemoryBlock>()) return MemoryBlockData(*block);
  if (const auto item = value.As<platform::FolderItem>()) return FolderItemData(item);
  return nullptr;
}

MemoryBlockPtr WriteValue(const Variant& value, Budget& budget) {
  switch (value.Type()) {
    case Variant::Kind::Boolean:
      return BooleanData(value.BooleanValue());
    case Variant::Kind::Color:
      return ColorData(value.ColorValue());
    case Variant::Kind::Date:
      return DatetimeData(value.DateValue());
    case Variant::Kind::Double:
      return DoubleData(value.DoubleValue());
    case Variant::Kind::Integer:
      return IntegerData(value.IntegerValue());
    case Variant::Kind::String:
      return StringData(value.EncodedTextValue());
    case Variant::Kind::Object:
      return WriteObject(value, budget);
    // A kind without a record form gives null, and WriteDictionary then abandons the whole table
    // instead of leaving the entry out.
    default:
      return nullptr;
  }
}

MemoryBlockPtr WriteDictionary(const Dictionary& table, Budget& budget) {
  const int count = table.Count();
  if (++budget.depth > kMaxDepth || count > kMaxEntries - budget.entries) {
    budget.beyondCaps = true;
    return nullptr;
  }
  budget.entries += count;
  const MemoryBlockPtr header = NewRecord(kTagDictionary, 2 + 8 * std::int64_t{count});
  std::vector<MemoryBlockPtr> parts{header};
  std::int64_t offset = header->Size();
  for (int i = 0; i < count; ++i) {
    const Variant key = table.Key(i);
    if (!table.HasKey(key)) return nullptr;  // a key unequal to itself (NaN) cannot be looked up
    for (const Variant& item : {key, table.Value(key)}) {
      MemoryBlockPtr record = WriteValue(item, budget);
      if (!record) return nullptr;
      header->SetInt32(2 + 4 * static_cast<std::int64_t>(parts.size() - 1),
                       static_cast<std::int32_t>(offset));
      offset += record->Size();
      parts.push_back(std::move(record));
    }
  }
  --budget.depth;
  return JoinMemoryBlocks(parts);
}

DictionaryPtr ReadDictionary(const MemoryBlock& record, Budget& budget);

Variant ReadValue(const MemoryBlockPtr& record, Budget& budget) {
  if (!record) return Variant::Nil();
  switch (TagOf(*record)) {
    case kTagInteger:
      return ToInteger(*record);
    case kTagDouble:
      return ToDouble(*record);
    case kTagDate:
      return ToDatetime(*record);
    case kTagString:
      return ToString(*record);
    case kTagBoolean:
      return ToBoolean(*record);
    case kTagColor:
      return ToColor(*record);
    case kTagDictionary:
      return ReadDictionary(*record, budget);
    case kTagMemoryBlock:
      return ToMemoryBlock(*record);
    case kTagFolderItem:
      return ToFolderItem(*record);
    case kTagNil:
      return ToNil(*record);
    default:
      // A record with an unknown tag is kept whole, tag included, as a memory block, so one
      // unfamiliar value does not fail the table.
      return BigEndianCopy(*record, 0, record->Size());
  }
}

// The offsets of the records, each within the record and none before the one preceding it, then the end.
std::vector<std::int64_t> RecordBounds(const MemoryBlock& record, Budget& budget) {
  const std::int64_t size = record.Size();
  Need(record, 6);
  const std::int64_t first = Int32At(record, 2);
  if (first < 2 || first > size) Unreadable("the first offset lies outside the record");
  // The first item follows the offset table directly, so its offset gives the table's length: 10
  // means (10 - 2) / 4 = 2 items, one key and one value. As first is at most the record size, the
  // offset reads below stay inside the record.
  const std::int64_t count = (first - 2) / 4;
  // Checked before the reserve below, so a damaged count cannot ask for a huge allocation.
  if (count / 2 > kMaxEntries - budget.entries) Unreadable("the tables hold too many entries");
  budget.entries += static_cast<int>(count / 2);
  std::vector<std::int64_t> bounds;
  bounds.reserve(static_cast<std::size_t>(count + 1));
  for (std::int64_t k = 0; k < count; ++k) {
    const std::int64_t offset = Int32At(record, 2 + 4 * k);
    if (offset > size || (k > 0 && offset < bounds.back())) Unreadable("an offset lies outside its place");
    bounds.push_back(offset);
  }
  // The end closes the last item. An entry with a 6-byte integer key and a 3-byte Boolean gives
  // bounds 10, 16 and 19.
  bounds.push_back(size);
  return bounds;
}

// Does not look at the tag; ReadValue and Convert have matched it before they call. A record of
// just the tag is an empty table.
DictionaryPtr ReadDictionary(const MemoryBlock& record, Budget& budget) {
  if (++budget.depth > kMaxDepth) Unreadable("the tables nest too deep");
  auto table = std::make_shared<Dictionary>();
  if (record.Size() > 2) {
    const std::vector<std::int64_t> bounds = RecordBounds(record, budget);
    Variant key;
    for (std::size_t k = 0; k + 1 < bounds.size(); ++k) {
      const Variant item = ReadValue(BigEndianCopy(record, bounds[k], bounds[k + 1] - bounds[k]), budget);
      // Items alternate between key and value, so even positions are keys. A last key with no
      // value after it is dropped.
      if (k % 2 == 0) {
        key = item;
      } else if (key.Type() == Variant::Kind::String || KeyEquals(key, key)) {
        // An entry under a NaN key could never be looked up or saved; a text always equals itself.
        table->SetValue(key, item);
      }
    }
  }
  --budget.depth;
  return table;
}

}  // namespace

// A null table becomes a nil record, not a null pointer; a null result means that the table could
// not be written.
MemoryBlockPtr Convert(const DictionaryPtr& table) {
  return table ? DictionaryData(*table) : NilData();
}

DictionaryPtr Convert(const MemoryBlockPtr& bytes) {
  if (!bytes) return nullptr;
  const std::string data = bytes->ToBytes();
  const std::string_view tag("\x00\x5B", 2);
  try {
    if (data.size() >= 4) {
      // Bytes before the first mark are skipped: with three of them, start is 3 and the offsets
      // count from there.
      const std::size_t start = data.find(std::string_view(kTopLevelMark, sizeof kTopLevelMark));
      if (start == std::string::npos) return nullptr;
      Budget budget;
      return ReadDictionary(*BigEndianCopy(*bytes, static_cast<std::int64_t>(start),
                                           bytes->Size() - static_cast<std::int64_t>(start)),
                            budget);
    }
    // Too short for the mark, but the bare tag of an empty table still counts, with one extra byte
    // before or after it.
    if (data.size() == 3 && (data.substr(0, 2) == tag || data.substr(1, 2) == tag)) {
      return std::make_shared<Dictionary>();
    }
    if (data == tag) return std::make_shared<Dictionary>();
  } catch (const platform::RuntimeException&) {
    // Any failure inside the block: no table.
  }
  return nullptr;
}

MemoryBlockPtr DictionaryData(const Dictionary& table) {
  Budget budget;
  return WriteDictionary(table, budget);
}

// Unlike Convert, this lets the exception for an unreadable record reach the caller. The limits
// start afresh, so nested tables go through ReadDictionary with the shared budget.
DictionaryPtr ToDictionary(const MemoryBlock& record) {
  Budget budget;
  return ReadDictionary(record, budget);
}

MemoryBlockPtr VariantData(const Variant& value) {
  Budget budget;
  return WriteValue(value, budget);
}

std::optional<EntrySize> EntrySizeOf(const Variant& key, const Variant& value) {
  // As inside the outermost table: one level down, the entry itself counted.
  Budget budget{.depth = 1, .entries = 1};
  std::int64_t bytes = 8;
  for (const Variant& item : {key, value}) {
    const MemoryBlockPtr record = WriteValue(item, budget);
    if (!record) {
      if (budget.beyondCaps) return EntrySize{bytes, kMaxEntries + 1};
      return std::nullopt;
    }
    bytes += record->Size();
  }
  return EntrySize{bytes, budget.entries};
}

Variant ToVariant(const MemoryBlockPtr& record) {
  Budget budget;
  return ReadValue(record, budget);
}

MemoryBlockPtr BooleanData(bool value) {
  MemoryBlockPtr record = NewRecord(kTagBoolean, 3);
  record->SetBoolean(2, value);
  return record;
}

MemoryBlockPtr ColorData(platform::Color value) {
  MemoryBlockPtr record = NewRecord(kTagColor, 5);
  record->SetColor24(2, value);
  return record;
}

// Null for a year outside 0 to 9999, whose text would not fit the 19 bytes left after the tag.
MemoryBlockPtr DatetimeData(const platform::Date& value) {
  if (!InDateRange(value)) return nullptr;
  MemoryBlockPtr record = NewRecord(kTagDate, 21);
  record->SetBytes(2, value.SQLDateTime());
  return record;
}

MemoryBlockPtr DoubleData(double value) {
  MemoryBlockPtr record = NewRecord(kTagDouble, 10);
  record->SetDouble(2, value);
  return record;
}

MemoryBlockPtr IntegerData(std::int32_t value) {
  MemoryBlockPtr record = NewRecord(kTagInteger, 6);
  record->SetInt32(2, value);
  return record;
}

MemoryBlockPtr StringData(const platform::EncodedText& value) {
  MemoryBlockPtr record = NewRecord(kTagString, 6 + static_cast<std::int64_t>(value.bytes.size()));
  // The encoding's code precedes the text, with -1 for a text without one. Two bytes of text make
  // an 8-byte record.
  record->SetInt32(2, value.encoding ? value.encoding->Code() : -1);
  record->SetBytes(6, value.bytes);
  return record;
}

// Only the bytes are stored, not the block's byte order; ToMemoryBlock returns a big-endian block
// whatever the original was.
MemoryBlockPtr MemoryBlockData(const MemoryBlock& value) {
  MemoryBlockPtr record = NewRecord(kTagMemoryBlock, 2 + value.Size());
  record->SetBytes(2, value.ToBytes());
  return record;
}

// A null item leaves only the tag, which ToFolderItem reads back as null.
MemoryBlockPtr FolderItemData(const platform::FolderItemPtr& value) {
  const std::string reference = value ? value->GetSaveInfo() : std::string();
  MemoryBlockPtr record = NewRecord(kTagFolderItem, 2 + static_cast<std::int64_t>(reference.size()));
  record->SetBytes(2, reference);
  return record;
}

MemoryBlockPtr NilData(const Variant&) {
  return NewRecord(kTagNil, 2);
}

bool ToBoolean(const MemoryBlock& record) {
  Need(record, 3);
  return record.Byte(2) != 0;
}

platform::Color ToColor(const MemoryBlock& record) {
  Need(record, 5);
  return record.Color24(2);
}

platform::Date ToDatetime(const MemoryBlock& record) {
  Need(record, 21);
  platform::Date date(1904, 1, 1);  // not Date(): that would ask the clock
  date.SetSQLDateTime(record.Bytes(2, 19));
  // Tested after parsing, so that a date accepted here can be written again by DatetimeData.
  if (!InDateRange(date)) Unreadable("a date lies outside the years 0 to 9999");
  return date;
}

double ToDouble(const MemoryBlock& record) {
  Need(record, 10);
  // The bits are assembled as an integer first, so the result does not depend on the machine's
  // byte order.
  return std::bit_cast<double>(BigEndian(record, 2, 8));
}

std::int32_t ToInteger(const MemoryBlock& record) {
  Need(record, 6);
  return Int32At(record, 2);
}

platform::EncodedText ToString(const MemoryBlock& record) {
  Need(record, 6);
  const std::int32_t code = Int32At(record, 2);
  // An unknown code keeps the bytes as they are rather than failing the whole file.
  return platform::DefineEncoding(record.Bytes(6, record.Size() - 6),
                                  code == -1 ? std::nullopt : platform::Encodings::GetFromCode(code));
}

MemoryBlockPtr ToMemoryBlock(const MemoryBlock& record) {
  Need(record, 2);
  return BigEndianCopy(record, 2, record.Size() - 2);
}

platform::FolderItemPtr ToFolderItem(const MemoryBlock& record) {
  Need(record, 2);
  if (record.Size() == 2) return nullptr;
  return platform::FolderItem::FromSaveInfo(record.Bytes(2, record.Size() - 2));
}

Variant ToNil(const MemoryBlock&) {
  return Variant::Nil();
}

// No block may be null; WriteDictionary returns before it would add one. The result takes the
// first block's byte order, so a joined table stays big-endian like its header. An empty list
// gives an empty block.
MemoryBlockPtr JoinMemoryBlocks(const std::vector<MemoryBlockPtr>& blocks) {
  std::string bytes;
  for (const MemoryBlockPtr& block : blocks) bytes += block->ToBytes();
  MemoryBlockPtr joined = MemoryBlock::FromBytes(bytes);
  if (!blocks.empty()) joined->SetLittleEndian(blocks.front()->LittleEndian());
  return joined;
}

}  // namespace cyclora::BDictionary
