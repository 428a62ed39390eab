#pragma once

#include <functional>
#include <optional>

#include "platform/widgets/control.h"
#include "platform/widgets/picture.h"

class QPainter;

namespace platform {

struct CanvasDesign {
  ControlDesign control;
  PicturePtr backdrop;  // nil: none
  std::optional<bool> acceptFocus, acceptTabs, useFocusRing, doubleBuffer, eraseBackground;
};

// A surface the program draws on. Painting draws the backdrop at (0, 0) at its own size, with its mask
// and transparency, then what was drawn into Graphics() outside a paint, then raises Paint. An exception
// from Paint never leaves the paint: the dispatcher reports it. Offers the pointer events.
class Canvas : public Control {
 public:
  Canvas();
  ~Canvas() override;
  void ApplyDesign(const CanvasDesign& design);

  const PicturePtr& Backdrop() const { return backdrop_; }
  void SetBackdrop(PicturePtr picture);  // repaints, also for the same picture

  // While Paint runs, the surface being painted; outside, a layer of the canvas's size drawn above the
  // backdrop (dropped when the canvas changes size), and the canvas is repainted.
  platform::Graphics& Graphics();

  // Stored: a canvas is drawn by its window's painting layer and takes no focus; Qt widgets are
  // transparent and double-buffered already.
  bool AcceptFocus() const { return acceptFocus_; }
  void SetAcceptFocus(bool value) { acceptFocus_ = value; }
  bool AcceptTabs() const { return acceptTabs_; }
  void SetAcceptTabs(bool value) { acceptTabs_ = value; }
  bool UseFocusRing() const { return useFocusRing_; }
  void SetUseFocusRing(bool value) { useFocusRing_ = value; }
  bool DoubleBuffer() const { return doubleBuffer_; }
  void SetDoubleBuffer(bool value) { doubleBuffer_ = value; }
  bool EraseBackground() const { return eraseBackground_; }
  void SetEraseBackground(bool value) { eraseBackground_ = value; }

  // void(Me&, Graphics&)
  template <class F>
  void OnPaint(F handler) {
    paint_ = Bind<F, platform::Graphics&>(std::move(handler));
  }

 protected:
  virtual void HandlePaint(platform::Graphics& g) { RaisePaint(g); }
  void RaisePaint(platform::Graphics& g);
  void PaintView(QPainter& painter) override;

 private:
  PicturePtr backdrop_;
  PicturePtr overlay_;
  platform::Graphics* painting_ = nullptr;
  bool acceptFocus_ = false, acceptTabs_ = false, useFocusRing_ = true;
  bool doubleBuffer_ = false, eraseBackground_ = true;
  std::function<void(platform::Graphics&)> paint_;
};

}  // namespace platform
