#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/widgets/control.h"

class QTimer;

namespace platform {

struct TimerDesign {
  ControlDesign control;
  std::optional<int> mode;    // 0 off, 1 once, 2 repeating
  std::optional<int> period;  // milliseconds
};

// A control without a view. Its Action is posted: it runs once no handler is running, never inside
// another handler; expiries while one is still waiting add nothing.
class Timer : public Control {
 public:
  Timer();
  ~Timer() override;
  void ApplyDesign(const TimerDesign& design);

  int Mode() const { return mode_; }
  void SetMode(int mode);
  int Period() const { return period_; }
  void SetPeriod(int period);

  template <class F>
  void OnAction(F handler) {
    action_ = Bind<F>(std::move(handler));
  }

 protected:
  virtual void HandleAction() { RaiseAction(); }
  void RaiseAction();

 private:
  void Expired();
  void Restart();

  int mode_ = 0;
  int period_ = 1000;
  bool waiting_ = false;
  std::unique_ptr<QTimer> timer_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // a waiting Action checks it
  std::function<void()> action_;
};

}  // namespace platform
