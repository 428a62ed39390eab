/*
 * Checks pictures in memory, their masks, drawing one picture into another, and opening pictures
 * from files. Most tests build tiny images with known pixels, run one operation and read single
 * pixels back, either from Image() for the stored colours or from Composite() for the colours with
 * mask and transparency applied. A mask is itself a picture and is changed by drawing into its
 * Graphics. The file tests write their input to a temporary folder first, so they need no stored
 * samples.
 */
#include "platform/widgets/picture.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <vector>

#include "platform/core/exceptions.h"
#include "platform/core/folder_item.h"

namespace platform {
namespace {

PicturePtr Filled(int w, int h, QColor color) {
  QImage image(w, h, QImage::Format_ARGB32);
  // A QImage made from a size alone has undefined contents, so the fill has to come before any
  // pixel is read.
  image.fill(color);
  return std::make_shared<Picture>(image);
}

QColor At(const QImage& image, int x, int y) {
  return image.pixelColor(x, y);
}

TEST(Picture, NewPictureIsWhiteWithTheSizeAndDepthAsked) {
  PicturePtr picture = NewPicture(7, 5, 32);
  EXPECT_EQ(picture->Width(), 7);
  EXPECT_EQ(picture->Height(), 5);
  EXPECT_EQ(picture->Depth(), 32);
  // (6, 4) is the last pixel of a 7 by 5 picture, so the white must reach the far corner.
  EXPECT_EQ(At(picture->Image(), 6, 4), QColor(Qt::white));
  EXPECT_FALSE(picture->HasMask());
  EXPECT_EQ(picture->Transparent(), 0);
}

TEST(Picture, AMaskIsMadeOnlyWhenAskedAndStartsBlack) {
  PicturePtr picture = Filled(4, 3, Qt::red);
  // This has to come before Mask(true): once a mask has been made, Mask(false) returns it too.
  EXPECT_EQ(picture->Mask(false), nullptr);
  PicturePtr mask = picture->Mask(true);
  ASSERT_NE(mask, nullptr);
  EXPECT_TRUE(picture->HasMask());
  EXPECT_EQ(picture->Mask(true), mask) << "the same mask every time";
  EXPECT_EQ(picture->Mask(false), mask);
  EXPECT_EQ(mask->Width(), 4);
  EXPECT_EQ(mask->Height(), 3);
  EXPECT_EQ(At(mask->Image(), 3, 2), QColor(Qt::black));
  EXPECT_EQ(At(picture->Composite(), 3, 2), QColor(Qt::red)) << "a new mask hides nothing";
}

// A mask pixel's grey level is the opacity: black opaque, white transparent, grey in between.
TEST(Picture, TheGreyOfTheMaskIsTheOpacity) {
  struct Case {
    int grey;
    int alpha;
  };
  // The expected alpha is 255 minus the grey, so 64 gives 191 and 128 gives 127.
  for (Case c : std::vector<Case>{{0, 255}, {255, 0}, {128, 127}, {64, 191}}) {
    PicturePtr picture = Filled(1, 1, Qt::red);
    picture->Mask(true)->Graphics().DrawPicture(Filled(1, 1, QColor(c.grey, c.grey, c.grey)), 0, 0);
    QColor shown = At(picture->Composite(), 0, 0);
    EXPECT_EQ(shown.alpha(), c.alpha) << "grey " << c.grey;
    // The colour must survive even where alpha is 0, which a premultiplied result would lose.
    EXPECT_EQ(shown.red(), 255);
  }
}

TEST(Picture, TransparentOneHidesExactlyTheWhitePixels) {
  QImage image(2, 1, QImage::Format_ARGB32);
  image.setPixelColor(0, 0, Qt::white);
  // One step short of white in the red channel alone, to show that nearly white pixels stay
  // visible.
  image.setPixelColor(1, 0, QColor(254, 255, 255));
  auto picture = std::make_shared<Picture>(image);
  EXPECT_EQ(At(picture->Composite(), 0, 0).alpha(), 255);
  picture->SetTransparent(1);
  EXPECT_EQ(picture->Transparent(), 1);
  EXPECT_EQ(At(picture->Composite(), 0, 0).alpha(), 0);
  EXPECT_EQ(At(picture->Composite(), 1, 0).alpha(), 255);
  // Going back to 0 brings the white pixel back, so hiding it did not alter the stored image.
  picture->SetTransparent(0);
  EXPECT_EQ(At(picture->Composite(), 0, 0).alpha(), 255);
}

// A red 4 x 2 picture whose mask is opaque on the left half and transparent on the right.
PicturePtr HalfMasked() {
  PicturePtr picture = Filled(4, 2, Qt::red);
  QImage mask(4, 2, QImage::Format_ARGB32);
  // Starts wholly transparent, then the loop blackens columns 0 and 1 in both rows to make the
  // left half opaque.
  mask.fill(Qt::white);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 2; ++x) mask.setPixelColor(x, y, Qt::black);
  }
  // The pattern is drawn into the mask that the picture already holds, so the picture needs no
  // further call to take it up.
  picture->Mask(true)->Graphics().DrawPicture(std::make_shared<Picture>(mask), 0, 0);
  return picture;
}

