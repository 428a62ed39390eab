// The program's pictures are GIFs of one plain frame, which Picture decodes itself; whatever it
// decodes must give the pixels Qt's own GIF plugin gives, and anything else is Qt's.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QLinearGradient>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "make_pictures/gif_writer.h"
#include "platform/widgets/gif_decoder.h"
#include "platform/widgets/picture.h"

namespace platform {
namespace {

// What a picture of these bytes showed when Qt decoded every GIF: Qt's pixels, or a transparent
// picture of the header's size when they do not decode to it.
QImage AsQtShowsIt(const QByteArray& bytes, QSize size) {
  const QImage decoded = QImage::fromData(bytes);
  if (decoded.size() == size) return decoded.convertToFormat(QImage::Format_ARGB32);
  QImage clear(size, QImage::Format_ARGB32);
  clear.fill(Qt::transparent);
  return clear;
}

QImage Gradient(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient gradient(0, 0, width, height);
  gradient.setColorAt(0, QColor(0xF6, 0x6F, 0x8F));
  gradient.setColorAt(0.5, QColor(0xB9, 0xE8, 0x25));
  gradient.setColorAt(1, QColor(0x44, 0x45, 0x31));
  painter.fillRect(image.rect(), gradient);
  painter.setPen(Qt::black);
  painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Cyclora 2009"));
  return image;
}

QImage TwoColours(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setBrush(Qt::red);
  painter.drawEllipse(QRect(3, 2, width - 6, height - 4));
  return image;
}

// White, red and blue: three colours in a table of four, white last.
QImage ThreeColours(int width, int height) {
  QImage image = TwoColours(width, height);
  QPainter painter(&image);
  painter.fillRect(QRect(0, 0, width / 3, height), Qt::blue);
  return image;
}

// The bytes of the global colour table, which the header's flags size.
int TableBytes(const QByteArray& b) {
  return 3 << ((static_cast<unsigned char>(b[10]) & 7) + 1);
}

// The table cut to half its entries; the pixel data keeps its indices, so the upper half points past
// the table's end.
QByteArray HalfTable(QByteArray b) {
  const int half = TableBytes(b) / 2;
  b[10] = static_cast<char>(b[10] - 1);
  return b.remove(13 + half, half);
}

struct GifCase {
  std::string what;
  QImage image;
  std::function<QByteArray(QByteArray)> change;  // applied to the written file
  bool plain = false;                            // the file as written: the writer's own colours
};

TEST(GifDecoding, GivesQtsPixelsForPlainFramesAndLeavesTheRestToQt) {
  const auto same = [](QByteArray b) { return b; };
  // The graphic control block (transparency) goes in front of the image descriptor.
  const auto transparentFirstColour = [](QByteArray b) {
    return b.insert(13 + TableBytes(b), QByteArray("\x21\xF9\x04\x01\x00\x00\x00\x00", 8));
  };
  const auto comment = [](QByteArray b) {
    return b.insert(13 + TableBytes(b), QByteArray("\x21\xFE\x03""abc\x00", 7));
  };
  // The image descriptor's flags: bit 0x40 interlaced, 0x80 a local table of the global one's size.
  const auto interlaced = [](QByteArray b) {
    b[13 + TableBytes(b) + 9] = 0x40;
    return b;
  };
  const auto localTable = [](QByteArray b) {
    const int table = TableBytes(b), flags = 13 + table + 9;
    b[flags] = static_cast<char>(0x80 | (b[10] & 7));
    QByteArray reversed = b.mid(13, table);
    std::reverse(reversed.begin(), reversed.end());  // other colours than the global table's
    return b.insert(flags + 1, reversed);
  };
  const auto secondFrame = [](QByteArray b) {
    const qsizetype frame = 13 + TableBytes(b);
    return b.insert(b.size() - 1, b.mid(frame, b.size() - 1 - frame));
  };
  const auto cutInTable = [](QByteArray b) { return b.left(20); };
  const auto cutShort = [](QByteArray b) { return b.left(b.size() * 2 / 3); };
  const auto noTrailer = [](QByteArray b) { return b.left(b.size() - 1); };
  const std::vector<GifCase> cases{
      {"many colours: a full table and clear codes", Gradient(702, 335), same, true},
      {"two colours: long runs and 12-bit codes", TwoColours(300, 200), same, true},
      {"a single pixel", TwoColours(1, 1), same, true},
      {"a comment before the image", Gradient(40, 30), comment},
      {"a transparent colour", TwoColours(40, 30), transparentFirstColour},
      {"data cut short", Gradient(120, 80), cutShort},
      {"no trailer", TwoColours(50, 20), noTrailer},
      {"cut in the colour table", Gradient(20, 10), cutInTable},
      {"indices past a table of two", ThreeColours(30, 20), HalfTable},
      {"indices past a table of 128", Gradient(120, 80), HalfTable},
      {"interlaced", Gradient(60, 41), interlaced},
      {"a local colour table", Gradient(40, 30), localTable},
      {"a second frame", TwoColours(40, 30), secondFrame},
  };
  for (const GifCase& c : cases) {
    const QByteArray bytes = c.change(make_pictures::EncodeGif(c.image));
    Picture picture(bytes, c.image.size());
    const QImage expected = AsQtShowsIt(bytes, c.image.size());
    // Qt reads all but the file cut before its pixels, so that the rest compare real pixels.
    EXPECT_EQ(QImage::fromData(bytes).size() == c.image.size(), c.what != "cut in the colour table") << c.what;
    EXPECT_EQ(picture.Image(), expected) << c.what;
    QImage own;
    EXPECT_EQ(DecodePlainGif(bytes, own), c.plain || c.what.starts_with("a comment")) << c.what;
    if (c.plain) {
      EXPECT_EQ(picture.Image(), make_pictures::QuantisedForGif(c.image).convertToFormat(QImage::Format_ARGB32))
          << c.what;
    }
  }
}

}  // namespace
}  // namespace platform
