#include "settings/bprefs.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "cyclora/settings/settings_bytes.h"
#include "platform/child_process.h"
#include "platform/core/exceptions.h"
#include "platform/core/program_context.h"
#include "platform/special_files.h"
#include "platform/version_info.h"
#include "settings/bdictionary.h"
#include "settings_check.h"

namespace cyclora {
namespace {

using namespace settings_test;
using platform::Variant;

// The preferences folder is wherever the test says, inside its own temporary folder.
class FixedFolders : public platform::Folders {
 public:
  explicit FixedFolders(std::string preferences) : preferences_(std::move(preferences)) {}
  platform::FolderItemPtr Preferences() override { return platform::FolderItem::At(preferences_); }
  // The tests load and save with these two folders null, so the settings code must not come to
  // depend on either.
  platform::FolderItemPtr Resources() override { return nullptr; }
  platform::FolderItemPtr Executable() override { return nullptr; }

 private:
  std::string preferences_;
};

class BPrefsTest : public ::testing::Test {
 protected:
  // The prefs folder has to exist before a test puts a file there by hand, because PutFile creates
  // the file but not its folder.
  BPrefsTest() {
    QDir(root_.path()).mkdir("prefs");
    Restart();
  }

  // A new run of the program on the same preferences folder.
  void Restart(const std::string& preferences = "prefs") {
    // The old context is destroyed before the next one is built. With the assignment below alone,
    // both would exist for a moment, since the new object is made before the pointer lets go of
    // the old. Values that were set but not saved are lost here, as at a real exit.
    context_.reset();
    platform::Services services;
    services.folders = std::make_unique<FixedFolders>(Path(preferences));
    context_ = std::make_unique<platform::ProgramContext>(std::move(services));
  }

  std::string Path(const std::string& relative) const { return root_.path().toStdString() + "/" + relative; }
  // This points into prefs even after a Restart on another folder, so FileBytes and PutFile do not
  // follow that argument.
  QString FilePath() const { return QString::fromStdString(Path("prefs/") + BPrefs::kFileName); }

  // A missing file gives a marker text instead of an empty string, so a test can tell it from a
  // file of zero bytes.
  std::string FileBytes() const {
    QFile file(FilePath());
    if (!file.open(QIODevice::ReadOnly)) return "(no file)";
    return file.readAll().toStdString();
  }

  // A failed ASSERT leaves only this function, and the calling test goes on. The file is closed
  // when the QFile goes out of scope, so the bytes are on disk before the caller restarts.
  void PutFile(const std::string& bytes) const {
    QFile file(FilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
  }

  // Hidden and System make the listing include dot files, pipes and sockets. Without them a
  // leftover temporary file or a special file at the path could go unnoticed.
  QStringList FolderEntries() const {
    return QDir(QString::fromStdString(Path("prefs")))
        .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System);
  }

