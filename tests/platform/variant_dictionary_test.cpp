/*
 * Checks the Variant type and the Dictionary that uses variants as keys and values. A variant
 * keeps the kind it was built with, converts on request, and raises a type mismatch where no
 * conversion exists. Key equality is stricter than conversion: kinds must match, while texts
 * compare without regard to case. The Dictionary tests then rely on that equality for finding,
 * replacing and removing entries, which stay in insertion order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/dictionary.h"
#include "platform/core/exceptions.h"
#include "platform/core/memory_block.h"
#include "platform/core/variant.h"

namespace platform {
namespace {

// A pointer never slips in as a Boolean (string literals are checked below: they stay texts).
static_assert(!std::is_constructible_v<Variant, int*>);
static_assert(!std::is_constructible_v<Variant, Dictionary*>);

TEST(Variant, EachKindHasItsVarType) {
  const auto dictionary = std::make_shared<Dictionary>();
  // The C++ type picks the code: int gives 2 and a 64-bit integer 3, though both hold 27. Texts
  // share 8 whatever their encoding, and nil shares 9 with objects, so VarType alone can't tell
  // those two apart.
  const struct {
    Variant value;
    int varType;
  } cases[] = {
      {Variant(), 0},
      {Variant(27), 2},
      {Variant(std::int64_t{27}), 3},
      {Variant(27.5f), 4},
      {Variant(27.5), 5},
      {Variant(Currency{275000}), 6},
      {Variant(Date(2009, 9, 5)), 7},
      {Variant("True"), 8},
      {Variant(std::string("x")), 8},
      {Variant(std::string_view("x")), 8},
      {Variant(DefineEncoding("x", std::nullopt)), 8},
      {Variant(true), 11},
      {Variant(Color::FromRgb(0x000001)), 16},
      {Variant::Nil(), 9},
      {Variant(nullptr), 9},
      {Variant(dictionary), 9},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.VarType(), c.varType) << c.varType;
  EXPECT_EQ(Variant("False").StringValue(), "False") << "a string literal stays a text";
  EXPECT_TRUE(Variant("").StringValue().empty());
}

TEST(Variant, NilAndObjectsByClass) {
  const auto dictionary = std::make_shared<Dictionary>();
  const Variant held(dictionary);
  EXPECT_FALSE(held.IsNil());
  EXPECT_EQ(held.As<Dictionary>(), dictionary);
  // Asking for the wrong class gives a null pointer, not an exception, and so does asking a number
  // or nil.
  EXPECT_EQ(held.As<MemoryBlock>(), nullptr);
  EXPECT_EQ(held.ObjectValue(), dictionary);
  EXPECT_TRUE(Variant::Nil().IsNil());
  EXPECT_EQ(Variant::Nil().As<Dictionary>(), nullptr);
  EXPECT_FALSE(Variant().IsNil()) << "empty is not nil";
  EXPECT_FALSE(Variant(0).IsNil());
  EXPECT_EQ(Variant(0).As<Dictionary>(), nullptr);
  EXPECT_TRUE(Variant().IsEmpty());
}

TEST(Variant, ValuesComeBackAndConvertThroughText) {
  EXPECT_EQ(Variant(27).IntegerValue(), 27);
  EXPECT_EQ(Variant(27).StringValue(), "27");
  EXPECT_EQ(Variant(27).DoubleValue(), 27);
  EXPECT_EQ(Variant(std::int64_t{3345678901}).StringValue(), "3345678901");
  EXPECT_EQ(Variant(27.5).StringValue(), "27.5");
  // Widened to double first, this float would print as 0.10000000149011612, so it needs the
  // shortest digits for a float.
  EXPECT_EQ(Variant(0.1f).StringValue(), "0.1");
  // Fractions are cut toward zero: 27.9 gives 27 and -27.9 gives -27, where rounding down would
  // give -28.
  EXPECT_EQ(Variant(27.9).IntegerValue(), 27);
  EXPECT_EQ(Variant(-27.9).Int64Value(), -27);
  // Currency counts ten-thousandths, so 275000 is 27.5.
  EXPECT_EQ(Variant(Currency{275000}).DoubleValue(), 27.5);
  EXPECT_EQ(Variant(Currency{275000}).IntegerValue(), 27);
  EXPECT_EQ(Variant("28.5").DoubleValue(), 28.5);
  // Text is read as a number first, then cut: " 28.5 days" gives 28.5, then 28. Text without a
  // number gives 0 and doesn't raise.
  EXPECT_EQ(Variant(" 28.5 days").IntegerValue(), 28);
  EXPECT_EQ(Variant("abc").IntegerValue(), 0);
  EXPECT_TRUE(Variant(true).BooleanValue());
  EXPECT_EQ(Variant(false).StringValue(), "False");
  EXPECT_TRUE(Variant("true").BooleanValue());
  EXPECT_FALSE(Variant("FALSE").BooleanValue());
  EXPECT_EQ(Variant(Date(2009, 9, 5)).DateValue().Day(), 5);
  EXPECT_EQ(Variant(Color::FromRgb(0xECC708)).ColorValue(), Color::FromRgb(0xECC708));
  // The lowest int is still in range; its counterpart 2147483648.0, one above the highest int,
  // raises in the next test.
  EXPECT_EQ(Variant(std::numeric_limits<std::int32_t>::min() * 1.0).IntegerValue(),
            std::numeric_limits<std::int32_t>::min());
}

TEST(Variant, ImpossibleConversionsRaiseTypeMismatch) {
  // Each call sits in a lambda so that it runs inside EXPECT_THROW. The range cases lie just or
  // far outside the target type: 9.3e18 exceeds the 64-bit limit of about 9.22e18, and "1e999"
  // reads as infinity, which fits no integer. Booleans and numbers don't convert into each other.
  const std::vector<std::function<void()>> cases = {
      [] { (void)Variant().IntegerValue(); },
      [] { (void)Variant().StringValue(); },
      [] { (void)Variant("yes").BooleanValue(); },
      [] { (void)Variant(1).BooleanValue(); },
      [] { (void)Variant(true).IntegerValue(); },
      [] { (void)Variant(3e10).IntegerValue(); },
      [] { (void)Variant(2147483648.0).IntegerValue(); },
      [] { (void)Variant(std::int64_t{1} << 40).IntegerValue(); },
      [] { (void)Variant(std::nan("")).Int64Value(); },
      [] { (void)Variant(9.3e18).Int64Value(); },
      [] { (void)Variant("1e999").IntegerValue(); },
      [] { (void)Variant(Date(2009, 9, 5)).StringValue(); },
      [] { (void)Variant(Date(2009, 9, 5)).DoubleValue(); },
      [] { (void)Variant(Color{}).IntegerValue(); },
      [] { (void)Variant("2009-09-05").DateValue(); },
      [] { (void)Variant(0).ColorValue(); },
      [] { (void)Variant(0).ObjectValue(); },
      [] { (void)Variant(0).EncodedTextValue(); },
      [] { (void)Variant::Nil().StringValue(); },
  };
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_THROW(cases[i](), TypeMismatchException) << "case " << i;
}

TEST(Variant, TextsKeepTheirEncoding) {
  // The single byte E9 is read as Latin-1 and comes out of StringValue as two UTF-8 bytes, while
  // EncodedTextValue returns the original byte with its encoding.
  const Variant latin1(DefineEncoding("caf\xE9", Encodings::ISOLatin1()));
  EXPECT_EQ(latin1.StringValue(), "caf\xC3\xA9");
  EXPECT_EQ(latin1.EncodedTextValue().bytes, "caf\xE9");
  EXPECT_EQ(latin1.EncodedTextValue().encoding, Encodings::ISOLatin1());
  // The explicit length keeps the zero byte, at which a plain C string would end.
  const Variant raw(DefineEncoding(std::string("\xFF\x00z", 3), std::nullopt));
  EXPECT_EQ(raw.StringValue(), std::string("\xFF\x00z", 3)) << "raw bytes stay as they are";
  EXPECT_EQ(Variant("luteo").EncodedTextValue().encoding, Encodings::UTF8());
}

TEST(Variant, KeyEqualityIsSameKindAndValue) {
  const auto a = std::make_shared<Dictionary>(), b = std::make_shared<Dictionary>();
  // Texts are compared by character, not by byte, so Latin-1 E9 equals a UTF-8 capital of the same
  // letter. A byte without an encoding equals only the same raw byte here, not the character
  // numbered FF. August has 31 days, so day 36 is September 5. NaN differs even from itself.
  const struct {
    Variant left, right;
    bool equal;
  } cases[] = {
      {"Luteo", "luTEO", true},
      {"\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\x89", true},
      {"luteo", "luteo ", false},
      {DefineEncoding("\xE9", Encodings::ISOLatin1()), "\xC3\x89", true},
      {"K", "\xE2\x84\xAA", true},  // the Kelvin sign folds to an ASCII letter
      {DefineEncoding("\xFF", std::nullopt), DefineEncoding("\xFF", std::nullopt), true},
      {DefineEncoding("\xFF", std::nullopt), "\xC3\xBF", false},
      {1, 1, true},
      {1, std::int64_t{1}, false},
      {1, 1.0, false},
      {1, "1", false},
      {true, 1, false},
      {Variant(), Variant(), true},
      {Variant::Nil(), Variant::Nil(), true},
      {Variant::Nil(), Variant(), false},
      {a, a, true},
      {a, b, false},
      {Date(2009, 9, 5), Date(2009, 8, 36), true},
      {Color::FromRgb(1), Color::FromRgb(0), false},
      {std::nan(""), std::nan(""), false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(KeyEquals(cases[i].left, cases[i].right), cases[i].equal) << "case " << i;
    // A dictionary finds a key exactly when the keys are equal, however it compares them.
    Dictionary d;
    d.SetValue(cases[i].left, 1);
    EXPECT_EQ(d.HasKey(cases[i].right), cases[i].equal) << "case " << i;
    // An equal key replaces the entry and leaves one; a different key adds a second. A NaN key is
    // thus added again each time and never found.
    d.SetValue(cases[i].right, 2);
    EXPECT_EQ(d.Count(), cases[i].equal ? 1 : 2) << "case " << i;
  }
}

// Lists keys by index to expose their order. StringValue turns the number key 7 into "7", but it
// would raise for a key without a text form, such as a date.
std::vector<std::string> Keys(const Dictionary& d) {
  std::vector<std::string> keys;
  for (int i = 0; i < d.Count(); ++i) keys.push_back(d.Key(i).StringValue());
  return keys;
}

TEST(Dictionary, KeepsInsertionOrderAndIgnoresCaseOfKeys) {
  Dictionary d;
  d.SetValue("durciclo", "28");
  d.SetValue("luteo", "14");
  d.SetValue("rbnino", true);
  d.SetValue(7, 1);
  // Matches "luteo" at index 1, so the value changes while the count, the position and the first
  // spelling stay.
  d.SetValue("LUTEO", "15");
  EXPECT_EQ(d.Count(), 4);
  EXPECT_EQ(d.Key(1).StringValue(), "luteo") << "replacing keeps the entry's place and first key";
  EXPECT_EQ(d.Value("Luteo").StringValue(), "15");
  EXPECT_TRUE(d.HasKey("RBNINO"));
  EXPECT_TRUE(d.HasKey(7));
  EXPECT_FALSE(d.HasKey("7")) << "a text key is not a number key";
  EXPECT_FALSE(d.HasKey("ckupdt"));
  // Reading a missing key raises instead of returning an empty variant.
  EXPECT_THROW(d.Value("ckupdt"), KeyNotFoundException);

  // Removal closes the gap, so later entries move down one index. Adding the key again puts it
  // last, not back in its old place.
  d.Remove("DURCICLO");
  EXPECT_EQ(Keys(d), (std::vector<std::string>{"luteo", "rbnino", "7"}));
  EXPECT_THROW(d.Remove("durciclo"), KeyNotFoundException);
  d.SetValue("durciclo", "30");
  EXPECT_EQ(d.Key(d.Count() - 1).StringValue(), "durciclo") << "a new key is appended";
  // Valid indexes run from 0 to Count() - 1, so Count() itself is already out of bounds.
  for (int index : {-1, d.Count(), std::numeric_limits<int>::min()}) {
    EXPECT_THROW(d.Key(index), OutOfBoundsException) << index;
  }
  d.Clear();
  EXPECT_EQ(d.Count(), 0);
  EXPECT_THROW(d.Key(0), OutOfBoundsException);
}

}  // namespace
}  // namespace platform
