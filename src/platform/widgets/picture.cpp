/*
 * Keeps bitmaps, draws them onto other surfaces and loads them from files. A picture made from a
 * file holds the encoded bytes until Image() is first asked for pixels. DrawPicture() takes the
 * source's Composite() and puts it on a painter or into another picture's pixels. In the second
 * case it then calls Changed(), and the raised version tells Composite() that its cached result is
 * stale.
 */
#include "platform/widgets/picture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <cstdint>

#include "platform/core/exceptions.h"
#include "platform/widgets/gif_decoder.h"

namespace platform {

// ---------------------------------------------------------------------------------------------
// Graphics

int Graphics::Width() const {
  return picture_ != nullptr ? picture_->Width() : width_;
}

int Graphics::Height() const {
  return picture_ != nullptr ? picture_->Height() : height_;
}

void Graphics::DrawPicture(const PicturePtr& picture, int x, int y, int dw, int dh, int sx, int sy, int sw,
                           int sh) {
  if (!picture) throw NilObjectException("The picture to draw is nil.");
  // The source size is settled first because an omitted target size copies it: a 40 by 30 picture
  // drawn with only sw = 10 given lands as 10 by 30.
  if (sw == kOwnSize) sw = picture->Width();
  if (sh == kOwnSize) sh = picture->Height();
  if (dw == kOwnSize) dw = sw;
  if (dh == kOwnSize) dh = sh;
  QImage source = picture->Composite();  // a copy: drawing a picture into itself stays defined
  QRect target(x, y, dw, dh);
  QRect from(sx, sy, sw, sh);
  if (painter_ != nullptr) {
    painter_->drawImage(target, source, from);
    return;
  }
  {
    QPainter painter(&picture_->Pixels());
    painter.drawImage(target, source, from);
  }
  picture_->Changed();
}

// ---------------------------------------------------------------------------------------------
// Picture

Picture::Picture(QImage image, int depth)
    : image_(image.convertToFormat(QImage::Format_ARGB32)), size_(image_.size()), depth_(depth) {}

Picture::Picture(QByteArray encoded, QSize size) : encoded_(std::move(encoded)), size_(size), depth_(32) {}

const QImage& Picture::Image() const {
  // Null encoded_ means the pixels are already in image_, so a file's bytes are decoded once and
  // then dropped.
  if (!encoded_.isNull()) {
    QImage decoded;
    if (!DecodePlainGif(encoded_, decoded)) decoded = QImage::fromData(encoded_);
    encoded_ = QByteArray();
    // A file whose header read but whose data does not decode shows as a transparent picture.
    if (decoded.size() != size_) {
      // A failed decode leaves a null image, whose size differs too. The header's size wins, so
      // Width() and Height() answer the same before and after decoding.
      image_ = QImage(size_, QImage::Format_ARGB32);
      image_.fill(Qt::transparent);
    } else {
      image_ = decoded.convertToFormat(QImage::Format_ARGB32);
    }
  }
  return image_;
}

QImage& Picture::Pixels() {
  Image();
  return image_;
}

PicturePtr Picture::Mask(bool create) {
  if (!mask_ && create) {
    QImage black(size_, QImage::Format_ARGB32);
    black.fill(Qt::black);
    mask_ = std::make_shared<Picture>(black);
  }
  return mask_;
}

void Picture::SetTransparent(int transparent) {
  // No version change is needed, as Composite() compares this value with the one it last used.
  transparent_ = transparent;
}

platform::Graphics& Picture::Graphics() {
  if (!graphics_) graphics_ = std::make_unique<platform::Graphics>(*this);
  return *graphics_;
}

const QImage& Picture::Composite() const {
  // Zero stands for no mask, so a new mask at version 0 counts as 1 and still makes the cached
  // composite stale.
  std::uint64_t maskVersion = mask_ ? mask_->version_ + 1 : 0;
  if (compositeVersion_ == version_ && compositeMaskVersion_ == maskVersion &&
      compositeTransparent_ == transparent_) {
    return composite_;
  }
  composite_ = Image();
  if (mask_ || transparent_ == 1) {
    // The mask's plain image is read, so a mask or Transparent setting of its own plays no part.
    const QImage* mask = mask_ ? &mask_->Image() : nullptr;
    for (int y = 0; y < composite_.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(composite_.scanLine(y));
      for (int x = 0; x < composite_.width(); ++x) {
        QRgb pixel = line[x];
        int alpha = qAlpha(pixel);
        // Exact white only, whatever its alpha: 0xFFFFFE keeps the alpha it had.
        if (transparent_ == 1 && (pixel & 0xFFFFFFu) == 0xFFFFFFu) alpha = 0;
        if (mask != nullptr && mask->valid(x, y)) {
          // Grey over white: a pixel of the mask that is itself transparent hides the picture.
          QRgb m = mask->pixel(x, y);
          // An opaque mask grey of 128 turns alpha 255 into 255 * 127 / 255 = 127; a fully
          // transparent mask pixel counts as 255 and gives 0.
          int grey = (qGray(m) * qAlpha(m) + 255 * (255 - qAlpha(m))) / 255;
          alpha = alpha * (255 - grey) / 255;
        }
        line[x] = qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), alpha);
      }
    }
  }
  compositeVersion_ = version_;
  compositeMaskVersion_ = maskVersion;
  compositeTransparent_ = transparent_;
  return composite_;
}

PicturePtr NewPicture(int width, int height, int depth) {
  // A negative size counts as 0, which gives an empty picture instead of an error.
  QImage image(std::max(width, 0), std::max(height, 0), QImage::Format_ARGB32);
  image.fill(Qt::white);
  return std::make_shared<Picture>(image, depth);
}

PicturePtr OpenAsPicture(const FolderItem& file) {
  QFile source(QString::fromStdString(file.NativePath()));
  if (!source.open(QIODevice::ReadOnly)) return nullptr;
  QByteArray encoded = source.readAll();
  QBuffer buffer(&encoded);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  const QSize size = reader.size();
  // The size is read without decoding the pixels, so damaged pixel data can pass here and shows up
  // only in Image().
  if (!reader.canRead() || !size.isValid() || size.isEmpty()) return nullptr;
  return std::make_shared<Picture>(std::move(encoded), size);
}

PicturePtr OpenAsPicture(const FolderItemPtr& file) {
  return file ? OpenAsPicture(*file) : nullptr;
}

}  // namespace platform
