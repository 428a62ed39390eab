#pragma once

#include <functional>
#include <optional>

#include "platform/widgets/control.h"

namespace platform {

struct UpDownArrowsDesign {
  ControlDesign control;
  std::optional<bool> acceptFocus;
};

// A pair of arrows: a click on the upper half raises Up, on the lower half Down.
class UpDownArrows : public Control {
 public:
  UpDownArrows();
  void ApplyDesign(const UpDownArrowsDesign& design);

  bool AcceptFocus() const { return acceptFocus_; }
  void SetAcceptFocus(bool value);

  template <class F>
  void OnUp(F handler) {
    up_ = Bind<F>(std::move(handler));
  }
  template <class F>
  void OnDown(F handler) {
    down_ = Bind<F>(std::move(handler));
  }

 protected:
  virtual void HandleUp() { RaiseUp(); }
  virtual void HandleDown() { RaiseDown(); }
  void RaiseUp();
  void RaiseDown();
  bool TakesFocus() const override { return acceptFocus_; }

 private:
  class View;

  bool acceptFocus_ = false;
  std::function<void()> up_, down_;
};

}  // namespace platform
