/*
 * Checks how BDictionary turns a table into bytes and back. A record is a two-byte tag followed by
 * its content; a table's content is a list of four-byte offsets, for key and value in turn, and
 * then the records they point to. Table and Written build and write, Read parses, and
 * hand-assembled bytes cover what the writer would refuse to produce. Convert reports failure in
 * either direction by a null result, never by part of a table.
 */
#include "settings/bdictionary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "cyclora/settings/settings_bytes.h"
#include "platform/core/exceptions.h"

namespace cyclora {
namespace {

using namespace settings_test;
using platform::Dictionary;
using platform::DictionaryPtr;
using platform::MemoryBlock;
using platform::Variant;

// Entries go in one by one in the given order, which is also the order of their records when
// written.
DictionaryPtr Table(std::initializer_list<std::pair<Variant, Variant>> entries) {
  auto table = std::make_shared<Dictionary>();
  for (const auto& [key, value] : entries) table->SetValue(key, value);
  return table;
}

std::string Written(const DictionaryPtr& table) {
  const platform::MemoryBlockPtr record = BDictionary::Convert(table);
  EXPECT_NE(record, nullptr);
  // The failed expectation is already recorded; the empty string lets the calling test go on
  // without dereferencing null.
  return record ? record->ToBytes() : std::string();
}

DictionaryPtr Read(const std::string& bytes) {
  return BDictionary::Convert(Block(bytes));
}

TEST(BDictionaryFormat, WorkedExamplesWriteAndReadBack) {
  // In the first example two offsets after the tag put the key record at 2 + 2 * 4 = 10 (0A). That
  // record takes 2 bytes of tag, 4 of encoding and 5 letters, so the value starts at 21 (15).
  const struct {
    DictionaryPtr table;
    std::string bytes;
  } cases[] = {
      {Table({{"luteo", "14"}}),
       Hex("00 5B 00 00 00 0A 00 00 00 15 00 08 08 00 01 00 6C 75 74 65 6F 00 08 08 00 01 00 31 34")},
      {Table({{"rbnino", true}}),
       Hex("00 5B 00 00 00 0A 00 00 00 16 00 08 08 00 01 00 72 62 6E 69 6E 6F 00 0B 01")},
      {Table({}), Hex("00 5B")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToHex(Written(c.table)), ToHex(c.bytes));
    const DictionaryPtr back = Read(c.bytes);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->Count(), c.table->Count());
    for (int i = 0; i < back->Count(); ++i) {
      EXPECT_EQ(back->Key(i).StringValue(), c.table->Key(i).StringValue());
      EXPECT_EQ(back->Value(back->Key(i)).StringValue(), c.table->Value(c.table->Key(i)).StringValue());
    }
  }
  // 10 bytes of tag and offsets, 11 of key and 8 of value; below, 10, 12 and 3.
  EXPECT_EQ(Written(Table({{"luteo", "14"}})).size(), 29u);
  EXPECT_EQ(Written(Table({{"rbnino", true}})).size(), 25u);
  // A null table is written as a nil value, unlike an empty table, which keeps the table tag.
  EXPECT_EQ(ToHex(BDictionary::Convert(DictionaryPtr())->ToBytes()), "00 33") << "a nil table";
}

TEST(BDictionaryFormat, EachTypeHasItsRecord) {
  const auto block = Block("ab");
  const auto item = std::make_shared<platform::FolderItem>("/tmp/x y");
  // Numbers are big-endian, a date is its 19 characters of text, and text carries a four-byte
  // encoding code before its bytes, FF FF FF FF standing for no encoding. Blocks and paths have no
  // length field: they run to the end of their record.
  const struct {
    Variant value;
    std::string record;
  } cases[] = {
      {Variant(28), Hex("00 02 00 00 00 1C")},
      {Variant(-1), Hex("00 02 FF FF FF FF")},
      {Variant(1.5), Hex("00 05 3F F8 00 00 00 00 00 00")},
      {Variant(platform::Date(2009, 9, 5, 13, 4, 5)), Hex("00 07") + "2009-09-05 13:04:05"},
      {Variant("14"), Hex("00 08 08 00 01 00 31 34")},
      {Variant(""), Hex("00 08 08 00 01 00")},
      {Variant(platform::DefineEncoding("\xE9", std::nullopt)), Hex("00 08 FF FF FF FF E9")},
      {Variant(platform::DefineEncoding("\xE9", platform::Encodings::ISOLatin1())),
       Hex("00 08 00 00 02 01 E9")},
      {Variant(true), Hex("00 0B 01")},
      {Variant(false), Hex("00 0B 00")},
      {Variant(platform::Color::FromRgb(0x000001)), Hex("00 10 00 00 01")},
      {Variant::Nil(), Hex("00 33")},
      {Variant(block), Hex("00 47 61 62")},
      {Variant(item), Hex("01 7D") + "/tmp/x y"},
      {Variant(std::make_shared<Dictionary>()), Hex("00 5B")},
  };
  for (const auto& c : cases) {
    const platform::MemoryBlockPtr record = BDictionary::VariantData(c.value);
    ASSERT_NE(record, nullptr) << ToHex(c.record);
    EXPECT_EQ(ToHex(record->ToBytes()), ToHex(c.record));
    EXPECT_FALSE(record->LittleEndian());
  }
  // A null item is the tag alone, which reads back as nil.
  EXPECT_EQ(ToHex(BDictionary::FolderItemData(nullptr)->ToBytes()), "01 7D");
}

TEST(BDictionaryFormat, EveryTypeReadsBackWithinATable) {
  // The length is given because the first byte is zero, which would otherwise end the literal.
  // Within a table a block must keep such bytes, its end being known from the offsets.
  const auto block = Block(std::string("\0\x01\xFF", 3));
  const auto item = std::make_shared<platform::FolderItem>("/tmp/x y");
  const DictionaryPtr nested = Table({{"inner", 7}, {8, "eight"}});
  const DictionaryPtr table = Table({
      {"int", std::numeric_limits<std::int32_t>::min()},
      {"double", -0.25},
      {"date", platform::Date(2050, 12, 31, 23, 59, 58)},
      {"utf8", "ni\xC3\xB1o"},
      {"raw", platform::DefineEncoding(std::string("\xFF\0", 2), std::nullopt)},
      {"latin1", platform::DefineEncoding("\xF1", platform::Encodings::ISOLatin1())},
      {"yes", true},
      {"no", false},
      {"color", platform::Color::FromRgb(0x123456)},
      {"nil", Variant::Nil()},
      {"nested", nested},
      {"block", block},
      {"item", item},
      {42, "integer key"},
  });
  const DictionaryPtr back = Read(Written(table));
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->Count(), table->Count());
  // Keys are compared by position, so this also holds the writer and the reader to the table's
  // order.
  for (int i = 0; i < table->Count(); ++i) EXPECT_TRUE(KeyEquals(back->Key(i), table->Key(i))) << i;
  EXPECT_EQ(back->Value("int").IntegerValue(), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(back->Value("double").Type(), Variant::Kind::Double);
  EXPECT_EQ(back->Value("double").DoubleValue(), -0.25);
  EXPECT_EQ(back->Value("date").DateValue(), platform::Date(2050, 12, 31, 23, 59, 58));
  // Compares the encoding along with the bytes; StringValue would not show whether the encoding
  // survived.
  EXPECT_EQ(back->Value("utf8").EncodedTextValue(), table->Value("utf8").EncodedTextValue());
  EXPECT_EQ(back->Value("raw").EncodedTextValue(), table->Value("raw").EncodedTextValue());
  // StringValue gives UTF-8, so the one Latin-1 byte F1 comes out as two.
  EXPECT_EQ(back->Value("latin1").StringValue(), "\xC3\xB1");
  EXPECT_EQ(back->Value("yes").Type(), Variant::Kind::Boolean);
  EXPECT_TRUE(back->Value("yes").BooleanValue());
  EXPECT_FALSE(back->Value("no").BooleanValue());
  EXPECT_EQ(back->Value("color").ColorValue(), platform::Color::FromRgb(0x123456));
  EXPECT_TRUE(back->Value("nil").IsNil());
  const auto nestedBack = back->Value("nested").As<Dictionary>();
  ASSERT_NE(nestedBack, nullptr);
  EXPECT_EQ(nestedBack->Count(), 2);
  EXPECT_EQ(nestedBack->Value("inner").IntegerValue(), 7);
  EXPECT_EQ(nestedBack->Value(8).StringValue(), "eight");
  ASSERT_NE(back->Value("block").As<MemoryBlock>(), nullptr);
  EXPECT_EQ(back->Value("block").As<MemoryBlock>()->ToBytes(), block->ToBytes());
  ASSERT_NE(back->Value("item").As<platform::FolderItem>(), nullptr);
  EXPECT_EQ(back->Value("item").As<platform::FolderItem>()->GetSaveInfo(), "/tmp/x y");
  EXPECT_EQ(back->Value(42).StringValue(), "integer key");
}

// An object of a class for which the format has no record.
class Stranger : public platform::Object {};

TEST(BDictionaryFormat, UnsupportedValuesWriteNothing) {
  // An empty Variant is not Nil, which does have a record. The 64-bit integer, the single and the
  // currency are refused for their type, however small the value, and the dates because their
  // years fall outside 0 to 9999.
  const Variant unsupported[] = {Variant(),
                                 Variant(std::int64_t{1}),
                                 Variant(1.5f),
                                 Variant(platform::Currency{10000}),
                                 Variant(std::make_shared<Stranger>()),
                                 Variant(platform::Date(10000, 1, 1)),
                                 Variant(platform::Date(-1, 12, 31))};
  for (const Variant& value : unsupported) {
    EXPECT_EQ(BDictionary::VariantData(value), nullptr) << value.VarType();
    // One value that cannot be written voids the whole table, the good entry beside it included,
    // so no caller ever saves a table with entries silently left out.
    EXPECT_EQ(BDictionary::Convert(Table({{"luteo", "14"}, {"bad", value}})), nullptr) << "as a value";
    EXPECT_EQ(BDictionary::Convert(Table({{value, "14"}})), nullptr) << "as a key";
    EXPECT_EQ(BDictionary::Convert(Table({{"nested", Table({{"bad", value}})}})), nullptr) << "nested";
  }
  // NaN equals nothing, itself included, so no lookup could find it as a key. As a value it does
  // no harm and is written.
  EXPECT_EQ(BDictionary::Convert(Table({{std::nan(""), 1}})), nullptr) << "a key that cannot be looked up";
  EXPECT_NE(BDictionary::Convert(Table({{"nan", std::nan("")}})), nullptr);
}

// The depth counts the innermost table too: Nest(1) is the leaf table alone, and Nest(3) wraps it
// twice.
DictionaryPtr Nest(int depth) {
  DictionaryPtr table = Table({{"leaf", true}});
  for (int level = 1; level < depth; ++level) table = Table({{"down", table}});
  return table;
}

TEST(BDictionaryFormat, NestingAndEntriesAreCapped) {
  const std::string deepest = Written(Nest(BDictionary::kMaxDepth));
  DictionaryPtr back = Read(deepest);
  ASSERT_NE(back, nullptr);
  // One step fewer than the depth, since the outermost table is already at hand.
  for (int level = 1; level < BDictionary::kMaxDepth; ++level) back = back->Value("down").As<Dictionary>();
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->Value("leaf").BooleanValue());