TEST(Graphics, DrawPictureAppliesTheSourceMask) {
  PicturePtr target = Filled(6, 2, Qt::blue);
  // Drawn at x 1, source columns 0 to 3 land on target columns 1 to 4. The opaque two turn 1 and 2
  // red, while 3 and 4 keep the blue.
  target->Graphics().DrawPicture(HalfMasked(), 1, 0);
  const QImage& pixels = target->Image();
  EXPECT_EQ(At(pixels, 0, 0), QColor(Qt::blue));
  EXPECT_EQ(At(pixels, 1, 0), QColor(Qt::red));
  EXPECT_EQ(At(pixels, 2, 1), QColor(Qt::red));
  EXPECT_EQ(At(pixels, 3, 0), QColor(Qt::blue)) << "masked out";
  EXPECT_EQ(At(pixels, 4, 1), QColor(Qt::blue));
}

TEST(Graphics, SizesOfMinusTenThousandStandForThePicturesOwn) {
  QImage source(2, 1, QImage::Format_ARGB32);
  source.setPixelColor(0, 0, Qt::red);
  source.setPixelColor(1, 0, Qt::green);
  auto picture = std::make_shared<Picture>(source);

  PicturePtr stretched = Filled(8, 2, Qt::white);
  // The destination rectangle comes first, then the source rectangle. Two source pixels over eight
  // columns take four each, so columns 3 and 4 lie on either side of the seam and also show that
  // the colours are not blended.
  stretched->Graphics().DrawPicture(picture, 0, 0, 8, 2, 0, 0, -10000, -10000);
  EXPECT_EQ(At(stretched->Image(), 3, 1), QColor(Qt::red));
  EXPECT_EQ(At(stretched->Image(), 4, 0), QColor(Qt::green));

  PicturePtr part = Filled(3, 1, Qt::white);
  // Here the destination size is left open while the source section is 1 by 1. The open size
  // follows that section and not the whole picture, whose width of 2 would have covered pixel 1 as
  // well.
  part->Graphics().DrawPicture(picture, 0, 0, -10000, -10000, 1, 0, 1, 1);  // the green pixel alone
  EXPECT_EQ(At(part->Image(), 0, 0), QColor(Qt::green));
  EXPECT_EQ(At(part->Image(), 1, 0), QColor(Qt::white)) << "the destination is the source's size";
  // Graphics reports the size of the picture drawn into, whatever was drawn.
  EXPECT_EQ(part->Graphics().Width(), 3);
  EXPECT_EQ(part->Graphics().Height(), 1);
}

