#pragma once

#include <QImage>
#include <memory>

namespace platform {

// A bitmap held as a 32-bit ARGB image. Composite() is what drawing it puts on the screen.
class Picture {
 public:
  explicit Picture(QImage image) : image_(image.convertToFormat(QImage::Format_ARGB32)) {}
  virtual ~Picture() = default;

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  const QImage& Image() const { return image_; }
  QImage Composite() const { return image_; }

 private:
  QImage image_;
};

using PicturePtr = std::shared_ptr<Picture>;

}  // namespace platform
