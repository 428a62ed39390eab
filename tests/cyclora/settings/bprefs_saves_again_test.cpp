#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cyclora/settings/settings_bytes.h"
#include "platform/core/binary_stream.h"
#include "platform/core/exceptions.h"
#include "platform/core/program_context.h"
#include "platform/testing/fakes.h"
#include "settings/bprefs.h"
#include "settings_check.h"

namespace cyclora {
namespace {

using namespace settings_test;
using platform::Variant;
using Entries = std::vector<std::pair<std::string, Variant>>;

constexpr std::int64_t kCap = BPrefs::kMaxFileSize;

// One run of the program, its preferences folder in a temporary folder of its own.
class SettingsRun {
 public:
  SettingsRun() {
    auto folders = std::make_unique<platform::testing::TempFolders>();
    folders_ = folders.get();
    platform::Services services;
    services.folders = std::move(folders);
    context_ = std::make_unique<platform::ProgramContext>(std::move(services));
  }

  void PutFile(const std::string& bytes) {
    const platform::BinaryStreamPtr stream =
        folders_->Preferences()->Child(BPrefs::kFileName)->CreateBinaryFile("");
    stream->Write(bytes);
    stream->Close();
  }

  std::string FileBytes() {
    const platform::BinaryStreamPtr stream = BPrefs::PrefsFile()->OpenAsBinaryFile();
    return stream ? stream->Read(stream->Length()) : std::string("(no file)");
  }

 private:
  platform::testing::TempFolders* folders_ = nullptr;
  std::unique_ptr<platform::ProgramContext> context_;
};

// The entries, then "durciclo" holding a text of '2's as long as makes the file, enciphered as the program
// writes it but without the entry every save adds unless the entries hold one, exactly `size` bytes long.
std::string FileOfSize(std::int64_t size, const Entries& entries) {
  const auto table = [&](std::int64_t length) {
    auto t = std::make_shared<platform::Dictionary>();
    for (const auto& [key, value] : entries) t->SetValue(key, value);
    t->SetValue("durciclo", std::string(static_cast<std::size_t>(length), '2'));
    return t;
  };
  const auto base = static_cast<std::int64_t>(BPrefs::SaveToBytes(table(0))->size());
  std::string bytes = *BPrefs::SaveToBytes(table(size - base));
  EXPECT_EQ(static_cast<std::int64_t>(bytes.size()), size);
  return bytes;
}

// A file the loader takes always saves again, "app_vers" added; one whose save could not write it again loads
// as a first run, whose save then replaces it. A file made only of the program's own entries has nothing a
// save may leave out to make room for "app_vers": 28 bytes, or 3 where it replaces a Boolean.
TEST(BPrefsSavesAgain, AFileLoadsOnlyWhenItsSaveFitsWithTheVersionEntry) {
  const Entries own = {{"luteo", "14"}, {"rbnino", true}, {"durmens", 2}};
  const auto with = [&own](Entries more) {
    more.insert(more.begin(), own.begin(), own.end());
    return more;
  };
  const struct {
    const char* what;
    std::int64_t size;
    Entries entries;
    bool loads;
  } cases[] = {
      {"at the cap, no version entry", kCap, own, false},
      {"the version entry just fits", kCap - 28, own, true},
      {"a byte too many for the version entry", kCap - 27, own, false},
      {"at the cap with its version entry", kCap, with({{"app_vers", 1}}), true},
      {"a Boolean in other letters where the version goes, just fitting", kCap - 3,
       with({{"App_Vers", true}}), true},
      {"a Boolean in other letters where the version goes, a byte too many", kCap - 2,
       with({{"App_Vers", true}}), false},
      {"at the cap with an entry the program never reads, left out", kCap,
       with({{"notes", std::string(40, 'n')}}), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = FileOfSize(c.size, c.entries);
    EXPECT_EQ(fuzz::CheckSettingsFile(file), "");
    SettingsRun run;
    run.PutFile(file);
    EXPECT_EQ(BPrefs::HasKey("durciclo"), c.loads);
    EXPECT_EQ(BPrefs::mPrefs()->Count(), c.loads ? static_cast<int>(c.entries.size()) + 1 : 0);
    try {
      BPrefs::Save();
    } catch (const platform::IOException& e) {
      ADD_FAILURE() << e.Message();
      continue;
    }
    const std::string saved = run.FileBytes();
    EXPECT_LE(static_cast<std::int64_t>(saved.size()), kCap);
    const platform::DictionaryPtr next = BPrefs::LoadFromBytes(saved);
    ASSERT_TRUE(next->HasKey("app_vers")) << "the next run loads the saved file";
    EXPECT_EQ(next->Value("app_vers").IntegerValue(), BPrefs::AppVersionCode());
    if (c.loads && BPrefs::HasKey("durciclo")) {
      EXPECT_EQ(next->Value("durciclo").StringValue(), BPrefs::Value("durciclo").StringValue());
      for (const auto& [key, value] : own)
        EXPECT_EQ(next->Value(key).StringValue(), value.StringValue()) << key;
      EXPECT_FALSE(next->HasKey("notes"));
    } else if (!c.loads) {
      EXPECT_EQ(next->Count(), 1) << "a first run's file";
    }
  }
}

// The fuzz check compares keys that are tables or blocks by their content, two alike included: a table saved
// with such keys loads to the same entries, though not to the same objects.
TEST(BPrefsSavesAgain, ObjectKeysPassTheFuzzCheck) {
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