TEST(Graphics, DrawingANilPictureRaisesNilObjectException) {
  PicturePtr target = NewPicture(2, 2, 32);
  EXPECT_THROW(target->Graphics().DrawPicture(nullptr, 0, 0), NilObjectException);
}

TEST(Graphics, DrawingIntoAMaskChangesWhatThePictureShows) {
  PicturePtr picture = Filled(2, 1, Qt::red);
  PicturePtr mask = picture->Mask(true);
  // Composite is read once before the mask changes, so a result kept from this call and wrongly
  // reused would show up below.
  EXPECT_EQ(At(picture->Composite(), 1, 0).alpha(), 255);
  mask->Graphics().DrawPicture(Filled(1, 1, Qt::white), 1, 0);
  EXPECT_EQ(At(picture->Composite(), 1, 0).alpha(), 0);
  EXPECT_EQ(At(picture->Composite(), 0, 0).alpha(), 255);
}

// A GIF of 2 x 2 pixels with a four-colour table, written by hand: Qt has no GIF writer. Each LZW code
// is a literal of 3 bits, with a clear code every two pixels so the code size never grows.
QByteArray TinyGif(const std::vector<QRgb>& palette, const std::vector<int>& pixels) {
  QByteArray gif("GIF89a");
  // GIF stores 16-bit numbers low byte first, so 2 becomes the bytes 2 and 0.
  auto word = [&gif](int v) {
    gif.append(static_cast<char>(v & 0xFF));
    gif.append(static_cast<char>(v >> 8));
  };
  word(2);
  word(2);
  gif.append(static_cast<char>(0x91));  // global table of 4 colours
  gif.append('\0');
  gif.append('\0');
  for (QRgb c : palette) {
    gif.append(static_cast<char>(qRed(c)));
    gif.append(static_cast<char>(qGreen(c)));
    gif.append(static_cast<char>(qBlue(c)));
  }
  gif.append(',');
  word(0);
  word(0);
  word(2);
  word(2);
  gif.append('\0');
  gif.append('\x02');  // minimum code size
  // With a minimum code size of 2, the codes 0 to 3 are the colours, 4 is clear and 5 ends the
  // data.
  std::vector<int> codes{4, pixels[0], pixels[1], 4, pixels[2], pixels[3], 5};
  QByteArray data;
  unsigned bits = 0;
  int count = 0;
  for (int code : codes) {
    // Codes are packed from the lowest bit up. For pixels 0, 1, 2, 3 the seven codes make 21 bits:
    // the loop emits 0x44 and 0xA8, and five bits are left over.
    bits |= static_cast<unsigned>(code) << count;
    count += 3;
    while (count >= 8) {
      data.append(static_cast<char>(bits & 0xFF));
      bits >>= 8;
      count -= 8;
    }
  }
  // Writes the bits left over, padded with zeros, which is 0x15 in the same example.
  if (count > 0) data.append(static_cast<char>(bits & 0xFF));
  // The block length is a single byte, so the data must not exceed 255 bytes; here it is 3.
  gif.append(static_cast<char>(data.size()));
  gif.append(data);
  // A block of length zero closes the image data, and the semicolon closes the file.
  gif.append('\0');
  gif.append(';');
  return gif;
}

