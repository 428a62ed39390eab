#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "platform/core/object.h"

namespace platform {

class MemoryBlock;
using MemoryBlockPtr = std::shared_ptr<MemoryBlock>;

// A fixed-size block of bytes. Multi-byte numbers are little-endian unless SetLittleEndian(false).
// Every access outside 0 to Size() raises OutOfBoundsException; the block never grows.
class MemoryBlock : public Object {
 public:
  // Zero-filled; a negative size raises OutOfBoundsException.
  explicit MemoryBlock(std::int64_t size = 0);
  static MemoryBlockPtr FromBytes(std::string_view bytes);
  std::string ToBytes() const { return bytes_; }
  std::int64_t Size() const { return static_cast<std::int64_t>(bytes_.size()); }

  bool LittleEndian() const { return littleEndian_; }
  void SetLittleEndian(bool littleEndian) { littleEndian_ = littleEndian; }

  // 0 to 255; setting keeps the lowest 8 bits of the value.
  int Byte(std::int64_t offset) const;
  void SetByte(std::int64_t offset, int value);
  std::int16_t Int16(std::int64_t offset) const;
  std::uint16_t UInt16(std::int64_t offset) const;
  // Keeps the lowest 16 bits, so signed and unsigned values both fit.
  void SetInt16(std::int64_t offset, int value);
  std::int32_t Int32(std::int64_t offset) const;
  void SetInt32(std::int64_t offset, std::int32_t value);
  // IEEE 754 binary64.
  double Double(std::int64_t offset) const;
  void SetDouble(std::int64_t offset, double value);
  // One byte: any non-zero byte reads True; True is written as 1.
  bool Boolean(std::int64_t offset) const;
  void SetBoolean(std::int64_t offset, bool value);
  // Red, green and blue bytes in that order, whatever the byte order.
  Color Color24(std::int64_t offset) const;
  void SetColor24(std::int64_t offset, Color value);
  std::string Bytes(std::int64_t offset, std::int64_t length) const;
  void SetBytes(std::int64_t offset, std::string_view bytes);

  // A new block of the bytes from the offset to the end, or of the given length, in the same byte order.
  MemoryBlockPtr Copy(std::int64_t offset) const;
  MemoryBlockPtr Copy(std::int64_t offset, std::int64_t length) const;

 private:
  void Check(std::int64_t offset, std::int64_t length) const;
  std::uint64_t Load(std::int64_t offset, int width) const;
  void Store(std::int64_t offset, int width, std::uint64_t value);

  std::string bytes_;
  bool littleEndian_ = true;
};

}  // namespace platform
