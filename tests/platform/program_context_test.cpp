/*
 * Checks that objects made through ProgramGlobal belong to the current ProgramContext and are
 * destroyed with it, newest first. Two structs log their destruction, and the test reads the log
 * once the context is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/exceptions.h"
#include "platform/core/program_context.h"

namespace platform {
namespace {

// Must point at a live log whenever a First or a Second is destroyed.
std::vector<std::string>* g_log = nullptr;

struct First {
  ~First() { g_log->push_back("first"); }
  int value = 0;
};
struct Second {
  ~Second() { g_log->push_back("second"); }
};

TEST(ProgramContext, GlobalsLiveForTheRunAndGoInReverseOrder) {
  std::vector<std::string> log;
  g_log = &log;
  EXPECT_FALSE(ProgramContext::Exists());
  EXPECT_THROW(ProgramContext::Current(), NilObjectException);
  {
    ProgramContext context{Services{}};
    ProgramGlobal<First>().value = 7;
    ProgramGlobal<Second>();
    EXPECT_EQ(ProgramGlobal<First>().value, 7);
    EXPECT_EQ(&ProgramGlobal<First>(), &context.Global<First>());
  }
  EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));
  EXPECT_FALSE(ProgramContext::Exists());
  {
    ProgramContext fresh{Services{}};
    EXPECT_EQ(ProgramGlobal<First>().value, 0) << "a new run starts with fresh globals";
  }
  g_log = nullptr;
}

}  // namespace
}  // namespace platform