  EXPECT_EQ(BDictionary::Convert(Nest(BDictionary::kMaxDepth + 1)), nullptr);
  // Assembled by hand, as the writer refuses this depth; the reader has to keep the cap by itself.
  EXPECT_EQ(Read(DictionaryRecord({Utf8Record("down"), deepest})), nullptr) << "one level too deep";

  const DictionaryPtr itself = Table({});
  itself->SetValue("me", itself);
  EXPECT_EQ(BDictionary::Convert(itself), nullptr) << "a table inside itself ends at the depth cap";
  // Breaks the cycle of shared pointers, without which the table would keep itself alive after the
  // test.
  itself->Remove("me");

  auto wide = std::make_shared<Dictionary>();
  for (int i = 0; i < BDictionary::kMaxEntries; ++i) wide->SetValue(i, i);
  const std::string widest = Written(wide);
  ASSERT_NE(Read(widest), nullptr);
  EXPECT_EQ(Read(widest)->Count(), BDictionary::kMaxEntries);
  // A new key, so the table grows to one entry over the cap.
  wide->SetValue(-1, -1);
  EXPECT_EQ(BDictionary::Convert(wide), nullptr);
  std::vector<std::string> records;
  // Runs up to and including the cap, which makes one entry more than allowed, each with a key
  // record and a value record.
  for (int i = 0; i <= BDictionary::kMaxEntries; ++i) {
    records.push_back(Hex("00 02") + Int32Be(i));
    records.push_back(Hex("00 0B 01"));
  }
  EXPECT_EQ(Read(DictionaryRecord(records)), nullptr) << "one entry too many";
  // The wide table passes when read alone, so what is refused here is the sum: its entries, the
  // one of the other nested table and the two that hold them.
  EXPECT_EQ(Read(DictionaryRecord({Utf8Record("a"), widest, Utf8Record("b"), Written(Table({{"x", 1}}))})),
            nullptr)
      << "the cap counts the entries of all tables together";
}

