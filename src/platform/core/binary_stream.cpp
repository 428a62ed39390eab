/*
 * Reads and writes raw bytes and 1-, 2- and 4-byte integers through an open Qt file device, and on
 * Close commits the replacement file if the stream has one. The integer readers share ReadNumber
 * and the integer writers WriteNumber, both following the same byte order flag, and all output
 * passes through Write. A failed write closes the device, after which reads give nothing and
 * further writes throw.
 */
#include "platform/core/binary_stream.h"

#include <QFileDevice>
#include <algorithm>

#include "platform/core/exceptions.h"
#include "platform/core/replacement_file.h"

namespace platform {

BinaryStream::BinaryStream(std::unique_ptr<QFileDevice> device, std::string path,
                           std::unique_ptr<ReplacementFile> replacement)
    : path_(std::move(path)), replacement_(std::move(replacement)), device_(std::move(device)) {}

// A replacement dropped without Close is removed: the old file stays.
BinaryStream::~BinaryStream() = default;

std::string BinaryStream::Read(std::int64_t n) {
  if (!device_->isOpen() || !device_->isReadable()) return {};
  // Never ask for more than remains: a huge count must not allocate a huge buffer.
  const std::int64_t count = std::min(n, Length() - Position());
  // A negative n, or a position at or past the end, gives an empty string here.
  if (count <= 0) return {};
  return device_->read(count).toStdString();
}

int BinaryStream::ReadByte() {
  return static_cast<int>(ReadNumber(1));
}

std::int16_t BinaryStream::ReadShort() {
  // The narrowing restores the sign: bytes FF FF give 65535, which becomes -1.
  return static_cast<std::int16_t>(ReadNumber(2));
}

std::int32_t BinaryStream::ReadLong() {
  return static_cast<std::int32_t>(ReadNumber(4));
}

bool BinaryStream::ReadWhole(char* data, int size) {
  if (!device_->isOpen() || !device_->isReadable()) return false;
  return device_->read(data, size) == size;
}

std::uint32_t BinaryStream::ReadNumber(int size) {
  unsigned char bytes[4] = {};
  if (!ReadWhole(reinterpret_cast<char*>(bytes), size)) return 0;
  std::uint32_t value = 0;
  for (int i = 0; i < size; ++i) {
    // Bytes are taken from the most significant down: little-endian 34 12 is read at index 1, then
    // 0, giving 0x1234.
    int at = littleEndian_ ? size - 1 - i : i;
    value = (value << 8) | bytes[at];
  }
  return value;
}

void BinaryStream::Write(const std::string& bytes) {
  if (!device_->isOpen() || !device_->isWritable()) {
    throw IOException("The stream on " + path_ + " cannot be written.", {.step = FileFault::Step::kWrite});
  }
  // The rest of a short write is written again, so that a failure comes with its cause.
  for (std::size_t done = 0; done < bytes.size();) {
    const qint64 written = device_->write(bytes.data() + done, static_cast<qint64>(bytes.size() - done));
    // Zero counts as a failure too, since done would not advance and the loop would never end.
    if (written <= 0) {
      // Taken before the close, which can reset the device's error text.
      const std::string why = device_->errorString().toStdString();
      device_->close();
      if (replacement_) {
        replacement_.reset();  // removes the new file
        // The device is already closed, so without this flag Close would return as if all had gone
        // well.
        writeFailed_ = true;
      }
      throw IOException("Writing " + path_ + " failed: " + why + ".",
                        {.step = FileFault::Step::kWrite, .systemText = why});
    }
    done += static_cast<std::size_t>(written);
  }
}

void BinaryStream::WriteNumber(std::uint32_t value, int size) {
  std::string bytes(static_cast<std::size_t>(size), '\0');
  for (int i = 0; i < size; ++i) {
    int at = littleEndian_ ? i : size - 1 - i;
    // Byte i counts from the least significant: 0x1234 in two bytes is stored as 34 12
    // little-endian, 12 34 big-endian.
    bytes[static_cast<std::size_t>(at)] = static_cast<char>((value >> (8 * i)) & 0xFF);
  }
  Write(bytes);
}

void BinaryStream::WriteByte(int value) {
  WriteNumber(static_cast<std::uint32_t>(value), 1);
}

void BinaryStream::WriteShort(std::int16_t value) {
  WriteNumber(static_cast<std::uint16_t>(value), 2);
}

void BinaryStream::WriteLong(std::int32_t value) {
  WriteNumber(static_cast<std::uint32_t>(value), 4);
}

std::int64_t BinaryStream::Length() const {
  return device_->isOpen() ? device_->size() : 0;
}

std::int64_t BinaryStream::Position() const {
  return device_->isOpen() ? device_->pos() : 0;
}

void BinaryStream::SetPosition(std::int64_t position) {
  if (device_->isOpen()) device_->seek(position < 0 ? 0 : position);
}

bool BinaryStream::EndOfFile() const {
  // On a closed stream both are 0, so a loop reading until the end stops.
  return Position() >= Length();
}

void BinaryStream::Close() {
  if (writeFailed_) {
    // Cleared before the throw, so a second Close finds the device closed and returns.
    writeFailed_ = false;
    throw IOException("Saving " + path_ + " failed: a write did not go through, so nothing was replaced.",
                      {.step = FileFault::Step::kWrite});
  }
  if (!device_->isOpen()) return;
  const bool flushed = device_->flush();
  const std::string why = device_->errorString().toStdString();
  device_->close();
  if (!replacement_) return;
  // Held locally so that it is released on every way out; if the flush failed, it goes
  // uncommitted.
  const std::unique_ptr<ReplacementFile> replacement = std::move(replacement_);
  if (!flushed) {
    throw IOException("Writing " + path_ + " failed: " + why + ".",
                      {.step = FileFault::Step::kWrite, .systemText = why});
  }
  replacement->Commit();
}

}  // namespace platform
