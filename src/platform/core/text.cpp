/*
 * Text operations on UTF-8 bytes, built on a decoder that turns each position into one code and a
 * byte count. Invalid input becomes a stray-byte code instead of an error, so the loops advance at
 * least one byte and can copy bad bytes through unchanged. Case-insensitive searches work on a
 * folded array of codes and return character indexes, which a parallel array of byte offsets turns
 * back into slices of the original text. The byte-wise variants skip decoding altogether. Number
 * parsing first measures the numeric prefix, then converts exactly that part.
 */
#include "platform/core/text.h"

#include <QChar>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <vector>

namespace platform {
namespace {

// A code above the Unicode range marks a stray byte, so it never equals a real character.
constexpr char32_t kStrayByteBase = 0x110000;

// One decoding step. The size is 1 to 4, and 1 for a stray byte, so a loop that adds it to its
// position ends.
struct Char {
  char32_t code;
  std::size_t size;  // bytes
};

bool IsContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// The character that starts at byte i (i < s.size()).
Char DecodeAt(std::string_view s, std::size_t i) {
  // Plain char may be signed; without the cast, bytes from 0x80 up could be negative and pass the
  // ASCII test.
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) return {b0, 1};
  std::size_t size = 0;
  char32_t code = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  // 0xC0 and 0xC1 are left out because they could only begin overlong two-byte forms of ASCII
  // characters.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    size = 2, code = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    size = 3, code = b0 & 0x0F;
    // After 0xE0 a second byte below 0xA0 would encode a code under 0x800, which has a shorter
    // form.
    if (b0 == 0xE0) low = 0xA0;
    if (b0 == 0xED) high = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    size = 4, code = b0 & 0x07;
    // The same rule for four bytes: below 0x90 the code would fit in three.
    if (b0 == 0xF0) low = 0x90;
    // Above 0x8F the code would pass 0x10FFFF, the last Unicode code point.
    if (b0 == 0xF4) high = 0x8F;
  } else {
    return {kStrayByteBase + b0, 1};
  }
  // A sequence cut off by the end makes only its lead byte stray; the next call decodes the bytes
  // after it on their own. The text E2 82 thus counts as two characters.
  if (i + size > s.size()) return {kStrayByteBase + b0, 1};
  const auto b1 = static_cast<unsigned char>(s[i + 1]);
  if (b1 < low || b1 > high) return {kStrayByteBase + b0, 1};
  // Each continuation byte adds six bits: for C3 A9, 0x03 shifted by 6 and joined with 0x29 gives
  // 0xE9.
  code = (code << 6) | (b1 & 0x3F);
  for (std::size_t k = 2; k < size; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if (!IsContinuation(b)) return {kStrayByteBase + b0, 1};
    code = (code << 6) | (b & 0x3F);
  }
  return {code, size};
}

bool IsStray(char32_t code) {
  return code >= kStrayByteBase;
}

// A character as the case-insensitive functions compare it; a stray byte keeps its own code.
char32_t Folded(Char c) {
  // Folding maps one code to one code, so an index into folded codes is also a character index in
  // the source text.
  return IsStray(c.code) ? c.code : QChar::toCaseFolded(c.code);
}

// Expects a Unicode scalar value and does not check it; MapCodes keeps stray codes away from it
// and Chr rejects invalid codes first. 0xE9 is written as C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Positions and counts beyond the int range stick at the largest int instead of turning negative.
int ClampToInt(std::size_t n) {
  return n > static_cast<std::size_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                       : static_cast<int>(n);
}

// Byte offset of the character with 0-based index `chars` (the text's size when beyond the end).
std::size_t ByteOffset(std::string_view s, std::int64_t chars) {
  // Characters vary in width, so this walks from the start and costs time in proportion to the
  // offset. A count of zero or less gives 0.
  std::size_t i = 0;
  for (; i < s.size() && chars > 0; --chars) i += DecodeAt(s, i).size;
  return i;
}