TEST(BDictionaryFormat, FindsTheTableInABlock) {
  const std::string luteo = Written(Table({{"luteo", "14"}}));
  // In these longer blocks a tag counts as the start when two zero bytes follow it, the top half
  // of a first offset; one followed by 11 or 01 is passed over. The first start found is final: in
  // the last case its offset points beyond the block, and the intact table behind it is not tried.
  // First offsets of 2 and 5 leave no room for a pair of offsets, which makes an empty table.
  const struct {
    std::string bytes;
    int entries;  // -1: no table
  } cases[] = {
      {"", -1},
      {Hex("00"), -1},
      {Hex("00 5B"), 0},
      {Hex("5B 00"), -1},
      {Hex("00 5B 00"), 0},
      {Hex("FF 00 5B"), 0},
      {Hex("00 5C 00"), -1},
      {Hex("00 5B 00 00"), -1},
      {Hex("11 22 00 5B"), -1},
      {Hex("11 00 5B 00"), -1},
      {Hex("00 5B 01 00 00 00"), -1},
      {Hex("00 5B 00 00 00 02"), 0},
      {Hex("00 5B 00 00 00 05 FF"), 0},
      {luteo, 1},
      {Hex("00 5B 11 00 5B 01") + luteo, 1},
      {luteo + "trailing", 1},
      {Hex("00 5B 00 00 FF") + luteo, -1},
  };
  for (const auto& c : cases) {
    const DictionaryPtr table = Read(c.bytes);
    // No table and a table without entries are different results, so 0 must go on to the checks
    // below.
    if (c.entries < 0) {
      EXPECT_EQ(table, nullptr) << ToHex(c.bytes);
      continue;
    }
    ASSERT_NE(table, nullptr) << ToHex(c.bytes);
    EXPECT_EQ(table->Count(), c.entries) << ToHex(c.bytes);
  }
  EXPECT_EQ(Read(Hex("FF FF") + luteo)->Value("luteo").StringValue(), "14") << "leading junk skipped";
  EXPECT_EQ(BDictionary::Convert(platform::MemoryBlockPtr()), nullptr);
}

