#include "platform/widgets/canvas.h"

#include <QPainter>

namespace platform {

Canvas::Canvas() {
  UsePaintingLayer();
}

Canvas::~Canvas() = default;

void Canvas::ApplyDesign(const CanvasDesign& d) {
  if (d.backdrop) SetBackdrop(d.backdrop);
  if (d.acceptFocus) SetAcceptFocus(*d.acceptFocus);
  if (d.acceptTabs) SetAcceptTabs(*d.acceptTabs);
  if (d.useFocusRing) SetUseFocusRing(*d.useFocusRing);
  if (d.doubleBuffer) SetDoubleBuffer(*d.doubleBuffer);
  if (d.eraseBackground) SetEraseBackground(*d.eraseBackground);
}

void Canvas::SetBackdrop(PicturePtr picture) {
  backdrop_ = std::move(picture);
  Repaint();
}

platform::Graphics& Canvas::Graphics() {
  if (painting_ != nullptr) return *painting_;
  if (!overlay_ || overlay_->Width() != Width() || overlay_->Height() != Height()) {
    QImage clear(std::max(Width(), 0), std::max(Height(), 0), QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    overlay_ = std::make_shared<Picture>(clear);
  }
  // With a widget of its own the canvas only schedules a paint here, so what the caller draws next
  // is included.
  Repaint();
  return overlay_->Graphics();
}

void Canvas::PaintView(QPainter& painter) {
  if (backdrop_) painter.drawImage(0, 0, backdrop_->Composite());
  // An overlay made 100 wide is skipped once the canvas is 120 wide; the next Graphics() call
  // outside a paint replaces it.
  if (overlay_ && overlay_->Width() == Width() && overlay_->Height() == Height()) {
    painter.drawImage(0, 0, overlay_->Image());
  }
  platform::Graphics screen(painter, Width(), Height());
  painting_ = &screen;
  Deliver([this, &screen] { HandlePaint(screen); });
  // The surface is a local object, so the pointer must be cleared before it goes out of scope.
  painting_ = nullptr;
}

void Canvas::RaisePaint(platform::Graphics& g) {
  if (paint_) paint_(g);
}

}  // namespace platform