  // Members are destroyed in reverse order, so the context goes first and its folder is deleted
  // afterwards. Keep this order.
  QTemporaryDir root_;
  std::unique_ptr<platform::ProgramContext> context_;
};

// Stores 3 texts, 7 booleans and 3 integers, 13 values in all. Save adds app_vers, which is why
// the tests expect a count of 14.
void StoreFullTable() {
  for (const char* key : {"durciclo", "luteo", "fechamens1"})
    BPrefs::SetValue(key, std::string(key) + " text");
  for (const char* key : {"rbevitar", "rbconcebir", "rbnino", "rbnina", "disclaimer", "helptip", "ckupdt"}) {
    BPrefs::SetValue(key, true);
  }
  for (const char* key : {"durmens", "fertpre", "fertpost"}) BPrefs::SetValue(key, 2);
}

TEST_F(BPrefsTest, FirstRunStartsEmptyAndSaveCreatesTheFile) {
  EXPECT_EQ(BPrefs::mPrefs(), nullptr) << "nothing is loaded before the first access";
  // This first access triggers the load. With no file to read, the table becomes an empty one
  // rather than staying null, as the next line checks.
  EXPECT_FALSE(BPrefs::HasKey("ckupdt"));
  ASSERT_NE(BPrefs::mPrefs(), nullptr);
  EXPECT_THROW(BPrefs::Value("ckupdt"), platform::KeyNotFoundException);
  EXPECT_EQ(FileBytes(), "(no file)");

  BPrefs::SetValue("disclaimer", true);
  BPrefs::Save();
  const std::string bytes = FileBytes();
  EXPECT_EQ(ToHex(bytes.substr(0, 9)), "42 50 72 65 66 73 01 00 80");
  struct stat status {};
  ASSERT_EQ(stat(FilePath().toLocal8Bit().constData(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u) << "owner-only: it holds health data";
  const platform::DictionaryPtr saved = BPrefs::LoadFromBytes(bytes);
  // One value was set; the second entry is app_vers, which Save puts in by itself.
  ASSERT_EQ(saved->Count(), 2);
  EXPECT_TRUE(saved->Value("disclaimer").BooleanValue());
  EXPECT_EQ(saved->Value("app_vers").Type(), Variant::Kind::Integer);
  EXPECT_EQ(saved->Value("app_vers").IntegerValue(), BPrefs::AppVersionCode());
  EXPECT_EQ(bytes.find("app_vers"), std::string::npos) << "the payload is enciphered";
}

TEST_F(BPrefsTest, ValuesChangeInMemoryAndReachTheNextRunThroughSave) {
  BPrefs::SetValue("luteo", "14");
  BPrefs::SetValue("luteo", "15");
  BPrefs::SetValue("ckupdt", false);
  BPrefs::SetValue("durmens", 3);
  EXPECT_EQ(BPrefs::Value("luteo").StringValue(), "15");
  EXPECT_EQ(FileBytes(), "(no file)") << "only Save writes";
  BPrefs::Save();
  // Set after the save, so it lives only in memory and the restart must bring back 15.
  BPrefs::SetValue("luteo", "16");
  Restart();
  EXPECT_EQ(BPrefs::Value("luteo").StringValue(), "15");
  EXPECT_EQ(BPrefs::Value("ckupdt").Type(), Variant::Kind::Boolean);
  EXPECT_FALSE(BPrefs::Value("ckupdt").BooleanValue());
  EXPECT_EQ(BPrefs::Value("durmens").Type(), Variant::Kind::Integer);
  EXPECT_EQ(BPrefs::Value("durmens").IntegerValue(), 3);
}

// Equal bytes need both a stable order of entries and a cipher that gives the same output for the
// same input. A random salt for each save would break this test.
TEST_F(BPrefsTest, SavesOfTheSameTableWriteTheSameBytes) {
  StoreFullTable();
  BPrefs::Save();
  const std::string first = FileBytes();
  BPrefs::Save();
  EXPECT_EQ(FileBytes(), first);
  EXPECT_EQ(BPrefs::mPrefs()->Count(), 14);
  Restart();
  BPrefs::Save();
  EXPECT_EQ(FileBytes(), first) << "a loaded table keeps the file's order";
}

TEST_F(BPrefsTest, SaveLoadsATableNeverLoaded) {
  BPrefs::SetValue("luteo", "14");
  BPrefs::Save();
  Restart();
  // Nothing has touched the table since the restart, so Save itself must load it first. If it
  // wrote the unloaded table, the stored 14 would be gone after the next restart.
  BPrefs::Save();
  Restart();
  EXPECT_EQ(BPrefs::Value("luteo").StringValue(), "14");
}

std::string FileOf(const std::string& header, const std::string& payload) {
  return Hex(header) + payload;
}

// The cases vary one part of the file at a time. With 80 as the ninth byte the payload must be
// enciphered; with 00 or 01 it is read as it stands. The seventh and eighth bytes are accepted as
// 01 00, 01 01 and 7F FF, and refused as 00 FF and FF FF. Four extra bytes ahead of the record are
// skipped, and its offsets still count from the record's own start. The cut record keeps 20 of its
// 29 bytes, so the value's offset, 21, lies past the end.
TEST_F(BPrefsTest, FilesReadAsTheirHeaderAndPayloadSay) {
  const std::string plain = DictionaryRecord({Utf8Record("luteo"), Utf8Record("14")});
  const auto enciphered = [](std::string bytes) {
    return BDictionary::Encrypt(Block(bytes), BPrefs::GenerateKey())->ToBytes();
  };
  const struct {
    std::string bytes;
    bool holdsLuteo;
  } cases[] = {
      {FileOf("42 50 72 65 66 73 01 00 80", enciphered(plain)), true},
      {FileOf("42 50 72 65 66 73 01 01 80", enciphered(plain)), true},
      {FileOf("42 50 72 65 66 73 7F FF 80", enciphered(plain)), true},
      {FileOf("42 50 72 65 66 73 00 FF 80", enciphered(plain)), false},
      {FileOf("42 50 72 65 66 73 FF FF 80", enciphered(plain)), false},
      {FileOf("42 50 72 65 66 73 01 00 00", plain), true},
      {FileOf("42 50 72 65 66 73 01 00 01", plain), true},
      {FileOf("42 50 72 65 66 73 01 00 80", plain), false},
      {FileOf("42 50 72 65 66 73 01 00 00", Hex("13 00 5B 01") + plain), true},
      {FileOf("42 50 72 65 66 73 01 00 00", plain.substr(0, 20)), false},
      {FileOf("62 70 72 65 66 73 01 00 00", plain), false},
      {FileOf("42 50 72 65 66 78 01 00 00", plain), false},
      {FileOf("42 50 72 65 66 73 01 00 80", ""), false},
      {FileOf("42 50 72 65 66 73 01 00", ""), false},
      {"", false},
  };
  for (const auto& c : cases) {
    const platform::DictionaryPtr table = BPrefs::LoadFromBytes(c.bytes);
    // A refused file still gives a table, just an empty one, so callers need no null check after a
    // load.
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->Count(), c.holdsLuteo ? 1 : 0) << ToHex(c.bytes.substr(0, 12));
    if (c.holdsLuteo) {
      EXPECT_EQ(table->Value("luteo").StringValue(), "14");
    }
  }
  // The same through the file of a run; an unreadable file stays as it is until the next save.
  for (const auto& c : {cases[1], cases[3]}) {
    // One file that loads and one that does not. Comparing the bytes afterwards shows that loading
    // never rewrites the file, not even one it could not read.
    PutFile(c.bytes);
    Restart();
    EXPECT_EQ(BPrefs::HasKey("luteo"), c.holdsLuteo);
    EXPECT_EQ(FileBytes(), c.bytes);
  }
}

TEST_F(BPrefsTest, FilesBeyondTheSizeCapReadEmpty) {
  // The last record runs to the end of the file, so padding lengthens the value. The file holds the entry
  // every save stores, so that its save fits as well.
  const std::string header = Hex("42 50 72 65 66 73 01 00 00");
  const std::string record =
      DictionaryRecord({Utf8Record("app_vers"), Hex("00 02") + Int32Be(BPrefs::AppVersionCode()),
                        Utf8Record("luteo"), Utf8Record("14")});
  const std::string atCap =
      header + record + std::string(BPrefs::kMaxFileSize - header.size() - record.size(), 'x');
  EXPECT_EQ(BPrefs::LoadFromBytes(atCap)->Count(), 2);
  EXPECT_EQ(BPrefs::LoadFromBytes(atCap + "x")->Count(), 0);
  PutFile(atCap + "x");
  Restart();
  EXPECT_FALSE(BPrefs::HasKey("luteo"));
  PutFile(atCap);
  Restart();
  EXPECT_TRUE(BPrefs::HasKey("luteo"));
}

// A pipe at the path must not hang the start, and nothing but a regular file may be replaced by a save.
TEST_F(BPrefsTest, AnythingButARegularFileAtThePathReadsAsAFirstRunAndIsNeverReplaced) {
  const std::string path = FilePath().toStdString();
  const struct {
    const char* what;
    std::function<void()> make;
    const char* type;
    const char* why;
  } cases[] = {
      {"a folder", [&] { platform::testing::MakeFolder(path); }, "folder",
       "it is a folder, not a regular file"},
      {"a named pipe", [&] { platform::testing::MakeFifo(path); }, "fifo",
       "it is a named pipe, not a regular file"},
      {"a socket", [&] { platform::testing::MakeSocket(path); }, "socket",
       "it is a socket, not a regular file"},
      {"a link to a named pipe",
       [&] {
         platform::testing::MakeFifo(Path("pipe"));
         platform::testing::MakeLink(Path("pipe"), path);
       },
       "link to fifo", "it is a link to a named pipe, not to a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QDir(root_.path()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Path("prefs"))));
    c.make();
    Restart();
    auto loaded = platform::testing::Promptly([] { return BPrefs::HasKey("luteo"); });
    ASSERT_TRUE(loaded.has_value()) << "the load blocked";
    EXPECT_FALSE(loaded->get());
    EXPECT_EQ(BPrefs::mPrefs()->Count(), 0);
    BPrefs::SetValue("luteo", "14");
    try {
      BPrefs::Save();
      ADD_FAILURE() << "the save went through";
    } catch (const platform::IOException& e) {
      EXPECT_EQ(e.Message(), c.why);
    }
    EXPECT_EQ(platform::testing::NodeType(path), c.type);
    EXPECT_EQ(FolderEntries(), QStringList{BPrefs::kFileName}) << "no replacement is left beside it";
  }
}

// The link stays where the user put it; the file it leads to holds the settings.
TEST_F(BPrefsTest, ALinkToARegularFileIsReadAndItsTargetRewritten) {
  BPrefs::SetValue("luteo", "14");
  BPrefs::Save();
  ASSERT_TRUE(QDir(root_.path()).mkdir("elsewhere"));
  const std::string target = Path("elsewhere/settings");
  // The saved file moves away and a link takes its place, so the settings path now leads to a file
  // in another folder.
  ASSERT_TRUE(QFile::rename(FilePath(), QString::fromStdString(target)));
  platform::testing::MakeLink(target, FilePath().toStdString());
  Restart();
  EXPECT_EQ(BPrefs::Value("luteo").StringValue(), "14");
  BPrefs::SetValue("luteo", "15");
  BPrefs::Save();
  EXPECT_EQ(platform::testing::NodeType(FilePath().toStdString()), "link to file");
  EXPECT_EQ(FolderEntries(), QStringList{BPrefs::kFileName});
  // The target is read directly, not through the link, to show that the new value landed there.
  QFile file(QString::fromStdString(target));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(BPrefs::LoadFromBytes(file.readAll().toStdString())->Value("luteo").StringValue(), "15");
  Restart();
  EXPECT_EQ(BPrefs::Value("luteo").StringValue(), "15");
}

// A save that cannot write the table says why instead of returning as if it had.
TEST_F(BPrefsTest, ATableThatCannotBeWrittenFailsTheSaveAndLeavesTheOldFile) {
  BPrefs::SetValue("luteo", "14");
  BPrefs::Save();
  const std::string before = FileBytes();
  const std::string cannotStore = "they hold a value that the settings file cannot store";
  const struct {
    const char* what;
    const char* key;
    Variant value;
    std::string message;
  } cases[] = {
      {"a 64-bit integer", "bad", Variant(std::int64_t{1}), cannotStore},
      {"an empty value", "bad", Variant(), cannotStore},
      // The text, 9 header bytes, 26 of the table's tag and offsets and 59 of the other records. A key the
      // program reads is never left out to make room.
      {"a table too large to load again", "durciclo", Variant(std::string(BPrefs::kMaxFileSize, 'x')),
       "they would take 1048670 bytes, and a settings file holds at most 1048576"},
  };
  for (const auto& c : cases) {
    Restart();
    BPrefs::SetValue(c.key, c.value);
    try {
      BPrefs::Save();
      ADD_FAILURE() << c.what << ": the save returned";
    } catch (const platform::IOException& e) {
      EXPECT_EQ(e.Message(), c.message) << c.what;
    }
    EXPECT_EQ(FileBytes(), before) << c.what;
    EXPECT_FALSE(BPrefs::SaveToBytes(BPrefs::mPrefs()).has_value()) << c.what;
    EXPECT_EQ(BPrefs::Value("luteo").StringValue(), "14");
  }
}

using Entries = std::vector<std::pair<std::string, Variant>>;

// "other <i>" for i from `from` to before `to`, each holding the value.
Entries Others(int from, int to, const Variant& value) {
  Entries entries;
  for (int i = from; i < to; ++i) entries.emplace_back("other " + std::to_string(i), value);
  return entries;
}

Entries operator+(Entries entries, const Entries& more) {
  entries.insert(entries.end(), more.begin(), more.end());
  return entries;
}

platform::DictionaryPtr TableOf(const Entries& entries) {
  auto table = std::make_shared<platform::Dictionary>();
  for (const auto& [key, value] : entries) table->SetValue(key, value);
  return table;
}

// A table the loader took always saves, with every key of the program: entries the program never reads are
// left out, in the table's order, as many as the caps need; those after them that still fit are kept.
TEST_F(BPrefsTest, ATableBeyondTheCapsLeavesOutEntriesTheProgramNeverReads) {
  // What the main window's Close stores besides "disclaimer"; with it and "app_vers", nine entries.
  const Entries mainWindow = {{"durciclo", "31"},  {"luteo", "13"},      {"fechamens1", "9/5/09"},
                              {"rbevitar", false}, {"rbconcebir", true}, {"rbnino", false},
                              {"rbnina", false}};
  const int kMax = BDictionary::kMaxEntries;
  auto wide = std::make_shared<platform::Dictionary>();
  for (int i = 0; i < 120; ++i) wide->SetValue(i, i);
  // Ten bytes under the size cap; "app_vers" adds 28, and each "other" 28 more.
  const auto justUnderTheSizeCap = [] {
    const Entries small = Others(1, 4, "x");
    const std::int64_t size = static_cast<std::int64_t>(
        BPrefs::SaveToBytes(TableOf(Entries{{"luteo", "14"}, {"other 0", ""}} + small))->size());
    return Entries{{"luteo", "14"}, {"other 0", std::string(BPrefs::kMaxFileSize - 10 - size, 'v')}} + small;
  };
  const struct {
    const char* what;
    Entries file;
    Entries stored;  // by the run
    std::vector<std::string> leftOut;
  } cases[] = {
      {"127 entries, then the program's keys",
       Entries{{"disclaimer", false}} + Others(0, kMax - 2, 0),
       mainWindow,
       {"other 119", "other 120", "other 121", "other 122", "other 123", "other 124", "other 125"}},
      // Keys are found whatever their letter case, so the program reads this one as "helptip".
      {"a key of the program in capitals, after the others",
       Entries{{"disclaimer", false}} + Others(0, kMax - 3, 0) + Entries{{"HELPTIP", true}},
       mainWindow,
       {"other 118", "other 119", "other 120", "other 121", "other 122", "other 123", "other 124"}},
      // A value of another kind under a key of the program counts as not stored: it is not read either.
      {"a wide table where the program keeps a Boolean, and small entries after it",
       Entries{{"disclaimer", false}, {"helptip", Variant(wide)}} + Others(0, 5, 0),
       mainWindow,
       {"helptip"}},
      {"a file just under 1 MiB without \"app_vers\"", justUnderTheSizeCap(), {}, {"other 3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const platform::DictionaryPtr file = TableOf(c.file);
    PutFile(*BPrefs::SaveToBytes(file));
    Restart();
    BPrefs::InitPrefs();
    ASSERT_EQ(BPrefs::mPrefs()->Count(), file->Count()) << "the whole file loads";
    for (const auto& [key, value] : c.stored) BPrefs::SetValue(key, value);
    ASSERT_NO_THROW(BPrefs::Save());
    Restart();
    for (const auto& [key, value] : c.stored)
      EXPECT_EQ(BPrefs::Value(key).StringValue(), value.StringValue());
    EXPECT_EQ(BPrefs::Value("app_vers").IntegerValue(), BPrefs::AppVersionCode());
    for (const auto& [key, value] : c.file) {
      const bool leftOut = std::find(c.leftOut.begin(), c.leftOut.end(), key) != c.leftOut.end();
      EXPECT_EQ(BPrefs::HasKey(key), !leftOut) << key;
    }
    EXPECT_EQ(BPrefs::mPrefs()->Count(),
              file->Count() + static_cast<int>(c.stored.size()) + 1 - static_cast<int>(c.leftOut.size()));
  }
}

// The text fields hold up to 32,767 characters each; at three bytes a character they still save and load.
// The entries, then "durciclo" holding a text of '2's as long as makes the file, enciphered as the program
// writes it but without the entry every save adds unless the entries hold one, exactly `size` bytes long.
std::string FileOfSize(std::int64_t size, const Entries& entries) {
  const auto file = [&](std::int64_t length) {
    const platform::DictionaryPtr table = TableOf(entries);
    table->SetValue("durciclo", std::string(static_cast<std::size_t>(length), '2'));
    return *BPrefs::SaveToBytes(table);
  };
  std::string bytes = file(size - static_cast<std::int64_t>(file(0).size()));
  EXPECT_EQ(static_cast<std::int64_t>(bytes.size()), size);
  return bytes;
}

// A file the loader takes always saves again, "app_vers" added; one whose save could not write it again loads
// as a first run, whose save then replaces it. A file made only of the program's own entries has nothing a
// save may leave out to make room for "app_vers": 28 bytes, or 3 where it replaces a Boolean.
TEST_F(BPrefsTest, AFileLoadsOnlyWhenItsSaveFitsWithTheVersionEntry) {
  constexpr std::int64_t kCap = BPrefs::kMaxFileSize;
  const Entries own = {{"luteo", "14"}, {"rbnino", true}, {"durmens", 2}};
  const struct {
    const char* what;
    std::int64_t size;
    Entries entries;
    bool loads;
  } cases[] = {
      {"at the cap, no version entry", kCap, own, false},
      {"the version entry just fits", kCap - 28, own, true},
      {"a byte too many for the version entry", kCap - 27, own, false},
      {"at the cap with its version entry", kCap, own + Entries{{"app_vers", 1}}, true},
      {"a Boolean in other letters where the version goes, just fitting", kCap - 3,
       own + Entries{{"App_Vers", true}}, true},
      {"a Boolean in other letters where the version goes, a byte too many", kCap - 2,
       own + Entries{{"App_Vers", true}}, false},
      {"at the cap with an entry the program never reads, left out", kCap,
       own + Entries{{"notes", std::string(40, 'n')}}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = FileOfSize(c.size, c.entries);
    EXPECT_EQ(fuzz::CheckSettingsFile(file), "");
    Restart();
    PutFile(file);
    EXPECT_EQ(BPrefs::HasKey("durciclo"), c.loads);
    EXPECT_EQ(BPrefs::mPrefs()->Count(), c.loads ? static_cast<int>(c.entries.size()) + 1 : 0);
    try {
      BPrefs::Save();
    } catch (const platform::IOException& e) {
      ADD_FAILURE() << e.Message();
      continue;
    }
    const std::string saved = FileBytes();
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

// The text fields hold up to 32,767 characters each; at three bytes a character they still save and load.
TEST_F(BPrefsTest, TextFieldsAtTheirLimitRoundTrip) {
  // Each text comes to 98,301 bytes and the three together to 294,903, well below the size cap.
  std::string full;
  for (int i = 0; i < 32767; ++i) full += "\xE2\x82\xAC";  // the euro sign
  StoreFullTable();
  for (const char* key : {"durciclo", "luteo", "fechamens1"}) BPrefs::SetValue(key, full);
  BPrefs::Save();
  EXPECT_GT(FileBytes().size(), 3 * full.size());
  Restart();
  EXPECT_EQ(BPrefs::Value("durmens").IntegerValue(), 2);
  for (const char* key : {"durciclo", "luteo", "fechamens1"}) {
    EXPECT_EQ(BPrefs::Value(key).StringValue(), full) << key;
  }
  EXPECT_EQ(BPrefs::mPrefs()->Count(), 14);
}

TEST_F(BPrefsTest, WithoutAWritablePreferencesFolderSaveFails) {
  QFile plainFile(QString::fromStdString(Path("a file")));
  ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
  plainFile.close();
  // The parent of this preferences path is a regular file, so the folder cannot be created. Unlike
  // a permission bit, that also stops a test run as root.
  Restart("a file/prefs");
  BPrefs::SetValue("luteo", "14");
  EXPECT_THROW(BPrefs::Save(), platform::IOException);
  EXPECT_EQ(BPrefs::Value("luteo").StringValue(), "14") << "the table is still there";
  EXPECT_EQ(QFileInfo(plainFile).size(), 0);
}

// Writes beyond a byte limit fail (EFBIG), whoever runs the test: a save that breaks off half way, whether
// the new file is larger than any write buffer or smaller.
TEST_F(BPrefsTest, ASaveThatBreaksOffKeepsThePreviousFile) {
  const struct {
    const char* what;
    std::string durciclo;
    rlim_t limit;
  } cases[] = {
      {"a large file", std::string(40000, '2'), 16 * 1024},
      {"a small file", "31", 16},
      {"a file that breaks off after its header", "31", 9},
  };
  BPrefs::SetValue("luteo", "14");
  BPrefs::Save();
  const std::string before = FileBytes();
  for (const auto& c : cases) {
    platform::testing::InChild([&] {
      PutFile(before);
      Restart();
      BPrefs::SetValue("durciclo", c.durciclo);
      platform::testing::LimitFileSize(c.limit);
      try {
        BPrefs::Save();
        ADD_FAILURE() << c.what << ": the save returned";
      } catch (const platform::IOException& e) {
        EXPECT_EQ(e.Message(), "writing the new file failed: File too large") << c.what;
      }
      EXPECT_TRUE(FileBytes() == before) << c.what << ": the previous file, byte for byte";
      EXPECT_EQ(FolderEntries(), QStringList{QString(BPrefs::kFileName)})
          << c.what << ": no half-written file";
      platform::testing::LimitFileSize(RLIM_INFINITY);
      BPrefs::Save();
      Restart();
      EXPECT_EQ(BPrefs::Value("durciclo").StringValue(), c.durciclo) << c.what;
    });
  }
}

// A file that is there but cannot be read is not the program's to replace: the run starts as a first run and
// every save fails, the file kept byte for byte. A file that was read, however damaged, is replaced.
TEST_F(BPrefsTest, AFileThatCannotBeReadIsNeverReplaced) {
  BPrefs::SetValue("luteo", "14");
  BPrefs::Save();
  const std::string saved = FileBytes();
  const struct {
    const char* what;
    std::string bytes;
    unsigned mode;
    bool unread;
  } cases[] = {
      {"no read permission", saved, 0200, true},
      {"a damaged file", "BPrefs\x01", 0600, false},
  };
  for (const auto& c : cases) {
    platform::testing::InChild([&] {
      platform::testing::DropFileOverride();
      PutFile(c.bytes);
      ASSERT_EQ(chmod(FilePath().toLocal8Bit().constData(), c.mode), 0);
      Restart();
      EXPECT_FALSE(BPrefs::HasKey("luteo")) << c.what << ": a first run";
      EXPECT_EQ(BPrefs::FileUnread(), c.unread) << c.what;
      BPrefs::SetValue("luteo", "15");
      for (int save = 0; save < 2; ++save) {
        if (c.unread) {
          EXPECT_THROW(BPrefs::Save(), platform::IOException) << c.what;
        } else {
          EXPECT_NO_THROW(BPrefs::Save()) << c.what;
        }
      }
      ASSERT_EQ(chmod(FilePath().toLocal8Bit().constData(), 0600), 0);
      EXPECT_EQ(FileBytes() == c.bytes, c.unread) << c.what;
      EXPECT_EQ(FolderEntries(), QStringList{QString(BPrefs::kFileName)}) << c.what;
    });
  }
}

// A file the program wrote with its default pass: every existing user's file depends on reading it so.
TEST_F(BPrefsTest, AKnownFileLoadsToExactlyItsValues) {
  // QFile::copy refuses to overwrite, so the path has to be free.
  QFile::remove(FilePath());
  ASSERT_TRUE(QFile::copy(CYCLORA_SETTINGS_TEST_DATA "/known_answer.prefs", FilePath()));
  Restart();
  const struct {
    const char* key;
    Variant value;
  } expected[] = {
      {"disclaimer", false},     {"durmens", 4},        {"fertpre", 2},     {"fertpost", 1},
      {"helptip", true},         {"ckupdt", false},     {"durciclo", "30"}, {"luteo", "13"},
      {"rbevitar", false},       {"rbconcebir", true},  {"rbnino", false},  {"rbnina", false},
      {"fechamens1", "11/5/26"}, {"app_vers", 8389376},
  };
  // This access also loads the table; until then mPrefs() would be null and the next line would
  // dereference it.
  ASSERT_EQ(BPrefs::HasKey("luteo"), true) << "the file reads as a first run";
  ASSERT_EQ(BPrefs::mPrefs()->Count(), static_cast<int>(std::size(expected)));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const auto& e = expected[i];
    EXPECT_EQ(BPrefs::mPrefs()->Key(static_cast<int>(i)).StringValue(), e.key) << "in the file's order";
    const Variant value = BPrefs::Value(e.key);
    // The kind is compared before the text, since the text 13 and the number 13 could otherwise
    // pass for each other.
    ASSERT_EQ(value.Type(), e.value.Type()) << e.key;
    EXPECT_EQ(value.StringValue(), e.value.StringValue()) << e.key;
  }
}

// The major number is multiplied by 64, 64, 2, 4 and 256, a shift of 23 bits. So 256 reaches bit
// 31 and turns the result negative, while 512 reaches bit 32 and is dropped by the cast to 32
// bits.
TEST(BPrefsVersion, PacksTheFourNumbers) {
  const struct {
    int major, minor, stage, nonRelease;
    std::int64_t packed;
  } cases[] = {
      {1, 2, 3, 4, ((((1 * 64 + 2) * 64 + 2) * 2 + 0) * 4 + 3) * 256 + 4},
      {0, 0, 0, 0, 0},
      {0, 0, 0, 256, 1 << 8},                 // a non-release number too large carries into the stage bits
      {0, 0, 4, 0, 1 << 10},                  // a stage too large carries into the zero bit
      {256, 0, 0, 0, std::int64_t{1} << 31},  // the top bit: a negative 32-bit number
      {512, 0, 0, 0, 0},                      // beyond 32 bits, it wraps
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BPrefs::PackVersion(c.major, c.minor, c.stage, c.nonRelease),
              static_cast<std::int32_t>(c.packed))
        << c.major << "." << c.minor;
  }
  EXPECT_EQ(BPrefs::AppVersionCode(),
            BPrefs::PackVersion(platform::build::kMajor, platform::build::kMinor, platform::build::kStageCode,
                                platform::build::kNonRelease));
}

// The pass is not stored with the settings but made anew at each call, so a file can only be read
// in a later run if every call gives the same bytes.
TEST(BPrefsPass, IsSixtySevenBytesAndTheSameAtEveryCall) {
  const std::string pass = BPrefs::GenerateKey();
  EXPECT_EQ(pass.size(), 67u);
  EXPECT_EQ(BPrefs::GenerateKey(), pass);
  EXPECT_EQ(BDictionary::EncryptionKey(pass)->ToBytes(), pass) << "long enough to be its own key";
}

}  // namespace
}  // namespace cyclora
