/*
 * Enciphers and deciphers a block with a repeating key. Both directions share one walk, which
 * turns the pass into key bytes, each key byte into an addend, and then adds these along the data.
 * Only the sign of the addends differs, so deciphering with the same pass undoes enciphering
 * exactly.
 */
#include <vector>

#include "platform/core/md5.h"
#include "platform/core/text.h"
#include "settings/bdictionary.h"

namespace cyclora::BDictionary {
namespace {

constexpr std::size_t kKeySize = 64;
// Passes shorter than this get kFiller appended before they are stretched.
constexpr std::size_t kVeryShort = 8;
constexpr char kFiller[] = "cyclora:short-pass";
constexpr char kSecondText[] = "cyclora:second";
constexpr char kThirdText[] = "cyclora:third";

platform::MemoryBlockPtr Walk(const platform::MemoryBlockPtr& data, const std::string& pass, bool encipher) {
  if (!data) return data;
  const std::string key = EncryptionKey(pass)->ToBytes();
  // What each key byte adds, modulo 256: itself, or its negative where it subtracts.
  std::vector<unsigned char> step(key.size());
  for (std::size_t k = 0; k < key.size(); ++k) {
    const auto keyByte = static_cast<unsigned char>(key[k]);
    // When enciphering, key byte 3 adds 3 and key byte 4 adds 252, which is minus 4; when
    // deciphering they add 253 and 4. A data byte 10 under key byte 3 becomes 13, and 13 + 253 =
    // 266 wraps back to 10.
    const bool add = (keyByte % 2 == 1) == encipher;
    step[k] = static_cast<unsigned char>(add ? keyByte : 256 - keyByte);
  }
  std::string bytes = data->ToBytes();
  std::size_t k = 0;
  for (char& byte : bytes) {
    if (k == step.size()) k = 0;
    byte = static_cast<char>(static_cast<unsigned char>(byte) + step[k++]);  // modulo 256
  }
  data->SetBytes(0, bytes);
  return data;
}

}  // namespace

platform::MemoryBlockPtr Encrypt(const platform::MemoryBlockPtr& data, const std::string& pass) {
  return Walk(data, pass, true);
}

platform::MemoryBlockPtr Decrypt(const platform::MemoryBlockPtr& data, const std::string& pass) {
  return Walk(data, pass, false);
}

platform::MemoryBlockPtr EncryptionKey(const std::string& pass) {
  if (pass.size() >= kKeySize) return platform::MemoryBlock::FromBytes(pass);
  // The length taken below includes the filler: "abc" gives 3 + 18 = 21 bytes, so 150 is appended
  // for the first digest and 236 for the third.
  const std::string material = pass.size() < kVeryShort ? pass + kFiller : pass;
  const std::size_t length = material.size();
  const std::string first = platform::Md5(material + platform::Str(length * 7 + 3));
  const std::string second = platform::Md5(material + kSecondText);
  const std::string third = platform::Md5(first + second + platform::Str(length * 11 + 5));
  const std::string fourth = platform::Md5(first + second + kThirdText);
  return platform::MemoryBlock::FromBytes(first + second + third + fourth);
}

}  // namespace cyclora::BDictionary
