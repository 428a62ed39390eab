/*
 * Turns the expiries of a Qt timer into posted actions, with at most one waiting at a time.
 */
#include "platform/widgets/timer.h"

#include <QTimer>

#include "platform/widgets/runtime.h"

namespace platform {

Timer::Timer() : timer_(std::make_unique<QTimer>()) {
  QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { Expired(); });
}

Timer::~Timer() = default;

void Timer::ApplyDesign(const TimerDesign& d) {
  if (d.period) SetPeriod(*d.period);
  if (d.mode) SetMode(*d.mode);
}

void Timer::SetMode(int mode) {
  mode_ = mode;
  Restart();
}

void Timer::SetPeriod(int period) {
  period_ = period;
  Restart();
}

void Timer::Restart() {
  timer_->stop();
  // Other modes leave the timer stopped; a change of mode or period starts the full period again.
  if (mode_ != 1 && mode_ != 2) return;
  timer_->setSingleShot(mode_ == 1);
  timer_->start(std::max(period_, 0));
}

void Timer::Expired() {
  if (mode_ == 1) mode_ = 0;
  if (waiting_ || !Enabled()) return;
  waiting_ = true;
  std::weak_ptr<int> alive = alive_;
  Runtime::Current().GetDispatcher().Post([this, alive] {
    // The posted call can outlive the timer, so this test comes before any member is touched.
    if (alive.expired()) return;
    // Cleared before the action runs, so an expiry during it can post the next one.
    waiting_ = false;
    HandleAction();
  });
}

void Timer::RaiseAction() {
  if (action_) action_();
}

}  // namespace platform