TEST(BDictionaryFormat, BrokenRecordsGiveNoTable) {
  const std::string key = Utf8Record("k");
  // The sizes in the remarks include the two bytes of the tag. Each case damages one offset or one
  // record, and that is enough to lose the whole table. The dates show that the year is checked
  // after month and day have rolled over, with the same limits as in writing.
  const std::string cases[] = {
      Hex("00 5B 00 00 00 01") + key,                                 // first offset below 2
      Hex("00 5B 00 00 00 FF") + key,                                 // first offset beyond the record
      Hex("00 5B 00 00 00 0A 00 00 00 09") + key,                     // second offset before the first
      Hex("00 5B 00 00 00 0A 00 00 01 00") + key,                     // second offset beyond the record
      Hex("00 5B 00 00 00 0A FF FF FF FF") + key,                     // a negative offset
      Hex("00 5B 00 00 00 0A 00 00 00 0A") + key,                     // an empty key record
      Hex("00 5B 00 00 00 06 00"),                                    // a key record of one byte
      DictionaryRecord({key, Hex("00 0B")}),                          // Boolean without its byte
      DictionaryRecord({key, Hex("00 10 01 02")}),                    // Color of 4 bytes
      DictionaryRecord({key, Hex("00 02 00 00 01")}),                 // Integer of 5 bytes
      DictionaryRecord({key, Hex("00 05") + std::string(7, '\0')}),   // Double of 9 bytes
      DictionaryRecord({key, Hex("00 07") + "2009-09-05 13:04:0"}),   // Date of 20 bytes
      DictionaryRecord({key, Hex("00 07") + "0000-00-00 00:00:00"}),  // rolls back to the year -1
      DictionaryRecord({key, Hex("00 07") + "9999-13-01 00:00:00"}),  // rolls on to the year 10000
      DictionaryRecord({key, Hex("00 08 08 00 01")}),                 // String without all of its code
      DictionaryRecord({Hex("00 08 08 00 01"), key}),                 // a broken key
      DictionaryRecord({key, Hex("00 5B 00 00 00 FF")}),              // a broken nested table
  };
  for (const std::string& bytes : cases) EXPECT_EQ(Read(bytes), nullptr) << ToHex(bytes);
}

