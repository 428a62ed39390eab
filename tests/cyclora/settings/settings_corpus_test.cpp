#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "settings_check.h"

namespace cyclora {
namespace {

// Every seed of the settings fuzzer passes the fuzzer's own check in the normal run.
TEST(SettingsCorpus, EverySeedPassesTheFuzzCheck) {
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(CYCLORA_FUZZ_CORPUS "/settings")) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(fuzz::CheckSettingsFile(bytes), "") << entry.path().filename();
    ++seeds;
  }
  EXPECT_GE(seeds, 20);
}

}  // namespace
}  // namespace cyclora
