/*
 * Writes numbers and text through binary streams, then checks the raw bytes on disk and what a
 * second stream reads back. The fixture gives each test its own temporary directory, in which
 * every stream works on the same path. Writers are closed before the file's bytes are compared.
 */
#include "platform/core/binary_stream.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "file_helpers.h"
#include "platform/core/exceptions.h"
#include "platform/core/folder_item.h"

namespace platform {
namespace {

using testing::ReadAll;
using testing::WriteAll;

class BinaryStreamTest : public ::testing::Test {
 protected:
  FolderItemPtr File() const { return FolderItem::At(dir_.path().toStdString())->Child("stream"); }
  BinaryStreamPtr Create(bool littleEndian) const {
    BinaryStreamPtr stream = File()->CreateBinaryFile("????");
    stream->SetLittleEndian(littleEndian);
    return stream;
  }

 private:
  QTemporaryDir dir_;
};

TEST_F(BinaryStreamTest, BigEndianNumbersRoundTripByteForByte) {
  BinaryStreamPtr out = Create(false);
  out->Write("BPrefs");
  out->WriteShort(256);
  out->WriteByte(0x80);
  out->WriteLong(-2);
  out->WriteShort(-300);
  out->WriteByte(0x1FF);  // only the low byte
  // 6 for the text, then 2 + 1 + 4 + 2 + 1 for the numbers makes 16.
  EXPECT_EQ(out->Length(), 16);
  EXPECT_EQ(out->Position(), 16);
  out->Close();
  // The length is given because the bytes contain a zero, which would otherwise end the string.
  // -300 is stored as FE D4 and 0x1FF as FF.
  EXPECT_EQ(ReadAll(*File()), std::string("BPrefs\x01\x00\x80\xFF\xFF\xFF\xFE\xFE\xD4\xFF", 16));

  BinaryStreamPtr in = File()->OpenAsBinaryFile();
  in->SetLittleEndian(false);
  EXPECT_EQ(in->Length(), 16);
  EXPECT_EQ(in->Read(6), "BPrefs");
  EXPECT_EQ(in->ReadShort(), 256);
  EXPECT_EQ(in->ReadByte(), 128) << "bytes read unsigned, so the flag compares with &h80";
  EXPECT_EQ(in->ReadLong(), -2);
  EXPECT_EQ(in->ReadShort(), -300);
  EXPECT_FALSE(in->EndOfFile());
  EXPECT_EQ(in->ReadByte(), 255);
  EXPECT_TRUE(in->EndOfFile());
}

TEST_F(BinaryStreamTest, ByteOrderFollowsTheFlag) {
  struct Case {
    bool littleEndian;
    std::string bytes;
  };
  for (const Case& c : {Case{true, std::string("\x02\x01\x04\x03\x02\x01", 6)},
                        Case{false, std::string("\x01\x02\x01\x02\x03\x04", 6)}}) {
    SCOPED_TRACE(c.littleEndian);
    BinaryStreamPtr out = Create(c.littleEndian);
    out->WriteShort(0x0102);
    out->WriteLong(0x01020304);
    out->Close();
    EXPECT_EQ(ReadAll(*File()), c.bytes);
    BinaryStreamPtr in = File()->OpenAsBinaryFile();
    in->SetLittleEndian(c.littleEndian);
    EXPECT_EQ(in->ReadShort(), 0x0102);
    EXPECT_EQ(in->ReadLong(), 0x01020304);
  }
  // This expects little endian, so it holds only where the host is little endian.
  EXPECT_TRUE(File()->OpenAsBinaryFile()->LittleEndian()) << "a new stream is in the host order";
}

TEST_F(BinaryStreamTest, NothingReadsPastTheEnd) {
  WriteAll(*File(), "abc");
  BinaryStreamPtr in = File()->OpenAsBinaryFile();
  EXPECT_EQ(in->Read(100), "abc");
  EXPECT_TRUE(in->EndOfFile());
  EXPECT_EQ(in->Read(1), "");
  // A zero here looks the same as a stored zero byte; EndOfFile tells them apart.
  EXPECT_EQ(in->ReadByte(), 0);
  EXPECT_EQ(in->Position(), 3);

  struct Case {
    std::int64_t from;
    bool shortRead;  // else a long
  };
  // From 2 a short finds one byte, and from 1 a long finds two. Neither returns a partial value:
  // the result is 0 and the position still moves to the end.
  for (const Case& c : {Case{2, true}, Case{1, false}, Case{3, false}}) {
    in->SetPosition(c.from);
    EXPECT_EQ(c.shortRead ? in->ReadShort() : in->ReadLong(), 0) << "from " << c.from;
    EXPECT_EQ(in->Position(), 3);
    EXPECT_TRUE(in->EndOfFile());
  }
  in->SetPosition(-5);
  EXPECT_EQ(in->Position(), 0);
  EXPECT_EQ(in->Read(0), "");
  EXPECT_EQ(in->Read(-1), "");
  // The position is still 0 here, because the reads of 0 and -1 bytes did not move it.
  EXPECT_EQ(in->Read(std::int64_t{1} << 40), "abc") << "a huge count reads what there is";
  in->SetPosition(0);
  EXPECT_EQ(in->Read(2), "ab");
}

TEST_F(BinaryStreamTest, WritingNeedsAStreamOpenForWriting) {
  WriteAll(*File(), "abcd");
  BinaryStreamPtr reader = File()->OpenAsBinaryFile();
  EXPECT_THROW(reader->Write("x"), IOException);
  EXPECT_THROW(reader->WriteByte(1), IOException);
  reader->Close();
  EXPECT_EQ(reader->Read(4), "") << "a closed stream reads nothing";

  // Opening for writing keeps the contents, so two bytes written at offset 1 turn "abcd" into
  // "aXYd".
  BinaryStreamPtr patcher = File()->OpenAsBinaryFile(true);
  patcher->SetPosition(1);
  patcher->Write("XY");
  patcher->Close();
  EXPECT_EQ(ReadAll(*File()), "aXYd");
  // The true passed here picks the byte order; it has nothing to do with write access, unlike the
  // argument of OpenAsBinaryFile above.
  EXPECT_EQ(Create(true)->Read(4), "") << "a created stream only writes";
}

}  // namespace
}  // namespace platform
