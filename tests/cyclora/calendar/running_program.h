#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/program_context.h"
#include "platform/testing/fakes.h"

namespace cyclora::testing {

// A running program whose only service is a clock that the test sets.
class RunningProgram : public ::testing::Test {
 protected:
  RunningProgram() : context_(MakeServices()) {}
  platform::testing::FakeClock& Clock() { return *clock_; }

 private:
  platform::Services MakeServices() {
    auto clock = std::make_unique<platform::testing::FakeClock>();
    clock_ = clock.get();
    platform::Services services;
    services.clock = std::move(clock);
    return services;
  }
  platform::testing::FakeClock* clock_ = nullptr;
  platform::ProgramContext context_;
};

}  // namespace cyclora::testing
