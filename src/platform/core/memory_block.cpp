/*
 * Gives typed access to a fixed run of bytes. Numbers go through Load and Store, which apply the
 * block's byte order, while Bytes, SetBytes and the colour methods keep bytes in the order given.
 * Each access passes Check before touching bytes_, so a failing call changes nothing.
 */
#include "platform/core/memory_block.h"

#include <bit>

#include "platform/core/exceptions.h"
#include "platform/core/text.h"

namespace platform {

MemoryBlock::MemoryBlock(std::int64_t size) {
  if (size < 0) throw OutOfBoundsException("A memory block cannot have the size " + Str(size) + ".");
  bytes_.assign(static_cast<std::size_t>(size), '\0');
}

MemoryBlockPtr MemoryBlock::FromBytes(std::string_view bytes) {
  auto block = std::make_shared<MemoryBlock>();
  block->bytes_.assign(bytes);
  return block;
}

void MemoryBlock::Check(std::int64_t offset, std::int64_t length) const {
  // Written so that no sum can overflow.
  if (offset < 0 || length < 0 || offset > Size() || length > Size() - offset) {
    throw OutOfBoundsException("Offset " + Str(offset) + " and length " + Str(length) +
                               " lie outside a memory block of " + Str(Size()) + " bytes.");
  }
}

std::uint64_t MemoryBlock::Load(std::int64_t offset, int width) const {
  Check(offset, width);
  std::uint64_t value = 0;
  for (int i = 0; i < width; ++i) {
    const int index = littleEndian_ ? width - 1 - i : i;  // most significant byte first
    // The unsigned cast stops a byte such as FF from being sign-extended over the higher bits.
    // Bytes 12 34 load as 1234 hex, or as 3412 when littleEndian_ is set.
    value = (value << 8) | static_cast<unsigned char>(bytes_[static_cast<std::size_t>(offset + index)]);
  }
  return value;
}

void MemoryBlock::Store(std::int64_t offset, int width, std::uint64_t value) {
  Check(offset, width);
  for (int i = 0; i < width; ++i) {
    const int index = littleEndian_ ? i : width - 1 - i;  // least significant byte first
    // Bits above the given width are dropped: SetByte with 300 stores 44, and with -1 stores 255.
    bytes_[static_cast<std::size_t>(offset + index)] = static_cast<char>(value & 0xFF);
    value >>= 8;
  }
}

int MemoryBlock::Byte(std::int64_t offset) const {
  return static_cast<int>(Load(offset, 1));
}
void MemoryBlock::SetByte(std::int64_t offset, int value) {
  Store(offset, 1, static_cast<std::uint64_t>(value));
}

std::int16_t MemoryBlock::Int16(std::int64_t offset) const {
  // The cast reads the 16 bits as two's complement, so FFFE hex becomes -2.
  return static_cast<std::int16_t>(UInt16(offset));
}
std::uint16_t MemoryBlock::UInt16(std::int64_t offset) const {
  return static_cast<std::uint16_t>(Load(offset, 2));
}
void MemoryBlock::SetInt16(std::int64_t offset, int value) {
  Store(offset, 2, static_cast<std::uint64_t>(value));
}

std::int32_t MemoryBlock::Int32(std::int64_t offset) const {
  return static_cast<std::int32_t>(Load(offset, 4));
}
void MemoryBlock::SetInt32(std::int64_t offset, std::int32_t value) {
  Store(offset, 4, static_cast<std::uint32_t>(value));
}

double MemoryBlock::Double(std::int64_t offset) const {
  // The bit pattern is reinterpreted, not converted, so the stored double comes back bit for bit.
  return std::bit_cast<double>(Load(offset, 8));
}
void MemoryBlock::SetDouble(std::int64_t offset, double value) {
  Store(offset, 8, std::bit_cast<std::uint64_t>(value));
}

bool MemoryBlock::Boolean(std::int64_t offset) const {
  return Load(offset, 1) != 0;
}
void MemoryBlock::SetBoolean(std::int64_t offset, bool value) {
  Store(offset, 1, value ? 1 : 0);
}

Color MemoryBlock::Color24(std::int64_t offset) const {
  // Red comes first whatever littleEndian_ says, because the three bytes are not treated as one
  // number.
  const std::string rgb = Bytes(offset, 3);
  return {static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]),
          static_cast<std::uint8_t>(rgb[2])};
}

void MemoryBlock::SetColor24(std::int64_t offset, Color value) {
  const char rgb[] = {static_cast<char>(value.red), static_cast<char>(value.green),
                      static_cast<char>(value.blue)};
  SetBytes(offset, std::string_view(rgb, 3));
}

std::string MemoryBlock::Bytes(std::int64_t offset, std::int64_t length) const {
  Check(offset, length);
  return bytes_.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
}

void MemoryBlock::SetBytes(std::int64_t offset, std::string_view bytes) {
  Check(offset, static_cast<std::int64_t>(bytes.size()));
  // Replaces exactly as many bytes as it inserts, so the block never changes size.
  bytes_.replace(static_cast<std::size_t>(offset), bytes.size(), bytes);
}

MemoryBlockPtr MemoryBlock::Copy(std::int64_t offset) const {
  // Checked before the subtraction, so the length passed on cannot overflow or be negative. An
  // offset at the end gives an empty block.
  Check(offset, 0);
  return Copy(offset, Size() - offset);
}

MemoryBlockPtr MemoryBlock::Copy(std::int64_t offset, std::int64_t length) const {
  MemoryBlockPtr copy = FromBytes(Bytes(offset, length));
  // Carries the byte order over, so numbers read the same from the copy; its bytes are independent
  // of this block.
  copy->littleEndian_ = littleEndian_;
  return copy;
}

}  // namespace platform
