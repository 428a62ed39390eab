/*
 * Checks the text functions against exact results: reading and printing numbers, slicing,
 * searching, folding case, replacing, splitting into fields, trimming and converting character
 * codes. Slice and search positions start at 1 and count UTF-8 characters, while InStrB counts
 * bytes and, like ReplaceAllB, tells upper from lower case. Most tests walk a table of inputs or a
 * run of single calls and share no state. Literals are cut after a hex escape wherever the next
 * letter would be read as a further hex digit.
 */
#include "platform/core/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Leading spaces are skipped but a tab is not, and a sign must touch its digits, so "- 5" gives 0.
// Reading stops at the first character that doesn't fit: "1e+" has no exponent digits and leaves
// 1. Too large a number becomes infinity and too small a one becomes 0, yet a zero mantissa stays
// 0 whatever its exponent.
TEST(Text, ValReadsTheNumberTheTextBeginsWith) {
  const struct {
    std::string text;
    double value;
  } cases[] = {
      {"", 0},
      {"abc", 0},
      {" 27x", 27},
      {"-3", -3},
      {"+5", 5},
      {"28.5", 28.5},
      {".5", 0.5},
      {"7.", 7},
      {"1e3", 1000},
      {"2.5E-1", 0.25},
      {"1e", 1},
      {"1e+", 1},
      {"4-2", 4},
      {"- 5", 0},
      {"\t5", 0},
      {"&hed", 237},
      {"&HFF", 255},
      {"&h1fz", 31},
      {"&h", 0},
      {"&hz", 0},
      {" &h10", 16},
      {"1e999", kInf},
      {"-1e999", -kInf},
      {"1e-999", 0},
      {"0e99999999999", 0},
      {std::string(400, '9'), kInf},
      {"0." + std::string(400, '0') + "1", 0},
      {"&h" + std::string(300, 'f'), kInf},
      {"1e99999999999999999999", kInf},
  };
  for (const auto& c : cases) EXPECT_EQ(Val(c.text), c.value) << '"' << c.text << '"';
}