// 0-based index of the first folded match at or after character `from`, or npos.
std::size_t FindFolded(const FoldedText& text, const FoldedText& find, std::size_t from) {
  // An empty pattern must be refused here: std::search would match it at once, and the loops in
  // SplitFields and ReplaceAll, which advance by the pattern's length, would never end.
  if (find.codes.empty() || from > text.codes.size()) return std::string_view::npos;
  auto it = std::search(text.codes.begin() + static_cast<std::ptrdiff_t>(from), text.codes.end(),
                        find.codes.begin(), find.codes.end());
  return it == text.codes.end() ? std::string_view::npos : static_cast<std::size_t>(it - text.codes.begin());
}

// Applies a one-to-one mapping to each valid character. A mapped character may need more or fewer
// bytes than its source, so the reserved size is only an estimate.
template <class Map>
std::string MapCodes(std::string_view s, Map map) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const Char c = DecodeAt(s, i);
    if (IsStray(c.code)) {
      out += s[i];
    } else {
      AppendUtf8(out, map(c.code));
    }
    i += c.size;
  }
  return out;
}

// The byte ranges of the fields of s; an empty separator gives one field.
std::vector<std::string_view> SplitFields(std::string_view s, std::string_view separator) {
  // The views point into the caller's text and are valid only while that text is.
  std::vector<std::string_view> fields;
  const FoldedText text = FoldText(s), sep = FoldText(separator);
  std::size_t fieldStart = 0, from = 0;  // character indexes
  // For "a,,b" the matches at 1 and 2 yield "a" and an empty field, and the rest from index 3 is
  // "b".
  for (std::size_t at; (at = FindFolded(text, sep, from)) != std::string_view::npos;) {
    fields.push_back(s.substr(text.starts[fieldStart], text.starts[at] - text.starts[fieldStart]));
    from = fieldStart = at + sep.codes.size();
  }
  // When the separator ends the text, fieldStart equals the number of codes; the extra last entry
  // of starts makes this an empty field.
  fields.push_back(s.substr(text.starts[fieldStart]));
  return fields;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Stops at the first character that is no hex digit: "1Fz" gives 1 * 16 + 15 = 31. No digits give
// 0.
double ValHex(std::string_view digits) {
  double value = 0;
  for (char c : digits) {
    const int d = HexDigit(c);
    if (d < 0) break;
    value = value * 16 + d;  // grows to infinity, never wraps
  }
  return value;
}

// The decimal number at the start of s (no blanks): its text and the decimal exponent of its leading digit,
// which tells an overflow from an underflow when the conversion is out of range.
struct DecimalPrefix {
  std::string_view text;
  std::int64_t leadExponent = 0;
  bool hasNonZeroDigit = false;
};

// Accepts "5." and ".5" but needs at least one mantissa digit; otherwise the returned text is
// empty.
DecimalPrefix ScanDecimal(std::string_view s) {
  DecimalPrefix p;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::int64_t intDigits = 0, leadingFractionZeros = 0;
  std::size_t mantissaDigits = 0;
  for (; i < s.size() && IsDigit(s[i]); ++i, ++mantissaDigits) {
    if (s[i] == '0' && !p.hasNonZeroDigit) continue;  // leading zeros are not significant
    ++intDigits;
    p.hasNonZeroDigit = true;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    for (; i < s.size() && IsDigit(s[i]); ++i, ++mantissaDigits) {
      if (s[i] != '0') p.hasNonZeroDigit = true;
      // Tested after the flag is updated, so only zeros ahead of the first non-zero digit of the
      // whole number count.
      if (!p.hasNonZeroDigit) ++leadingFractionZeros;
    }
  }
  if (mantissaDigits == 0) return {};
  std::size_t end = i;
  std::int64_t exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    const bool negative = j < s.size() && s[j] == '-';
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    // An "e" without digits after it is not part of the number: "2em" leaves the text as "2".
    if (j < s.size() && IsDigit(s[j])) {
      // Capped: far beyond any double, and no overflow however many digits follow.
      for (; j < s.size() && IsDigit(s[j]); ++j) {
        exponent = std::min<std::int64_t>(exponent * 10 + (s[j] - '0'), 1'000'000);
      }
      if (negative) exponent = -exponent;
      end = j;
    }
  }
  p.text = s.substr(0, end);
  // "12.5e3" has two integer digits, giving 3 + 1 = 4; "0.005" has two leading fraction zeros,
  // giving -3.
  p.leadExponent = exponent + (intDigits > 0 ? intDigits - 1 : -(leadingFractionZeros + 1));
  return p;
}

