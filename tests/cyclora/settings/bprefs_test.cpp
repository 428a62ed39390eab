/*
 * Checks that a settings table survives saving and loading, that damaged or foreign files read as
 * an empty table, and that a failed save leaves the old file alone. Each test runs against its own
 * temporary folder; the fixture stands in for the program's start by building a fresh context on
 * that folder, after which the first access loads the file. The static BPrefs calls then work on
 * the table in memory until Save writes it. File-level tests build the bytes by hand and pass them
 * to LoadFromBytes or put them at the settings path.
 */
#include "settings/bprefs.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <memory>

#include "cyclora/settings/settings_bytes.h"
#include "platform/core/exceptions.h"
#include "platform/core/program_context.h"
#include "platform/special_files.h"
#include "platform/version_info.h"
#include "settings/bdictionary.h"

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
  // The last record runs to the end of the file, so padding lengthens the value.
  const std::string header = Hex("42 50 72 65 66 73 01 00 00");
  const std::string record = DictionaryRecord({Utf8Record("luteo"), Utf8Record("14")});
  // The header takes 9 bytes and the record 29, so 1,048,538 bytes of padding bring the file to
  // exactly 1,048,576. One more byte must empty the table.
  const std::string atCap =
      header + record + std::string(BPrefs::kMaxFileSize - header.size() - record.size(), 'x');
  EXPECT_EQ(BPrefs::LoadFromBytes(atCap)->Count(), 1);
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
      {"a folder", [&] { platform::testing::MakeFolder(path); }, "folder", "it is a folder"},
      {"a named pipe", [&] { platform::testing::MakeFifo(path); }, "fifo", "it is a named pipe"},
      {"a socket", [&] { platform::testing::MakeSocket(path); }, "socket", "it is a socket"},
      {"a link to a named pipe",
       [&] {
         platform::testing::MakeFifo(Path("pipe"));
         platform::testing::MakeLink(Path("pipe"), path);
       },
       "link to fifo", "it is a link to a named pipe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a bare folder, because the node left by the previous case would be in
    // the way of the next one. This removes the temporary root too, and mkpath makes it again.
    QDir(root_.path()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Path("prefs"))));
    c.make();
    Restart();
    // Opening a pipe for reading blocks until someone opens it for writing, and nobody does here.
    // The load therefore runs under a time limit, so a hang fails the test instead of stopping the
    // whole run.
    auto loaded = platform::testing::Promptly([] { return BPrefs::HasKey("luteo"); });
    ASSERT_TRUE(loaded.has_value()) << "the load blocked";
    EXPECT_FALSE(loaded->get());
    EXPECT_EQ(BPrefs::mPrefs()->Count(), 0);
    BPrefs::SetValue("luteo", "14");
    try {
      BPrefs::Save();
      ADD_FAILURE() << "the save went through";
    } catch (const platform::IOException& e) {
      EXPECT_EQ(e.Message(), "Cannot replace " + path + ": " + c.why + ", not a regular file.");
    }
    // For the link case the type must still be that of a link, so the save may replace neither the
    // link nor the pipe behind it.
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
  const std::string cannotStore =
      "The settings cannot be saved: they hold a value that the settings file cannot store.";
  const struct {
    const char* what;
    // The number 1 would fit in 32 bits; it is the 64-bit kind that cannot be stored, whatever the
    // value.
    Variant value;
    std::string message;
  } cases[] = {
      {"a 64-bit integer", Variant(std::int64_t{1}), cannotStore},
      {"an empty value", Variant(), cannotStore},
      // The text, 9 header bytes, 26 of the table's tag and offsets and 54 of the other records.
      {"a table too large to load again", Variant(std::string(BPrefs::kMaxFileSize, 'x')),
       "The settings cannot be saved: they would take 1048665 bytes, and a settings file holds at most "
       "1048576."},
  };
  for (const auto& c : cases) {
    // Every case overwrites the same key, so the table stays at three entries: luteo, app_vers and
    // bad. The size in the last message rests on this: 2 tag bytes and six 4-byte offsets make the
    // 26, and 1048576 + 9 + 26 + 54 = 1048665.
    BPrefs::SetValue("bad", c.value);
    try {
      BPrefs::Save();
      ADD_FAILURE() << c.what << ": the save returned";
    } catch (const platform::IOException& e) {
      EXPECT_EQ(e.Message(), c.message) << c.what;
    }
    EXPECT_EQ(FileBytes(), before) << c.what;
    EXPECT_FALSE(BPrefs::SaveToBytes(BPrefs::mPrefs()).has_value()) << c.what;
  }
  EXPECT_EQ(BPrefs::Value("luteo").StringValue(), "14");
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

// Writes beyond a byte limit fail (EFBIG), whoever runs the test: a save that breaks off half way.
class FileSizeLimit {
 public:
  // SIGXFSZ ends the process by default, so it is ignored before the limit drops; an oversized
  // write then returns an error instead. Only the soft limit is lowered, which lets the destructor
  // raise it again without privileges. Both settings apply to the whole process, so keep the scope
  // of this object small.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // The limit goes back up before the signal handler returns, so no write can meet the low limit
    // with the default action in force.
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = nullptr;
};

TEST_F(BPrefsTest, ASaveThatBreaksOffKeepsThePreviousFile) {
  BPrefs::SetValue("luteo", "14");
  BPrefs::Save();
  const std::string before = FileBytes();
  BPrefs::SetValue("durciclo", std::string(40000, '2'));
  {
    // The 40,000-character value cannot fit in 16,384 bytes, so the write fails after it has
    // begun. The limit ends with this block, and the same table, still in memory, can then be
    // saved.
    FileSizeLimit limit(16 * 1024);
    EXPECT_THROW(BPrefs::Save(), platform::IOException);
  }
  EXPECT_EQ(FileBytes(), before);
  EXPECT_EQ(FolderEntries(), QStringList{QString(BPrefs::kFileName)}) << "no half-written file is left";
  BPrefs::Save();
  Restart();
  EXPECT_EQ(BPrefs::Value("durciclo").StringValue().size(), 40000u);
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
