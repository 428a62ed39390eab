#pragma once

// Internal to the testing library: what it reads of the framework layer that no public member gives
// and no widget shows, so that the layer's classes keep nothing for tests. It reads one thing:
//
// - Timer::timer_, the QTimer that runs a Timer. A timer has no view that a user could reach; FireTimer
//   delivers its expiry at once instead of waiting on the real clock.

class QTimer;

namespace platform {
class Timer;
}

namespace platform::testing::internals {

// The QTimer that runs the timer.
QTimer& QtTimerOf(Timer& timer);

}  // namespace platform::testing::internals