double ValDecimal(std::string_view s) {
  const DecimalPrefix p = ScanDecimal(s);
  if (p.text.empty()) return 0;
  const bool negative = p.text.front() == '-';
  std::string_view digits = p.text;
  // std::from_chars rejects a leading plus. The minus is removed too and applied at the end, so it
  // also reaches an infinity chosen below.
  if (digits.front() == '+' || digits.front() == '-') digits.remove_prefix(1);
  double value = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The conversion leaves value untouched when out of range, so the leading exponent decides: 999
  // for "1e999" gives infinity, -999 for "1e-999" gives 0.
  if (result.ec == std::errc::result_out_of_range) {
    value = p.hasNonZeroDigit && p.leadExponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -value : value;
}

}  // namespace

// The result has one more start than codes, so the end of a character or match can be looked up
// even at the end of the text.
FoldedText FoldText(std::string_view s) {
  FoldedText f;
  for (std::size_t i = 0; i < s.size();) {
    const Char c = DecodeAt(s, i);
    f.codes.push_back(Folded(c));
    f.starts.push_back(i);
    i += c.size;
  }
  f.starts.push_back(s.size());
  return f;
}

int Len(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); i += DecodeAt(s, i).size) ++n;
  return ClampToInt(n);
}

std::string Left(std::string_view s, int n) {
  if (n <= 0) return {};
  return std::string(s.substr(0, ByteOffset(s, n)));
}

std::string Right(std::string_view s, int n) {
  if (n <= 0) return {};
  // Right("abcde", 2) skips 3 characters. An n beyond the length makes skip negative, which is
  // raised to 0 for the whole text.
  const std::int64_t skip = static_cast<std::int64_t>(Len(s)) - n;
  return std::string(s.substr(ByteOffset(s, std::max<std::int64_t>(skip, 0))));
}

std::string Mid(std::string_view s, int start) {
  const std::int64_t first = std::max(start, 1) - std::int64_t{1};
  return std::string(s.substr(ByteOffset(s, first)));
}

std::string Mid(std::string_view s, int start, int n) {
  if (n <= 0) return {};
  // Cuts the tail first, then its head: Mid("abcdef", 3, 2) goes through "cdef" to "cd".
  return Left(Mid(s, start), n);
}

int InStr(std::string_view s, std::string_view find) {
  return InStr(1, s, find);
}

int InStr(int start, std::string_view s, std::string_view find) {
  // Only the text from `start` on is folded: callers search a long text from later and later positions.
  const std::int64_t skipped = std::max(start, 1) - std::int64_t{1};
  const std::size_t from = ByteOffset(s, skipped);
  const std::size_t at = FindFolded(FoldText(s.substr(from)), FoldText(find), 0);
  // The match index is relative to the tail, so the skipped characters are added back: "b" in
  // "abcabc" from 3 is found at index 2 of "cabc", giving 2 + 2 + 1 = 5.
  return at == std::string_view::npos ? 0 : ClampToInt(static_cast<std::size_t>(skipped) + at + 1);
}

int InStrB(std::string_view s, std::string_view find) {
  return InStrB(1, s, find);
}

int InStrB(int start, std::string_view s, std::string_view find) {
  const std::size_t from = static_cast<std::size_t>(std::max(start, 1) - 1);
  // std::string_view::find would report a match for an empty pattern, where this function must
  // give 0.
  if (find.empty() || from > s.size()) return 0;
  const std::size_t at = s.find(find, from);
  return at == std::string_view::npos ? 0 : ClampToInt(at + 1);
}

std::string ReplaceAll(std::string_view s, std::string_view find, std::string_view with) {
  const FoldedText text = FoldText(s), pattern = FoldText(find);
  std::string out;
  std::size_t copied = 0, from = 0;  // copied is a character index
  for (std::size_t at; (at = FindFolded(text, pattern, from)) != std::string_view::npos;) {
    out.append(s.substr(text.starts[copied], text.starts[at] - text.starts[copied]));
    out.append(with);
    // Resuming after the whole match keeps matches from overlapping: replacing "aa" by "b" in
    // "aaa" gives "ba".
    from = copied = at + pattern.codes.size();
  }
  out.append(s.substr(text.starts[copied]));
  return out;
}

