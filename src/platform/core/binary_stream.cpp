/*
 * Reads and writes raw bytes and 1, 2 or 4 byte integers on a Qt file device that the stream owns.
 * Number reads pass through ReadNumber, and every write ends in Write. Failed reads return an
 * empty string or 0, while a failed Write or Close throws, so a 0 alone does not tell a stored
 * zero from the end of the file.
 */
#include "platform/core/binary_stream.h"

#include <QSaveFile>
#include <algorithm>

#include "platform/core/exceptions.h"

namespace platform {
namespace {

std::string PathOf(const QFileDevice& device) {
  return device.fileName().toStdString();
}

}  // namespace

BinaryStream::BinaryStream(std::unique_ptr<QFileDevice> device) : device_(std::move(device)) {}

// A QSaveFile destroyed without commit discards its temporary file: the old file stays.
BinaryStream::~BinaryStream() = default;

std::string BinaryStream::Read(std::int64_t n) {
  // Checked before Length and Position are used; a closed stream reads as empty.
  if (!device_->isOpen() || !device_->isReadable()) return {};
  // Never ask for more than remains: a huge count must not allocate a huge buffer.
  const std::int64_t count = std::min(n, Length() - Position());
  // With 2 bytes left, Read(100) asks for 2. A negative n, or a position at or past the end, gives
  // an empty string.
  if (count <= 0) return {};
  return device_->read(count).toStdString();
}

int BinaryStream::ReadByte() {
  return static_cast<int>(ReadNumber(1));
}

std::int16_t BinaryStream::ReadShort() {
  // The cast restores the sign: 0xFFFE reads as -2.
  return static_cast<std::int16_t>(ReadNumber(2));
}

std::int32_t BinaryStream::ReadLong() {
  return static_cast<std::int32_t>(ReadNumber(4));
}

bool BinaryStream::ReadWhole(char* data, int size) {
  if (!device_->isOpen() || !device_->isReadable()) return false;
  return device_->read(data, size) == size;
}

// Size must not exceed 4, the length of the buffer.
std::uint32_t BinaryStream::ReadNumber(int size) {
  unsigned char bytes[4] = {};
  if (!ReadWhole(reinterpret_cast<char*>(bytes), size)) return 0;
  std::uint32_t value = 0;
  for (int i = 0; i < size; ++i) {
    // Takes the most significant byte first. Bytes 34 12 (hex) give 0x1234 when little-endian and
    // 0x3412 otherwise.
    int at = littleEndian_ ? size - 1 - i : i;
    value = (value << 8) | bytes[at];
  }
  return value;
}

void BinaryStream::Write(const std::string& bytes) {
  if (!device_->isOpen() || !device_->isWritable()) {
    throw IOException("The stream on " + PathOf(*device_) + " cannot be written.");
  }
  qint64 written = device_->write(bytes.data(), static_cast<qint64>(bytes.size()));
  // A partial write counts as a failure too, though the bytes that did go out are not taken back.
  if (written != static_cast<qint64>(bytes.size())) {
    throw IOException("Writing " + PathOf(*device_) + " failed: " + device_->errorString().toStdString());
  }
}

void BinaryStream::WriteNumber(std::uint32_t value, int size) {
  std::string bytes(static_cast<std::size_t>(size), '\0');
  for (int i = 0; i < size; ++i) {
    // The loop runs from the lowest byte up, so 0x1234 in 2 bytes goes out as 34 12 when
    // little-endian and 12 34 otherwise.
    int at = littleEndian_ ? i : size - 1 - i;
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
  // A closed stream has length and position 0 and so is at its end; >= also covers a position set
  // past the end.
  return Position() >= Length();
}

void BinaryStream::Close() {
  if (!device_->isOpen()) return;
  // The kind is tested before closing because a QSaveFile must be ended by commit and does not
  // allow close.
  auto* replacement = dynamic_cast<QSaveFile*>(device_.get());
  if (replacement == nullptr) {
    device_->close();
    return;
  }
  // Commit also fails when an earlier write to the device failed, and the old file then stays. It
  // closes the device, which makes later calls return at the top.
  if (!replacement->commit()) {
    throw IOException("Saving " + PathOf(*device_) + " failed: " + replacement->errorString().toStdString());
  }
}

}  // namespace platform
