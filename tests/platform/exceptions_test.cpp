/*
 * Checks that a handler for the base class can extend the message and pass the exception on
 * without changing its type.
 */
#include <gtest/gtest.h>

#include "platform/core/exceptions.h"

namespace platform {
namespace {

TEST(Exceptions, ContextAddedByRethrowKeepsTheClass) {
  try {
    try {
      throw KeyNotFoundException("missing");
    } catch (RuntimeException& e) {
      e.SetMessage(e.Message() + "\r" + "AquaAboutBox.Open");
      // A bare throw passes on the same object; "throw e" would copy only the RuntimeException
      // part and miss the outer handler.
      throw;
    }
  } catch (const KeyNotFoundException& e) {
    EXPECT_EQ(e.Message(), "missing\rAquaAboutBox.Open");
    EXPECT_STREQ(e.ClassName(), "KeyNotFoundException");
    return;
  }
  FAIL() << "the rethrown exception lost its class";
}

}  // namespace
}  // namespace platform
