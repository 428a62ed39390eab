/*
 * Checks the byte-by-byte cipher of BDictionary and the key it derives from a pass. Encrypt and
 * Decrypt change the given block in place and hand the same block back. Each byte is shifted
 * modulo 256 by the key byte at its position, the key repeating as needed, and the parity of the
 * key byte decides the direction.
 */
#include <gtest/gtest.h>

#include "cyclora/settings/settings_bytes.h"
#include "settings/bdictionary.h"

namespace cyclora {
namespace {

using namespace settings_test;

// Byte i is 37 * i + seed modulo 256: seed 3 gives 3, 40, 77. As 37 is odd, no value repeats
// within 256 bytes, so a misplaced byte shows.
std::string Pattern(std::size_t length, int seed) {
  std::string bytes(length, '\0');
  for (std::size_t i = 0; i < length; ++i)
    bytes[i] = static_cast<char>((i * 37 + static_cast<std::size_t>(seed)) % 256);
  return bytes;
}

TEST(BDictionaryCipher, DecryptUndoesEncryptForEveryLengthAndPass) {
  // The pass lengths lie on both sides of 64, where stretching ends, and data of up to 300 bytes
  // outruns the longest key.
  for (const std::size_t passLength : {0u, 1u, 7u, 8u, 63u, 64u, 67u, 200u}) {
    const std::string pass = Pattern(passLength, 11);
    // Gathered over all lengths, because an empty block cannot change and a key byte of 0 leaves
    // its byte as it was.
    bool changed = false;
    for (std::size_t length = 0; length <= 300; ++length) {
      const std::string plain = Pattern(length, 3);
      const auto data = Block(plain);
      EXPECT_EQ(BDictionary::Encrypt(data, pass), data) << "in place";
      changed = changed || data->ToBytes() != plain;
      EXPECT_EQ(data->Size(), static_cast<std::int64_t>(length));
      EXPECT_EQ(BDictionary::Decrypt(data, pass), data);
      ASSERT_EQ(data->ToBytes(), plain) << "pass " << passLength << ", length " << length;
    }
    EXPECT_TRUE(changed) << passLength;
  }
  EXPECT_EQ(BDictionary::Encrypt(nullptr, "pass"), nullptr);
  EXPECT_EQ(BDictionary::Decrypt(nullptr, "pass"), nullptr);
}

TEST(BDictionaryCipher, OddKeyBytesAddEvenOnesSubtractAndTheKeyWraps) {
  // With 67 bytes the pass is itself the key, so its bytes can be set here. Position 68 wraps to
  // key byte 1, where 255 + 1 gives 0; position 69 wraps to key byte 2, where 1 - 2 gives 255.
  std::string pass = Pattern(67, 5);
  pass.replace(0, 4, Hex("00 01 02 FF"));  // key bytes 0, 1 (odd), 2 (even), 255 (odd)
  const struct {
    std::size_t position;
    int plain, enciphered;
  } cases[] = {
      {0, 77, 77},  {1, 255, 0},  {2, 1, 255},  {3, 1, 0},   {1, 10, 11},     {2, 10, 8},
      {67, 77, 77}, {68, 255, 0}, {69, 1, 255}, {134, 9, 9}, {135, 254, 255},
  };
  for (const auto& c : cases) {
    std::string bytes(c.position + 1, '\0');
    bytes[c.position] = static_cast<char>(c.plain);
    const auto data = Block(bytes);
    BDictionary::Encrypt(data, pass);
    EXPECT_EQ(data->Byte(static_cast<std::int64_t>(c.position)), c.enciphered) << c.position;
    BDictionary::Decrypt(data, pass);
    EXPECT_EQ(data->Byte(static_cast<std::int64_t>(c.position)), c.plain) << c.position;
  }
  // Against the rule written out for every byte: zeros become the odd key bytes and 256 less the even ones.
  const auto zeros = Block(std::string(201, '\0'));
  BDictionary::Encrypt(zeros, pass);
  for (std::int64_t i = 0; i < zeros->Size(); ++i) {
    const int key = static_cast<unsigned char>(pass[static_cast<std::size_t>(i % 67)]);
    // The outer modulo is for key byte 0, where 256 - 0 must come out as 0.
    ASSERT_EQ(zeros->Byte(i), key % 2 == 1 ? key : (256 - key) % 256) << i;
  }
}

TEST(BDictionaryCipher, EachCallStartsAtTheFirstKeyByte) {
  const std::string pass = Pattern(67, 9);
  const auto first = Block(std::string(5, 'a'));
  const auto second = Block("a");
  BDictionary::Encrypt(first, pass);
  BDictionary::Encrypt(second, pass);
  // Key byte 0 is 9, so 'a' (97) becomes 106 in both. Had the second call gone on at key byte 5,
  // which is 194, it would give 159.
  EXPECT_EQ(second->Byte(0), first->Byte(0));
}

TEST(BDictionaryCipher, LongPassesAreTheKeyShortOnesAreStretched) {
  const std::string pass64 = Pattern(64, 1);
  EXPECT_EQ(BDictionary::EncryptionKey(pass64)->ToBytes(), pass64);
  EXPECT_EQ(BDictionary::EncryptionKey(pass64 + "xyz")->ToBytes(), pass64 + "xyz");
  // One byte short of 64, the pass is stretched to 64 bytes, and not by mere padding: its own
  // bytes do not lead the key.
  const std::string pass63 = pass64.substr(0, 63);
  const std::string key63 = BDictionary::EncryptionKey(pass63)->ToBytes();
  EXPECT_EQ(key63.size(), 64u);
  EXPECT_NE(key63.substr(0, 63), pass63);
  EXPECT_EQ(BDictionary::EncryptionKey(pass63)->ToBytes(), key63) << "the same pass gives the same key";
  for (const std::string& pass :
       {std::string(), std::string("a"), std::string("b"), Pattern(7, 2), Pattern(8, 2)}) {
    const std::string key = BDictionary::EncryptionKey(pass)->ToBytes();
    EXPECT_EQ(key.size(), 64u) << pass.size();
    EXPECT_NE(key, key63);
  }
  EXPECT_NE(BDictionary::EncryptionKey("a")->ToBytes(), BDictionary::EncryptionKey("b")->ToBytes());
}

}  // namespace
}  // namespace cyclora
