#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/memory_block.h"

// Byte strings for hand-made records.
namespace cyclora::settings_test {

// "00 5B 0a" and the like: pairs of hexadecimal digits, blanks ignored.
inline std::string Hex(const std::string& text) {
  std::string bytes;
  std::string digits;
  for (char c : text) {
    if (c == ' ') continue;
    digits += c;
    if (digits.size() == 2) {
      bytes += static_cast<char>(std::stoi(digits, nullptr, 16));
      digits.clear();
    }
  }
  return bytes;
}

inline std::string ToHex(const std::string& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (unsigned char c : bytes) {
    if (!text.empty()) text += ' ';
    text += kDigits[c >> 4];
    text += kDigits[c & 15];
  }
  return text;
}

inline std::string Int32Be(std::int64_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
          static_cast<char>(v)};
}

// A UTF-8 String record.
inline std::string Utf8Record(const std::string& text) {
  return Hex("00 08 08 00 01 00") + text;
}

// A dictionary record of the given key and value records in file order, offsets computed.
inline std::string DictionaryRecord(const std::vector<std::string>& records) {
  std::string offsets;
  std::string body;
  std::int64_t offset = 2 + 4 * static_cast<std::int64_t>(records.size());
  for (const std::string& record : records) {
    offsets += Int32Be(offset);
    offset += static_cast<std::int64_t>(record.size());
    body += record;
  }
  return Hex("00 5B") + offsets + body;
}

inline platform::MemoryBlockPtr Block(const std::string& bytes) {
  return platform::MemoryBlock::FromBytes(bytes);
}

}  // namespace cyclora::settings_test
