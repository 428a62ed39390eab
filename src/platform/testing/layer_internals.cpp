#include "platform/testing/layer_internals.h"

#include <QTimer>
#include <memory>

#include "platform/widgets/timer.h"

namespace platform::testing::internals {
namespace {

// An explicit instantiation may name a private member (access is not checked there); the friend it
// defines hands the member pointer out to this file alone.
template <class Tag, typename Tag::Member member>
struct Reader {
  friend typename Tag::Member MemberOf(Tag) { return member; }
};

struct TimerOfTimer {
  using Member = std::unique_ptr<QTimer> Timer::*;
  friend Member MemberOf(TimerOfTimer);
};
template struct Reader<TimerOfTimer, &Timer::timer_>;

}  // namespace

QTimer& QtTimerOf(Timer& timer) {
  return *(timer.*MemberOf(TimerOfTimer{}));
}

}  // namespace platform::testing::internals
