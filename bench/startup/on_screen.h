#pragma once
// How a start-up probe tells the benchmark when its window has first been painted: one line on
// standard output with the monotonic clock's reading, which the benchmark compares with the moment
// it launched the probe.

#include <time.h>

#include <cstdio>

inline void TellOnScreen() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::printf("on screen %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  std::fflush(stdout);
}
