/*
 * Checks the MD5 digest against known message and digest pairs, and the text encodings by their
 * numeric codes and their conversion to UTF-8. Digests come back as 16 raw bytes, which Hex turns
 * into readable digits for comparison.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/encodings.h"
#include "platform/core/md5.h"

namespace platform {
namespace {

std::string Hex(const std::string& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string hex;
  // The loop variable is unsigned so that bytes above 0x7F shift to an index of 0 to 15; 0xD4
  // gives "d4". A signed char could index before the table.
  for (unsigned char c : bytes) hex += {kDigits[c >> 4], kDigits[c & 15]};
  return hex;
}

TEST(Md5, RfcTestSuite) {
  const struct {
    std::string message;
    const char* digest;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& c : cases) {
    const std::string digest = Md5(c.message);
    EXPECT_EQ(digest.size(), 16u);
    EXPECT_EQ(Hex(digest), c.digest) << '"' << c.message << '"';
  }
  // The explicit length keeps the bytes after the NUL, which a plain literal would lose.
  EXPECT_NE(Md5(std::string("a\0b", 3)), Md5("a")) << "bytes after a NUL count";
}

TEST(Encodings, KnownCodesOnly) {
  EXPECT_EQ(Encodings::UTF8().Code(), 0x08000100);
  EXPECT_EQ(Encodings::UTF8().Code(), 134217984);
  EXPECT_EQ(Encodings::ASCII().Code(), 0x0600);
  EXPECT_EQ(Encodings::ISOLatin1().Code(), 0x0201);
  EXPECT_EQ(Encodings::GetFromCode(0x08000100), Encodings::UTF8());
  EXPECT_EQ(Encodings::GetFromCode(0x0600), Encodings::ASCII());
  EXPECT_EQ(Encodings::GetFromCode(0x0201), Encodings::ISOLatin1());
  // These codes give an empty result instead of raising or falling back to a default encoding.
  for (int unknown : {-1, 0, 0x0100, 0x08000103}) EXPECT_FALSE(Encodings::GetFromCode(unknown)) << unknown;
}

TEST(Encodings, TextsTurnIntoUtf8) {
  EXPECT_EQ(Encodings::ISOLatin1().ToUtf8("caf\xE9"), "caf\xC3\xA9");
  // 0x80 is outside ASCII, so it becomes the replacement character U+FFFD, whose UTF-8 bytes are
  // EF BF BD.
  EXPECT_EQ(Encodings::ASCII().ToUtf8("a\x80"), "a\xEF\xBF\xBD");
  EXPECT_EQ(Encodings::UTF8().ToUtf8("\xFF"), "\xFF") << "UTF-8 bytes are never rewritten";
  // Text without an encoding passes through ToUtf8 unchanged, even where its bytes are not valid
  // UTF-8.
  const EncodedText raw = DefineEncoding("\xE9", std::nullopt);
  EXPECT_FALSE(raw.encoding);
  EXPECT_EQ(raw.ToUtf8(), "\xE9");
  EXPECT_EQ(DefineEncoding("\xE9", Encodings::ISOLatin1()).ToUtf8(), "\xC3\xA9");
}

}  // namespace
}  // namespace platform
