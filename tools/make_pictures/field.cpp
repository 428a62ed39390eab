// The rounded text field's frame: a left cap, a middle piece that the program stretches to the field's width
// and a right cap, each with a mask whose grey level is the opacity (black opaque, white transparent).
// The three are cut from one drawing of a short field, so they join without a seam.
#include "art.h"

namespace make_pictures {
namespace {

constexpr int kCap = 10;
constexpr int kMiddle = 10;
constexpr int kHeight = 20;

QImage WholeFrame() {
  const int width = 2 * kCap + kMiddle;
  QImage image = NewImage(width, kHeight);
  QPainter p(&image);
  Smooth(p);
  QPainterPath pill;
  pill.addRoundedRect(QRectF(0.5, 0.5, width - 1, kHeight - 1), 9.5, 9.5);
  p.fillPath(pill, Hex(0xFFFFFF));
  // A faint inner shadow along the top makes the field look set in.
  p.save();
  p.setClipPath(pill);
  p.strokePath(pill.translated(0, 1.2), QPen(Hex(0xD3D8C6), 1.4));
  p.restore();
  p.strokePath(pill, QPen(Hex(0x939C7F), 1.0));
  p.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}

// The picture holds the colour of every pixel at full strength, white where nothing is drawn; the mask
// holds how much of it shows.
Art Picture(const QImage& piece, const char* file) {
  QImage out(piece.size(), QImage::Format_RGB32);
  for (int y = 0; y < piece.height(); ++y) {
    for (int x = 0; x < piece.width(); ++x) {
      const QRgb px = piece.pixel(x, y);
      out.setPixel(x, y, qAlpha(px) == 0 ? qRgb(255, 255, 255) : (px | 0xFF000000u));
    }
  }
  return {file, out};
}

Art Mask(const QImage& piece, const char* file) {
  QImage out(piece.size(), QImage::Format_RGB32);
  for (int y = 0; y < piece.height(); ++y) {
    for (int x = 0; x < piece.width(); ++x) {
      const int grey = 255 - qAlpha(piece.pixel(x, y));
      out.setPixel(x, y, qRgb(grey, grey, grey));
    }
  }
  return {file, out};
}

}  // namespace

std::vector<Art> FieldPictures() {
  const QImage whole = WholeFrame();
  const QImage left = whole.copy(0, 0, kCap, kHeight);
  const QImage middle = whole.copy(kCap, 0, kMiddle, kHeight);
  const QImage right = whole.copy(kCap + kMiddle, 0, kCap, kHeight);
  // The middle's mask is the file "REFMiddlePic.gif" and its picture "REFMiddlePic1.gif".
  return {Picture(left, "REFLeftPic.gif"),      Mask(left, "REFLeftMask.gif"),
          Picture(middle, "REFMiddlePic1.gif"), Mask(middle, "REFMiddlePic.gif"),
          Picture(right, "REFRightPic.gif"),    Mask(right, "REFRightMask.gif")};
}

}  // namespace make_pictures