// Whole numbers of up to 15 digits print plainly, and 1e15 is the first power of ten in the table
// to take an exponent. Negative zero loses its sign.
TEST(Text, StrWritesPlainDecimalsThatReadBackExactly) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {27, "27"},
      {100000, "100000"},
      {3345678901, "3345678901"},
      {3400000000, "3400000000"},
      {27.5, "27.5"},
      {-27.5, "-27.5"},
      {0.1, "0.1"},
      {-0.0, "0"},
      {999999999999999, "999999999999999"},
      {1e15, "1e+15"},
      {std::nan(""), "nan"},
      {kInf, "inf"},
      {-kInf, "-inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(Str(c.value), c.text);

  // Printing must use as many digits as the value needs: 123456789012345.6 has 16, so a fixed 15
  // would read back as another number. The comparison is exact, down to the smallest subnormal,
  // 5e-324.
  for (double v : {0.1, 1.0 / 3, -2.5e-5, 1e-300, 5e-324, 123456789012345.6, 1e300,
                   std::numeric_limits<double>::max(), 3334996800.0 - 86400}) {
    EXPECT_EQ(Val(Str(v)), v) << Str(v);
  }
  EXPECT_EQ(Str(3345678901LL), "3345678901");
  EXPECT_EQ(Str(-5), "-5");
  EXPECT_EQ(Str(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  // The largest value is 2^64 - 1, which a double rounds to 2^64, so integers can't be printed by
  // way of the double form.
  EXPECT_EQ(Str(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
}

TEST(Text, PiecesCountCharactersAndNeverFail) {
  // Five characters in 11 bytes (1 + 2 + 1 + 3 + 4), so a function that counted bytes would fail
  // here.
  const std::string s =
      "a\xC3\xB1"
      "b\xE2\x82\xAC\xF0\x9D\x84\x9E";  // a ñ b € 𝄞
  EXPECT_EQ(Len(s), 5);
  EXPECT_EQ(Len(""), 0);
  EXPECT_EQ(Left(s, 2), "a\xC3\xB1");
  EXPECT_EQ(Right(s, 2), "\xE2\x82\xAC\xF0\x9D\x84\x9E");
  EXPECT_EQ(Mid(s, 3), "b\xE2\x82\xAC\xF0\x9D\x84\x9E");
  EXPECT_EQ(Mid(s, 2, 2),
            "\xC3\xB1"
            "b");
  // Out-of-range arguments are clamped. A start below 1 counts as 1 without shortening the length,
  // so Mid(s, -7, 1) is still "a". The pair of largest ints would overflow if start and length
  // were simply added.
  const struct {
    std::string got, want;
  } edges[] = {
      {Left(s, 0), ""},
      {Left(s, -3), ""},
      {Left(s, 99), s},
      {Right(s, -1), ""},
      {Right(s, 99), s},
      {Mid(s, 0), s},
      {Mid(s, -7, 1), "a"},
      {Mid(s, 6), ""},
      {Mid(s, 99, 2), ""},
      {Mid(s, 2, 0), ""},
      {Mid(s, 2, -4), ""},
      {Mid(s, 4, 99), Right(s, 2)},
      {Mid(s, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()), ""},
      {Mid(s, std::numeric_limits<int>::min(), 1), "a"},
  };
  for (const auto& e : edges) EXPECT_EQ(e.got, e.want);
  // A stray byte counts as one character and is kept.
  EXPECT_EQ(Len("a\xFF"
                "b"),
            3);
  EXPECT_EQ(Mid("a\xFF"
                "b",
                2, 1),
            "\xFF");
  EXPECT_EQ(Len("\xE2\x82"), 2) << "a truncated sequence is two stray bytes";
}

TEST(Text, SearchesIgnoreCaseAndCountCharacters) {
  EXPECT_EQ(InStr("Hello World", "WORLD"), 7);
  // The match is at character 4 but at byte 5, because the first letter takes two bytes.
  EXPECT_EQ(InStr("\xC3\xB1"
                  "and\xC3\xBA",
                  "D\xC3\x9A"),
            4);  // "ñandú", "DÚ"
  EXPECT_EQ(InStr("<P>a<p>b", "<p"), 1);
  // The start only says where searching begins; the result still counts from the beginning of the
  // whole text.
  EXPECT_EQ(InStr(2, "<P>a<p>b", "<p"), 5);
  EXPECT_EQ(InStr(-5, "abc", "c"), 3);
  EXPECT_EQ(InStr(4, "abc", "c"), 0);
  EXPECT_EQ(InStr(99, "abc", "c"), 0);
  EXPECT_EQ(InStr("abc", "x"), 0);
  EXPECT_EQ(InStr("abc", ""), 0);
  EXPECT_EQ(InStrB("\xC3\xB1"
                   "ab",
                   "b"),
            4);
  EXPECT_EQ(InStrB("aA", "A"), 2);
  EXPECT_EQ(InStrB(3, "abab", "ab"), 3);
  EXPECT_EQ(InStrB(5, "abab", "ab"), 0);
  EXPECT_EQ(InStrB("abc", ""), 0);
  EXPECT_TRUE(
      TextEquals("\xC3\x89"
                 "COLE",
                 "\xC3\xA9"
                 "cole"));  // ÉCOLE, école
  EXPECT_FALSE(TextEquals("abc", "abd"));
  EXPECT_EQ(Uppercase("\xC3\xA9"
                      "a\xFF"),
            "\xC3\x89"
            "A\xFF");
  EXPECT_EQ(Lowercase("\xC3\x89"
                      "A"),
            "\xC3\xA9"
            "a");
}

// The Kelvin sign folds to "k" in three bytes, a stray byte gets a code of its own.
TEST(Text, FoldTextGivesEachCharacterOneCodeAndItsBytes) {
  // The lone C3 is stray because "A" can't continue it. The characters begin at bytes 0, 3, 4 and
  // 5, and starts ends with the total length, 7, so character i spans starts[i] to starts[i + 1].
  const FoldedText folded = FoldText(
      "\u212A\xC3"
      "A\u00c9");
  ASSERT_EQ(folded.codes.size(), 4u);
  EXPECT_EQ(folded.codes[0], U'k');
  // A code above the Unicode range keeps a stray byte from matching a real character.
  EXPECT_GT(folded.codes[1], char32_t{0x10FFFF});
  EXPECT_EQ(folded.codes.substr(2), U"a\u00e9");
  EXPECT_EQ(folded.starts, (std::vector<std::size_t>{0, 3, 4, 5, 7}));
  EXPECT_EQ(FoldText("</B\u212A>").codes, FoldText("</bk>").codes);
  EXPECT_TRUE(FoldText("").codes.empty());
}

TEST(Text, ReplaceAllMakesOnePassFromTheLeft) {
  EXPECT_EQ(ReplaceAll("aAa", "a", "aa"), "aaaaaa") << "inserted text is not searched again";
  EXPECT_EQ(ReplaceAll("x<BR>y<br>", "<br>", kCR), "x\ry\r");
  // The leftmost pair is consumed first, which leaves one "a" over.
  EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
  EXPECT_EQ(ReplaceAll("\xC3\x89t\xC3\xA9", "\xC3\xA9", "e"), "ete");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
  EXPECT_EQ(ReplaceAllB("&Amp;&amp;", "&amp;", "&"), "&Amp;&");
  EXPECT_EQ(ReplaceAllB("  x  ", "  ", " "), " x ");
  EXPECT_EQ(ReplaceAllB("abc", "", "x"), "abc");
}

// The count is the number of separators plus one, so an empty text still has one field. An empty
// separator never splits, and a field number outside the range gives an empty text.
TEST(Text, FieldsCountEmptyOnesAndIgnoreCase) {
  const struct {
    std::string text, separator;
    int count;
    std::string second;
  } cases[] = {
      {"a,,b", ",", 3, ""},
      {"aXbxc", "x", 3, "b"},
      {"one", " ", 1, ""},
      {"", ",", 1, ""},
      {"a,", ",", 2, ""},
      {"a\xC3\xB1"
       "b\xC3\x91"
       "c",
       "\xC3\xB1", 3, "b"},
      {"a b", "", 1, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CountFields(c.text, c.separator), c.count) << c.text;
    EXPECT_EQ(NthField(c.text, c.separator, 2), c.second) << c.text;
  }
  EXPECT_EQ(NthField("src=a.png alt=x", " ", 1), "src=a.png");
  EXPECT_EQ(NthField("a,b", ",", 0), "");
  EXPECT_EQ(NthField("a,b", ",", 3), "");
  EXPECT_EQ(NthField("a b", "", 1), "a b");
}

TEST(Text, TrimsTouchOnlyBlanks) {
  EXPECT_EQ(RTrim("May       "), "May");
  EXPECT_EQ(RTrim(" a\t "), " a\t");
  EXPECT_EQ(LTrim("  a "), "a ");
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(Trim("   "), "");
}

TEST(Text, ChrAndAscRoundTrip) {
  // The codes cover UTF-8 lengths from one to four bytes. Code 0 must give a one-byte string, not
  // an empty one.
  for (std::int32_t code : {0, 1, 9, 13, 65, 0xE9, 0x2022, 0x1D11E}) {
    const std::string c = Chr(code);
    EXPECT_EQ(Len(c), 1) << code;
    EXPECT_EQ(Asc(c), code);
  }
  EXPECT_EQ(Chr(0x2022), "\xE2\x80\xA2");
  EXPECT_EQ(Chr(0).size(), 1u);
  EXPECT_EQ(Chr(-1), "");
  // Surrogates are not characters of their own, so they give an empty text like codes out of
  // range.
  EXPECT_EQ(Chr(0xD800), "");
  EXPECT_EQ(Chr(0x110000), "");
  EXPECT_EQ(Asc(""), 0);
  EXPECT_EQ(Asc("\xFF"), 255);
}

}  // namespace
}  // namespace platform
