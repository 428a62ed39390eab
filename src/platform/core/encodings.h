#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class TextEncoding;

namespace Encodings {
// The encoding of a code: UTF-8 (&h08000100), ASCII (&h0600) and ISO Latin-1 (&h0201); none for any other.
std::optional<TextEncoding> GetFromCode(std::int32_t code);
TextEncoding UTF8();
TextEncoding ASCII();
TextEncoding ISOLatin1();
}  // namespace Encodings

// One of the known text encodings, identified by its numeric code.
class TextEncoding {
 public:
  std::int32_t Code() const { return code_; }
  // The bytes of a text in this encoding as UTF-8. UTF-8 bytes are kept as they are; a byte outside
  // ASCII in an ASCII text becomes U+FFFD.
  std::string ToUtf8(std::string_view bytes) const;
  friend bool operator==(const TextEncoding&, const TextEncoding&) = default;

 private:
  explicit TextEncoding(std::int32_t code) : code_(code) {}
  friend std::optional<TextEncoding> Encodings::GetFromCode(std::int32_t code);
  std::int32_t code_;
};

// A text's bytes with its encoding, or without one (raw bytes, kept unchanged).
struct EncodedText {
  std::string bytes;
  std::optional<TextEncoding> encoding;

  // The text as UTF-8; raw bytes come back unchanged.
  std::string ToUtf8() const { return encoding ? encoding->ToUtf8(bytes) : bytes; }
  friend bool operator==(const EncodedText&, const EncodedText&) = default;
};

EncodedText DefineEncoding(std::string bytes, std::optional<TextEncoding> encoding);

}  // namespace platform
