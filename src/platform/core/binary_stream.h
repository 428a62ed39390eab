#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/object.h"

class QFileDevice;

namespace platform {

class ReplacementFile;

// A byte stream on a file. Numbers are read and written in the byte order of LittleEndian (a new stream
// is little-endian, the host order). Nothing ever reads past the end of the file.
class BinaryStream : public Object {
 public:
  // Takes an open device; `path` names the file in messages. A stream on a replacement writes into it
  // (the device is open on its descriptor) and puts it in place at Close.
  BinaryStream(std::unique_ptr<QFileDevice> device, std::string path,
               std::unique_ptr<ReplacementFile> replacement = nullptr);
  ~BinaryStream() override;
  BinaryStream(const BinaryStream&) = delete;
  BinaryStream& operator=(const BinaryStream&) = delete;

  bool LittleEndian() const { return littleEndian_; }
  void SetLittleEndian(bool littleEndian) { littleEndian_ = littleEndian; }

  // Up to n bytes, fewer at the end.
  std::string Read(std::int64_t n);
  // 0 to 255; 0 at the end.
  int ReadByte();
  // A number the stream cannot read whole reads as 0; the position then moves to the end.
  std::int16_t ReadShort();
  std::int32_t ReadLong();

  // IOException when the bytes cannot all be written (a stream opened for reading, a closed stream, no
  // space left, a file size limit); a replacement is then discarded, and its Close fails.
  void Write(const std::string& bytes);
  void WriteByte(int value);  // the low 8 bits
  void WriteShort(std::int16_t value);
  void WriteLong(std::int32_t value);

  std::int64_t Length() const;
  std::int64_t Position() const;
  void SetPosition(std::int64_t position);  // a negative position is 0
  bool EndOfFile() const;

  // Ends the stream; for a created file, the replacement takes the file's place once every byte is on the
  // disk (IOException when it cannot, or when a write failed before). Later calls do nothing.
  void Close();

 private:
  bool ReadWhole(char* data, int size);
  void WriteNumber(std::uint32_t value, int size);
  std::uint32_t ReadNumber(int size);

  std::string path_;
  std::unique_ptr<ReplacementFile> replacement_;  // outlives the device open on its descriptor
  std::unique_ptr<QFileDevice> device_;
  bool littleEndian_ = true;
  bool writeFailed_ = false;
};

}  // namespace platform
