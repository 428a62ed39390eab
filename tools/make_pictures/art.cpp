/*
 * Drawing helpers shared by the picture sources, the list that joins their pictures, and the
 * preview of a picture under its mask.
 */
#include "art.h"

namespace make_pictures {

QColor Hex(QRgb rgb, int alpha) {
  QColor c(rgb | 0xFF000000u);
  c.setAlpha(alpha);
  return c;
}

QImage NewImage(int width, int height, QColor fill) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

void Smooth(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
}

QPainterPath Circle(QPointF centre, qreal radius) {
  QPainterPath path;
  path.addEllipse(centre, radius, radius);
  return path;
}

std::vector<Art> AllPictures() {
  std::vector<Art> all;
  for (auto part : {LegendIcons, NavigationPictures, FieldPictures, PanelPictures}) {
    // The returned vector lives until the inner loop ends, so its images can be moved out.
    for (auto& art : part()) all.push_back(std::move(art));
  }
  return all;
}

QImage WithMask(const QImage& picture, const QImage& mask) {
  QImage out = picture.convertToFormat(QImage::Format_ARGB32);
  const QImage grey = mask.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      // Black in the mask keeps the pixel and white hides it. A picture alpha of 128 under grey
      // 155 gives 128 * 100 / 255 = 50. The mask must be at least as large as the picture.
      const int alpha = 255 - qGray(grey.pixel(x, y));
      line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), qAlpha(line[x]) * alpha / 255);
    }
  }
  return out;
}

}  // namespace make_pictures
