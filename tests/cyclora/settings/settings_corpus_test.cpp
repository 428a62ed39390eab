#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "cyclora/settings/settings_bytes.h"
#include "settings/bprefs.h"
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

// The fuzz check compares keys that are tables or blocks by their content, two alike included: a table saved
// with such keys loads to the same entries, though not to the same objects.
TEST(SettingsCorpus, ObjectKeysPassTheFuzzCheck) {
  using namespace settings_test;
  const std::string payload = DictionaryRecord({
      DictionaryRecord({Utf8Record("a"), Utf8Record("b")}),
      Utf8Record("a table as key"),
      DictionaryRecord({Utf8Record("a"), Utf8Record("b")}),
      Utf8Record("a table alike as key"),
      Hex("00 47 01 02"),
      Utf8Record("a block as key"),
      Hex("65 65 01"),
      Utf8Record("a record of no known tag as key"),
      Hex("00 33"),
      Utf8Record("nil as key"),
      Utf8Record("luteo"),
      Utf8Record("14"),
  });
  const std::string file = Hex("42 50 72 65 66 73 01 00 00") + payload;
  ASSERT_EQ(BPrefs::LoadFromBytes(file)->Count(), 6);
  EXPECT_EQ(fuzz::CheckSettingsFile(file), "");
}

}  // namespace
}  // namespace cyclora
