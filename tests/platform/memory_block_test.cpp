/*
 * Checks a byte buffer that stores numbers, colours and raw bytes at given offsets, in a byte
 * order that can be switched at any time. Switching changes how later reads and writes treat the
 * bytes, not the bytes already stored, so the tests set the order before each group of accesses.
 * The last tests cover the bounds rule and the colour values that the buffer stores.
 */
#include "platform/core/memory_block.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/exceptions.h"

namespace platform {
namespace {

TEST(MemoryBlock, NewBlocksAreZeroedAndLittleEndian) {
  MemoryBlock block(3);
  EXPECT_EQ(block.ToBytes(), std::string(3, '\0'));
  EXPECT_TRUE(block.LittleEndian());
  EXPECT_EQ(MemoryBlock::FromBytes(std::string("a\0b", 3))->ToBytes(), std::string("a\0b", 3));
  EXPECT_EQ(MemoryBlock().Size(), 0);
}

TEST(MemoryBlock, ReadsAndWritesInEitherByteOrder) {
  const auto block =
      MemoryBlock::FromBytes(std::string("\xFF\xFE\x01\x02\x3F\xF8\0\0\0\0\0\0\xAA\xBB\xCC", 15));
  block->SetLittleEndian(false);
  EXPECT_EQ(block->Int16(0), -2);
  EXPECT_EQ(block->UInt16(0), 0xFFFE);
  EXPECT_EQ(block->Int16(2), 0x0102);
  EXPECT_EQ(block->Int32(0), -130814);  // FF FE 01 02
  // The eight bytes 3F F8 00 00 00 00 00 00 are 1.5 as an IEEE double with the high byte first.
  EXPECT_EQ(block->Double(4), 1.5);
  EXPECT_EQ(block->Color24(12), Color::FromRgb(0xAABBCC));
  EXPECT_EQ(block->Byte(0), 255);
  block->SetLittleEndian(true);
  EXPECT_EQ(block->Int16(2), 0x0201);
  // The same four bytes FF FE 01 02, now read from the low byte up.
  EXPECT_EQ(block->Int32(0), 0x0201FEFF);
  EXPECT_EQ(block->Color24(12), Color::FromRgb(0xAABBCC)) << "colours do not depend on the byte order";

  MemoryBlock out(8);
  out.SetLittleEndian(false);
  out.SetInt32(0, -2);
  out.SetInt16(4, 0x0102);
  // 300 is 0x12C, and only its low byte 2C is stored; an oversized value wraps instead of raising.
  out.SetByte(6, 300);
  out.SetBoolean(7, true);
  EXPECT_EQ(out.ToBytes(), std::string("\xFF\xFF\xFF\xFE\x01\x02\x2C\x01", 8));
  out.SetDouble(0, -27.5);
  EXPECT_EQ(out.Bytes(0, 8), std::string("\xC0\x3B\x80\0\0\0\0\0", 8));
  out.SetLittleEndian(true);
  // 65535 does not fit a signed 16-bit value, but its bits FF FF are stored and read back as -1.
  out.SetInt16(0, 65535);
  EXPECT_EQ(out.Int16(0), -1);
  EXPECT_EQ(out.Bytes(0, 2), "\xFF\xFF");
  // Offset 5 plus three bytes ends exactly at the block's size of 8.
  out.SetColor24(5, Color::FromRgb(0x010203));
  EXPECT_EQ(out.Bytes(5, 3), "\x01\x02\x03");
  out.SetBytes(1, "ab");
  EXPECT_EQ(out.Bytes(1, 2), "ab");
}

TEST(MemoryBlock, CopiesArePartsInTheSameByteOrder) {
  const auto block = MemoryBlock::FromBytes(std::string("\x00\x5B\x00\x0A", 4));
  block->SetLittleEndian(false);
  // Without a length the copy runs to the end, here 00 0A. That is 10 only because the
  // high-byte-first order is copied too; the other order would give 2560.
  const MemoryBlockPtr tail = block->Copy(2);
  EXPECT_FALSE(tail->LittleEndian());
  EXPECT_EQ(tail->Int16(0), 10);
  EXPECT_EQ(block->Copy(1, 2)->ToBytes(), std::string("\x5B\x00", 2));
  EXPECT_EQ(block->Copy(4)->Size(), 0);
  tail->SetByte(0, 9);
  EXPECT_EQ(block->Byte(2), 0) << "a copy has bytes of its own";
}

TEST(MemoryBlock, EveryAccessOutsideTheBlockFails) {
  // Adding an offset or length this large to another positive number overflows, so a bounds check
  // that simply sums the two would not reliably reject it.
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  MemoryBlock block(4);
  // The calls are wrapped so that each can be tried in turn on the same block, which lets the
  // final check see whether a failed write left a trace. SetBytes(-1, "") shows that a bad offset
  // raises even with nothing to write.
  const std::vector<std::function<void()>> cases = {
      [&] { (void)block.Byte(4); },          [&] { (void)block.Byte(-1); },
      [&] { block.SetByte(4, 0); },          [&] { (void)block.Int16(3); },
      [&] { (void)block.UInt16(3); },        [&] { (void)block.Int32(1); },
      [&] { block.SetInt32(1, 0); },         [&] { (void)block.Double(0); },
      [&] { (void)block.Boolean(4); },       [&] { (void)block.Color24(2); },
      [&] { block.SetColor24(2, Color{}); }, [&] { (void)block.Bytes(2, 3); },
      [&] { (void)block.Bytes(0, -1); },     [&] { (void)block.Bytes(kMax, 1); },
      [&] { (void)block.Bytes(1, kMax); },   [&] { block.SetBytes(3, "ab"); },
      [&] { block.SetBytes(-1, ""); },       [&] { (void)block.Copy(5); },
      [&] { (void)block.Copy(2, 3); },       [] { MemoryBlock negative(-1); },
  };
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_THROW(cases[i](), OutOfBoundsException) << "case " << i;
  EXPECT_EQ(block.Bytes(4, 0), "") << "an empty piece at the end is inside";
  EXPECT_EQ(block.Int32(0), 0);
  EXPECT_EQ(block.ToBytes(), std::string(4, '\0')) << "failed writes change nothing";
}

TEST(Color, KeepsEveryValueDistinct) {
  EXPECT_NE(Color::FromRgb(0x000001), Color::FromRgb(0x000000));
  // The top byte FF is dropped, leaving the 24 colour bits.
  EXPECT_EQ(Color::FromRgb(0xFFECC708).Rgb(), 0xECC708u);
  EXPECT_EQ(RGB(236, 199, 8), Color::FromRgb(0xECC708));
  // Components are clamped to 0 to 255, so -5 becomes 0 and 300 becomes 255.
  EXPECT_EQ(RGB(-5, 300, 255), Color::FromRgb(0x00FFFF));
}

}  // namespace
}  // namespace platform