std::string ReplaceAllB(std::string_view s, std::string_view find, std::string_view with) {
  // Without this return an empty pattern would match at the same position forever.
  if (find.empty()) return std::string(s);
  std::string out;
  std::size_t copied = 0;
  for (std::size_t at; (at = s.find(find, copied)) != std::string_view::npos; copied = at + find.size()) {
    out.append(s.substr(copied, at - copied));
    out.append(with);
  }
  out.append(s.substr(copied));
  return out;
}

int CountFields(std::string_view s, std::string_view separator) {
  return ClampToInt(SplitFields(s, separator).size());
}

// Splits the whole text on every call, so reading all fields of a long text through it repeats
// that work for each one.
std::string NthField(std::string_view s, std::string_view separator, int n) {
  const std::vector<std::string_view> fields = SplitFields(s, separator);
  if (n < 1 || static_cast<std::size_t>(n) > fields.size()) return {};
  return std::string(fields[static_cast<std::size_t>(n) - 1]);
}

// A byte search is enough, since code 32 cannot occur inside a multi-byte sequence. Tabs and line
// ends stay.
std::string RTrim(std::string_view s) {
  const std::size_t end = s.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(s.substr(0, end + 1));
}

std::string LTrim(std::string_view s) {
  const std::size_t begin = s.find_first_not_of(' ');
  return begin == std::string_view::npos ? std::string() : std::string(s.substr(begin));
}

std::string Trim(std::string_view s) {
  return LTrim(RTrim(s));
}

// A letter without a single-character capital, such as ß, stays as it is.
std::string Uppercase(std::string_view s) {
  return MapCodes(s, [](char32_t c) { return QChar::toUpper(c); });
}

std::string Lowercase(std::string_view s) {
  return MapCodes(s, [](char32_t c) { return QChar::toLower(c); });
}

bool TextEquals(std::string_view a, std::string_view b) {
  return CaseFolded(a) == CaseFolded(b);
}

std::u32string CaseFolded(std::string_view s) {
  std::u32string codes;
  codes.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto byte = static_cast<unsigned char>(s[i]);
    if (byte < 0x80) {  // ASCII folds to lower case; most keys are ASCII
      // This shortcut must give the same codes as Folded, or TextEquals would disagree with the
      // searches.
      codes.push_back(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte);
      ++i;
      continue;
    }
    const Char c = DecodeAt(s, i);
    codes.push_back(Folded(c));
    i += c.size;
  }
  return codes;
}

double Val(std::string_view s) {
  const std::size_t begin = s.find_first_not_of(' ');
  if (begin == std::string_view::npos) return 0;
  s.remove_prefix(begin);
  // The prefix is recognised only directly after the blanks; "-&h10" goes to the decimal scan,
  // finds no digit and gives 0.
  if (s.size() >= 2 && s[0] == '&' && (s[1] == 'h' || s[1] == 'H')) return ValHex(s.substr(2));
  return ValDecimal(s);
}

std::string Str(double value) {
  if (std::isnan(value)) return "nan";
  if (value == 0) return "0";  // also negative zero
  // Large enough for the longest plain form of the smallest subnormal number.
  char buffer[400];
  // The fixed format is forced below 1e15 because the shortest form of 100000 would be "1e+05".
  // Infinities fail the comparison and take the second branch.
  const auto result = std::fabs(value) < 1e15
                          ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                          : std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string StrInt64(std::int64_t value) {
  // The longest value, the smallest 64-bit integer, takes 20 characters with its sign.
  char buffer[24];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string StrUInt64(std::uint64_t value) {
  char buffer[24];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string Chr(std::int64_t code) {
  // The 64-bit parameter lets this range check see the full value before it is narrowed to
  // char32_t. Code 0 passes and gives a text of one zero byte.
  if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
  std::string out;
  AppendUtf8(out, static_cast<char32_t>(code));
  return out;
}

std::int32_t Asc(std::string_view s) {
  if (s.empty()) return 0;
  const Char c = DecodeAt(s, 0);
  // Removing the base restores the byte value, so a stray byte E9 and the valid character U+00E9
  // both give 233.
  return static_cast<std::int32_t>(IsStray(c.code) ? c.code - kStrayByteBase : c.code);
}

}  // namespace platform