TEST(BDictionaryFormat, OddRecordsReadAsDescribed) {
  const std::string key = Utf8Record("k");
  // Wraps the record as the value of a sound table, so that whatever comes back is due to that
  // record alone.
  const auto valueOf = [&key](const std::string& record) {
    const DictionaryPtr table = Read(DictionaryRecord({key, record}));
    EXPECT_NE(table, nullptr) << ToHex(record);
    return table ? table->Value("k") : Variant();
  };
  // Tags without a type of their own. The record is kept as a block with its tag, whereas a real
  // block record gives up its tag when read.
  for (const std::string& record : {Hex("00 09 01 02"), Hex("01 2C"), Hex("01 2C 07")}) {
    const auto block = valueOf(record).As<MemoryBlock>();
    ASSERT_NE(block, nullptr) << ToHex(record);
    EXPECT_EQ(ToHex(block->ToBytes()), ToHex(record)) << "the whole record, tag included";
  }
  // C3 28 is not valid UTF-8; with no encoding named, the bytes must come through unaltered.
  const platform::EncodedText raw = valueOf(Hex("00 08 FF FF FF FF C3 28")).EncodedTextValue();
  EXPECT_FALSE(raw.encoding.has_value());
  EXPECT_EQ(raw.bytes, "\xC3\x28");
  const platform::EncodedText unknown = valueOf(Hex("00 08 00 00 30 39 41")).EncodedTextValue();
  EXPECT_FALSE(unknown.encoding.has_value()) << "an unknown encoding keeps the raw bytes";
  EXPECT_EQ(unknown.bytes, "A");
  EXPECT_TRUE(valueOf(Hex("00 0B 02")).BooleanValue()) << "any byte but 0 is True";
  EXPECT_FALSE(valueOf(Hex("00 0B 00 01")).BooleanValue()) << "bytes after the value are ignored";
  EXPECT_EQ(valueOf(Hex("00 02 00 00 00 05 FF")).IntegerValue(), 5);
  EXPECT_EQ(valueOf(Hex("00 07") + "2009-09-05 13:04:05.123").DateValue(),
            platform::Date(2009, 9, 5, 13, 4, 5));
  // Parts out of range roll over, and xx counts as 0. Month 13 is January 2010, its day 0 is 31
  // December 2009, and hour 25 of that day is 1:00 on 1 January 2010.
  EXPECT_EQ(valueOf(Hex("00 07") + "2009-13-xx 25:00:00").DateValue(), platform::Date(2010, 1, 1, 1, 0, 0));
  EXPECT_TRUE(std::isnan(valueOf(Hex("00 05 7F F8 00 00 00 00 00 00")).DoubleValue()));
  EXPECT_TRUE(valueOf(Hex("01 7D")).IsNil()) << "a folder item of only the tag";
  EXPECT_TRUE(valueOf(Hex("00 33 FF")).IsNil());

  const DictionaryPtr odd = Read(DictionaryRecord({key, Hex("00 02 00 00 00 01"), Utf8Record("lost")}));
  ASSERT_NE(odd, nullptr);
  EXPECT_EQ(odd->Count(), 1) << "the last key without a value is dropped";

  const std::string nan = Hex("00 05 7F F8 00 00 00 00 00 00");
  // Three pairs, of which the first and the last have the NaN key. The reader drops just those
  // pairs, while the writer refuses a table with such a key.
  const DictionaryPtr nanKey = Read(DictionaryRecord({nan, Hex("00 0B 01"), key, nan, nan, Hex("00 0B 00")}));
  ASSERT_NE(nanKey, nullptr);
  EXPECT_EQ(nanKey->Count(), 1) << "entries under a NaN key are dropped";
  EXPECT_TRUE(std::isnan(nanKey->Value("k").DoubleValue()));

  // Text keys match without regard to case, so K overwrites k. The entry keeps its first place and
  // first spelling; just the value changes.
  const DictionaryPtr twice =
      Read(DictionaryRecord({key, Hex("00 02 00 00 00 01"), Utf8Record("other"), Hex("00 0B 01"),
                             Utf8Record("K"), Hex("00 02 00 00 00 02")}));
  ASSERT_NE(twice, nullptr);
  EXPECT_EQ(twice->Count(), 2);
  EXPECT_EQ(twice->Value("k").IntegerValue(), 2) << "the later of two equal keys wins";
  EXPECT_EQ(twice->Key(0).StringValue(), "k");
}