// Returns void because the fatal assertions need it. A failure leaves only this function, and the
// calling test goes on. The file is closed on return, so a reader opened afterwards finds all the
// bytes.
void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST(OpenAsPicture, ReadsGifAndPngFromAFolder) {
  // Checked first, so that a missing plugin is not mistaken for a fault in reading the file.
  ASSERT_TRUE(QImageReader::supportedImageFormats().contains("gif")) << "Qt's GIF plugin is missing";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  FolderItemPtr folder = FolderItem::At(dir.path().toStdString());

  Write(dir.filePath("tiny.gif"),
        TinyGif({qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)}, {0, 1, 2, 3}));
  // The GIF is opened through the pointer and the PNG below through the item itself, so both ways
  // of calling are covered.
  PicturePtr gif = OpenAsPicture(folder->Child("tiny.gif"));
  ASSERT_NE(gif, nullptr);
  EXPECT_EQ(gif->Width(), 2);
  EXPECT_EQ(gif->Height(), 2);
  EXPECT_EQ(At(gif->Image(), 0, 0), QColor(Qt::red));
  EXPECT_EQ(At(gif->Image(), 1, 0), QColor(Qt::green));
  EXPECT_EQ(At(gif->Image(), 0, 1), QColor(Qt::blue));
  EXPECT_EQ(At(gif->Image(), 1, 1), QColor(Qt::white));

  QImage png(3, 1, QImage::Format_ARGB32);
  png.fill(QColor(10, 20, 30, 40));
  ASSERT_TRUE(png.save(dir.filePath("Picture 6.png")));
  PicturePtr loaded = OpenAsPicture(*folder->Child("Picture 6.png"));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Width(), 3);
  EXPECT_EQ(At(loaded->Image(), 2, 0), QColor(10, 20, 30, 40)) << "alpha kept";
}

TEST(OpenAsPicture, IsNilForAMissingOrUnreadableFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  FolderItemPtr folder = FolderItem::At(dir.path().toStdString());
  Write(dir.filePath("broken.png"), "not a picture");
  Write(dir.filePath("empty.gif"), "");
  EXPECT_EQ(OpenAsPicture(folder->Child("missing.png")), nullptr);
  EXPECT_EQ(OpenAsPicture(folder->Child("broken.png")), nullptr);
  EXPECT_EQ(OpenAsPicture(folder->Child("empty.gif")), nullptr);
  EXPECT_EQ(OpenAsPicture(*folder), nullptr) << "a folder";
  EXPECT_EQ(OpenAsPicture(FolderItemPtr()), nullptr);
}

// Pixels are decoded when first needed; a file that goes away after opening, or whose data is cut
// after a sound header, still gives a picture of the header's size.
TEST(OpenAsPicture, DecodesWhenFirstDrawnAndSurvivesACutFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  FolderItemPtr folder = FolderItem::At(dir.path().toStdString());
  QImage image(40, 30, QImage::Format_ARGB32);
  image.fill(QColor(0, 128, 255));
  ASSERT_TRUE(image.save(dir.filePath("whole.png")));
  PicturePtr whole = OpenAsPicture(folder->Child("whole.png"));
  ASSERT_NE(whole, nullptr);
  // The file goes before any pixel is asked for, so the drawing below can only use what was read
  // at opening.
  ASSERT_TRUE(QFile::remove(dir.filePath("whole.png")));
  EXPECT_EQ(whole->Width(), 40);
  EXPECT_EQ(At(whole->Composite(), 39, 29), QColor(0, 128, 255)) << "the bytes were read at opening";

  // A varied pattern compresses badly, which keeps the file well above the length it is cut to; a
  // flat colour might not.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) image.setPixel(x, y, qRgb(x * 6, y * 8, (x * y) % 256));
  ASSERT_TRUE(image.save(dir.filePath("cut.png")));
  QFile cut(dir.filePath("cut.png"));
  ASSERT_TRUE(cut.open(QIODevice::ReadWrite));
  // Makes sure that cutting to 120 bytes really removes data.
  ASSERT_GT(cut.size(), 300);
  ASSERT_TRUE(cut.resize(120));  // the header and the size survive, most of the pixel data does not
  cut.close();
  PicturePtr broken = OpenAsPicture(folder->Child("cut.png"));
  ASSERT_NE(broken, nullptr);
  EXPECT_EQ(broken->Width(), 40);
  EXPECT_EQ(broken->Height(), 30);
  EXPECT_EQ(broken->Image().size(), QSize(40, 30));
  EXPECT_EQ(qAlpha(broken->Image().pixel(0, 0)), 0) << "shown as nothing, never a failure";
}

}  // namespace
}  // namespace platform
