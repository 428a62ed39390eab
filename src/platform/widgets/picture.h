#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <cstdint>
#include <memory>

#include "platform/core/folder_item.h"
#include "platform/core/object.h"

class QPainter;

namespace platform {

class Picture;
using PicturePtr = std::shared_ptr<Picture>;

// A drawing surface: on a picture, or on a canvas while it paints.
class Graphics {
 public:
  static constexpr int kOwnSize = -10000;

  explicit Graphics(Picture& target) : picture_(&target) {}
  Graphics(QPainter& painter, int width, int height) : painter_(&painter), width_(width), height_(height) {}
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  int Width() const;
  int Height() const;

  // Draws the source rectangle (sx, sy, sw, sh) of the picture stretched to (x, y, dw, dh), with the
  // picture's mask and transparency. kOwnSize as sw or sh is the picture's own width or height, as dw
  // or dh the source rectangle's. NilObjectException for a nil picture.
  void DrawPicture(const PicturePtr& picture, int x, int y, int dw = kOwnSize, int dh = kOwnSize, int sx = 0,
                   int sy = 0, int sw = kOwnSize, int sh = kOwnSize);

 private:
  Picture* picture_ = nullptr;
  QPainter* painter_ = nullptr;
  int width_ = 0, height_ = 0;
};

// A bitmap held as a 32-bit ARGB image. Its mask, when it has one, is a picture of the same size whose
// grey level is the opacity of each pixel: black opaque, white transparent, grey in between. With
// Transparent 1 the picture's white pixels draw transparent. Composite() is what drawing it puts down.
class Picture : public Object {
 public:
  explicit Picture(QImage image, int depth = 32);
  // A picture of a file's encoded bytes, whose size its header gave; the pixels are decoded the first
  // time they are needed, so a window builds without decoding pictures it does not show yet.
  Picture(QByteArray encoded, QSize size);

  int Width() const { return size_.width(); }
  int Height() const { return size_.height(); }
  int Depth() const { return depth_; }

  // The mask, made black (fully opaque) when `create` is true and there is none; else nil when none.
  PicturePtr Mask(bool create);
  bool HasMask() const { return mask_ != nullptr; }

  int Transparent() const { return transparent_; }
  void SetTransparent(int transparent);

  // A surface that draws into this picture.
  platform::Graphics& Graphics();

  const QImage& Image() const;
  // The image with the mask and transparency applied; cached until the picture or its mask changes.
  const QImage& Composite() const;

 private:
  friend class platform::Graphics;
  void Changed() { ++version_; }

  QImage& Pixels();  // decoded, for drawing into

  mutable QImage image_;
  mutable QByteArray encoded_;  // the file's bytes until the first decode
  QSize size_;
  int depth_;
  int transparent_ = 0;
  PicturePtr mask_;
  std::unique_ptr<platform::Graphics> graphics_;
  std::uint64_t version_ = 0;
  mutable QImage composite_;
  mutable std::uint64_t compositeVersion_ = ~std::uint64_t{0}, compositeMaskVersion_ = 0;
  mutable int compositeTransparent_ = 0;
};

// A new picture of that size, filled white.
PicturePtr NewPicture(int width, int height, int depth);

// The picture in the file (PNG, GIF and whatever Qt reads, known by its content), or nil when the file
// is missing or holds no readable picture.
PicturePtr OpenAsPicture(const FolderItem& file);
PicturePtr OpenAsPicture(const FolderItemPtr& file);

}  // namespace platform