TEST(BDictionaryFormat, NestedOffsetsCountFromTheirOwnTag) {
  const std::string inner = DictionaryRecord({Utf8Record("a"), Hex("00 02 00 00 00 01")});
  // The stray first byte moves everything by one. In the outer record the four offsets end at 18
  // and the inner table starts at 36, so byte 37 of the block; its own first offset is still 10,
  // counted from there. A nested record can therefore be copied in without changing it.
  const DictionaryPtr outer =
      Read(Hex("77") + DictionaryRecord({Utf8Record("x"), Hex("00 0B 01"), Utf8Record("in"), inner}));
  ASSERT_NE(outer, nullptr);
  const auto nested = outer->Value("in").As<Dictionary>();
  ASSERT_NE(nested, nullptr);
  EXPECT_EQ(nested->Value("a").IntegerValue(), 1);
  EXPECT_EQ(ToHex(Written(Table({{"x", true}, {"in", Table({{"a", 1}})}}))),
            ToHex(DictionaryRecord({Utf8Record("x"), Hex("00 0B 01"), Utf8Record("in"), inner})));
}

TEST(BDictionaryFormat, LowerReadersRefuseShortRecords) {
  // Called directly, these readers throw on a record that is too short; Convert gives null for
  // such input instead. A null block is no error to ToVariant and reads as nil.
  EXPECT_THROW(BDictionary::ToInteger(*Block(Hex("00 02 00"))), platform::OutOfBoundsException);
  EXPECT_THROW(BDictionary::ToVariant(Block(Hex("00"))), platform::OutOfBoundsException);
  EXPECT_TRUE(BDictionary::ToVariant(nullptr).IsNil());
  EXPECT_EQ(BDictionary::ToDictionary(*Block(Hex("00 5B")))->Count(), 0);
}

TEST(BDictionaryFormat, JoinKeepsOrderAndTheFirstByteOrder) {
  const auto first = Block("ab");
  first->SetLittleEndian(false);
  // The empty block in the middle adds nothing and does not end the joining. The result takes its
  // byte order from the first block, which matters to whoever reads numbers from it.
  const auto joined = BDictionary::JoinMemoryBlocks({first, Block(""), Block("c")});
  EXPECT_EQ(joined->ToBytes(), "abc");
  EXPECT_FALSE(joined->LittleEndian());
  EXPECT_NE(joined, first) << "a new block";
  // Nothing to join gives an empty block rather than null, so the result can be used without a
  // check.
  EXPECT_EQ(BDictionary::JoinMemoryBlocks({})->Size(), 0);
}

}  // namespace
}  // namespace cyclora
