#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Text functions on UTF-8 texts. Character positions count code points, from 1 in searches; a byte that is
// not part of a valid UTF-8 sequence counts as one character and is kept as it is. Searches, replacements,
// field splits and comparisons ignore letter case (simple Unicode case folding) unless the name ends in B,
// which works byte for byte. No function fails: out-of-range positions and lengths give the documented piece.

inline const std::string kCR{"\r"};

// Number of characters.
int Len(std::string_view s);
// The first / last n characters; n <= 0 gives "", n beyond the length gives the whole text.
std::string Left(std::string_view s, int n);
std::string Right(std::string_view s, int n);
// From character `start` (1-based; below 1 counts as 1) to the end, or at most n characters (n <= 0 gives
// "").
std::string Mid(std::string_view s, int start);
std::string Mid(std::string_view s, int start, int n);

// Position of the first match at or after character `start` (below 1 counts as 1), 0 when none.
// An empty `find` matches nowhere (0).
int InStr(std::string_view s, std::string_view find);
int InStr(int start, std::string_view s, std::string_view find);
// The same in bytes: byte positions from 1, exact bytes.
int InStrB(std::string_view s, std::string_view find);
int InStrB(int start, std::string_view s, std::string_view find);

// Every match replaced in one pass from the left; the inserted text is not searched again.
// An empty `find` leaves the text as it is.
std::string ReplaceAll(std::string_view s, std::string_view find, std::string_view with);
std::string ReplaceAllB(std::string_view s, std::string_view find, std::string_view with);

// Fields between separators; empty fields count ("a,,b" has 3, "" has 1). An empty separator does not
// split: the whole text is field 1. NthField outside 1 to CountFields gives "".
int CountFields(std::string_view s, std::string_view separator);
std::string NthField(std::string_view s, std::string_view separator, int n);

// Blanks (code 32) removed at the end, the start, or both.
std::string RTrim(std::string_view s);
std::string LTrim(std::string_view s);
std::string Trim(std::string_view s);

// The characters of s as the case-insensitive functions compare them, for callers that search one text
// many times: one code per character (simple case folding; a stray byte gets a code no character has),
// with the byte offset at which each character begins and s.size() after the last.
struct FoldedText {
  std::u32string codes;
  std::vector<std::size_t> starts;
};
FoldedText FoldText(std::string_view s);

std::string Uppercase(std::string_view s);
std::string Lowercase(std::string_view s);
bool TextEquals(std::string_view a, std::string_view b);
// The characters with letter case folded: two texts are TextEquals exactly when these are equal.
std::u32string CaseFolded(std::string_view s);

// The number the text begins with: blanks skipped, optional sign, digits, fraction, exponent; or "&h" and
// hexadecimal digits up to the first other character. No number gives 0. A number too large for a double
// ("1e999", a long run of digits or hex digits) gives plus or minus infinity; one too small gives 0.
double Val(std::string_view s);

// Shortest text that Val reads back to the same number: plain decimal below 1e15 in magnitude ("27",
// "100000", "27.5"), shortest form with an exponent above ("1e+15"). Negative zero is "0"; NaN is "nan",
// infinities "inf" and "-inf" (Val reads those as 0).
std::string Str(double value);
std::string StrInt64(std::int64_t value);
std::string StrUInt64(std::uint64_t value);
template <std::integral T>
requires(!std::same_as<T, bool>) std::string Str(T value) {
  if constexpr (std::signed_integral<T>) {
    return StrInt64(value);
  } else {
    return StrUInt64(value);
  }
}

// The character of a code point, in UTF-8; "" for a code that is no Unicode scalar value.
std::string Chr(std::int64_t code);
// The code point of the first character; a stray byte gives its byte value; "" gives 0.
std::int32_t Asc(std::string_view s);

}  // namespace platform
