/*
 * Converts bytes of three known encodings to UTF-8. GetFromCode is the gate through which codes
 * become TextEncoding objects, and the named functions use it too.
 */
#include "platform/core/encodings.h"

#include <QString>

namespace platform {
namespace {
constexpr std::int32_t kUtf8 = 0x08000100;
constexpr std::int32_t kAscii = 0x0600;
constexpr std::int32_t kIsoLatin1 = 0x0201;
}  // namespace

std::optional<TextEncoding> Encodings::GetFromCode(std::int32_t code) {
  if (code == kUtf8 || code == kAscii || code == kIsoLatin1) return TextEncoding(code);
  return std::nullopt;
}

TextEncoding Encodings::UTF8() {
  // Dereferencing is valid because GetFromCode accepts this constant.
  return *GetFromCode(kUtf8);
}
TextEncoding Encodings::ASCII() {
  return *GetFromCode(kAscii);
}
TextEncoding Encodings::ISOLatin1() {
  return *GetFromCode(kIsoLatin1);
}

std::string TextEncoding::ToUtf8(std::string_view bytes) const {
  if (code_ == kUtf8) return std::string(bytes);
  // Latin-1 maps each byte to the character of the same number, so byte E9 becomes U+00E9, written
  // as C3 A9.
  QString text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  if (code_ == kAscii) {
    for (QChar& c : text) {
      if (c.unicode() >= 0x80) c = QChar::ReplacementCharacter;
    }
  }
  return text.toStdString();
}

EncodedText DefineEncoding(std::string bytes, std::optional<TextEncoding> encoding) {
  return EncodedText{std::move(bytes), encoding};
}

}  // namespace platform
