/*
 * Exercises the desktop service set end to end: that each seam is filled, where the preferences,
 * executable and resource folders come from, what the update backend loads, and how a page layout
 * survives as a setup string. Tests that need folders build them inside a QTemporaryDir and reach
 * them through FolderItem. The preferences tests steer the lookup with environment variables, and
 * one also changes the working folder; both belong to the whole process, so they have to be put
 * back for the tests that run after.
 */
#include "platform/widgets/desktop_services.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QSizeF>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>

#include "file_helpers.h"
#include "platform/core/binary_stream.h"
#include "platform/core/folder_item.h"

namespace platform {
namespace {

using testing::Mode;
using testing::WriteAll;

// Sets (or, with nothing, unsets) an environment variable for one test and puts it back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
    // The old value is copied into a string before Set runs, because setenv and unsetenv may
    // invalidate the pointer that getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  // A variable that was absent left old_ empty, so Set unsets it again instead of leaving it
  // behind as an empty string.
  ~ScopedEnvironment() { Set(old_); }
  // A copy would put the old value back a second time, at the end of its own life.
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  // No value and an empty value are different states here: nullopt removes the variable, while ""
  // keeps it set with no text. The preferences test below relies on both.
  void Set(const std::optional<std::string>& value) {
    if (value)
      setenv(name_, value->c_str(), 1);
    else
      unsetenv(name_);
  }

  // Not copied, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

// A program of another name than this one, so that nothing of the layer's comes from its own.
const ProgramNames kNames{.name = "Some Program", .catalog = "some", .dataFolder = "some-program"};

TEST(DesktopServices, InstallEverySeam) {
  Services services = DesktopServices(kNames);
  EXPECT_NE(services.clock, nullptr);
  EXPECT_NE(services.folders, nullptr);
  EXPECT_NE(services.catalog, nullptr);
  EXPECT_NE(services.messages, nullptr);
  EXPECT_NE(services.urls, nullptr);
  EXPECT_NE(services.pageSetup, nullptr);
  EXPECT_NE(services.updates, nullptr);
  // A catalog service is installed even where it has no text for a key; the lookup then answers
  // nullopt.
  EXPECT_EQ(services.catalog->Find("Textos.k322"), std::nullopt);
}

TEST(DesktopServices, ANewPreferencesFolderAndSettingsFileAreOwnerOnly) {
  QTemporaryDir dir;
  // Two levels are absent below the temporary folder, so asking for the preferences has to make
  // both, and the mode of the parent can be checked as well as that of the folder itself.
  FolderItemPtr home = FolderItem::At(dir.path().toStdString())->Child("missing")->Child("config");
  ScopedEnvironment redirected("XDG_CONFIG_HOME", home->NativePath());
  Services services = DesktopServices(kNames);

  FolderItemPtr prefs = services.folders->Preferences();
  ASSERT_NE(prefs, nullptr);
  EXPECT_EQ(prefs->NativePath(), home->NativePath());
  EXPECT_TRUE(prefs->IsDirectory());
  EXPECT_EQ(Mode(*prefs), 0700u);
  EXPECT_EQ(Mode(*prefs->Parent()), 0700u);

  BinaryStreamPtr stream = prefs->Child("com.tenbex Prefs")->CreateBinaryFile("????");
  stream->Write("BPrefs");
  stream->Close();
  // The mode is read after Close, since a created file takes its name only then.
  EXPECT_EQ(Mode(*prefs->Child("com.tenbex Prefs")), 0600u);
  EXPECT_EQ(services.folders->Preferences()->NativePath(), home->NativePath())
      << "an existing folder is kept";
}

// The XDG config home is taken as the environment's bytes, and only when it is absolute; else ~/.config. The
// home folder and the working folder are the test's own, so that a relative path could not reach outside.
TEST(DesktopServices, ThePreferencesFolderIsAnAbsoluteConfigHomeByteForByteElseTheHomesConfig) {
  QTemporaryDir dir;
  // Taken back from FolderItem so that the expected paths, built by appending to root, have the
  // same clean form as the NativePath they are compared with.
  const std::string root = FolderItem::At(dir.path().toStdString())->NativePath();
  ASSERT_TRUE(FolderItem::At(root + "/work")->CreateAsFolder());
  const std::string home = root + "/home";
  // configHome is the value given to XDG_CONFIG_HOME and folder is where the preferences must then
  // be. The last three cases share home + "/.config", which works because each pass deletes the
  // folder it got.
  const struct {
    const char* what;
    std::optional<std::string> configHome;
    std::string folder;
  } cases[] = {
      {"an absolute path", root + "/config", root + "/config"},
      {"a folder name that is no UTF-8", root + "/\xff\xfe", root + "/\xff\xfe"},
      {"a relative path", std::string("relative/config"), home + "/.config"},
      {"an empty path", std::string(), home + "/.config"},
      {"no path", std::nullopt, home + "/.config"},
  };
  const std::string workingFolder = QDir::currentPath().toStdString();
  // From here a relative path resolves under work, so a wrongly accepted "relative/config" would
  // show up as an entry there.
  ASSERT_EQ(chdir((root + "/work").c_str()), 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ScopedEnvironment homeFolder("HOME", home);
    const ScopedEnvironment configHome("XDG_CONFIG_HOME", c.configHome);
    FolderItemPtr prefs = DesktopServices(kNames).folders->Preferences();
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->NativePath(), c.folder);
    // Asks the system with the raw bytes, so the check does not depend on FolderItem's own
    // handling of the path.
    struct stat node {};
    EXPECT_EQ(stat(c.folder.c_str(), &node), 0) << "made under its own bytes";
    EXPECT_TRUE(S_ISDIR(node.st_mode));
    // Qt cannot name a folder that is no UTF-8: removed here, or the temporary folder would stay.
    EXPECT_TRUE(prefs->Delete());
  }
  EXPECT_TRUE(testing::Entries(*FolderItem::At(root + "/work")).isEmpty())
      << "nothing under the working folder";
  ASSERT_EQ(chdir(workingFolder.c_str()), 0);
}

TEST(DesktopServices, ExecutableIsTheRunningProgram) {
  FolderItemPtr executable = DesktopServices(kNames).folders->Executable();
  ASSERT_NE(executable, nullptr);
  // This is the file name of the test binary; renaming that binary means changing it here too.
  EXPECT_EQ(executable->Name(), "platform_tests");
  EXPECT_TRUE(executable->Exists());
}

TEST(FolderUpdateBackend, LoadsOnlyAReadableFolder) {
  QTemporaryDir dir;
  FolderItemPtr root = FolderItem::At(dir.path().toStdString());
  ASSERT_TRUE(root->Child("Sparkle.framework")->CreateAsFolder());
  WriteAll(*root->Child("plain file"), "x");
  struct Case {
    const char* name;
    bool loads;
  };
  // One backend serves all three cases, with the folder that loads first, so an earlier success
  // must not carry over to the plain file or the missing name.
  FolderUpdateBackend backend;
  for (const Case& c : {Case{"Sparkle.framework", true}, Case{"plain file", false}, Case{"missing", false}}) {
    EXPECT_EQ(backend.Load(*root->Child(c.name)), c.loads) << c.name;
  }
}

// The installed data folder is the program's, by the name it gives; another program's is not taken.
TEST(ResourceFolderFor, BesideTheExecutableElseTheInstalledDataFolderOfThatName) {
  QTemporaryDir dir;
  FolderItemPtr prefix = FolderItem::At(dir.path().toStdString());
  FolderItemPtr executable = prefix->Child("bin")->Child("some");
  FolderItemPtr installed = prefix->Child("share")->Child(kNames.dataFolder)->Child("resources");
  FolderItemPtr beside = prefix->Child("bin")->Child("resources");

  // Child only names a path, so at this point neither bin nor share exists and there is nothing to
  // find.
  EXPECT_EQ(ResourceFolderFor(*executable, kNames.dataFolder), nullptr);
  ASSERT_TRUE(installed->CreateAsFolder());
  ASSERT_NE(ResourceFolderFor(*executable, kNames.dataFolder), nullptr);
  EXPECT_EQ(ResourceFolderFor(*executable, kNames.dataFolder)->NativePath(), installed->NativePath());
  EXPECT_EQ(ResourceFolderFor(*executable, "other"), nullptr) << "another program's data folder";
  EXPECT_EQ(ResourceFolderFor(*executable, ""), nullptr) << "no name, no installed folder";
  // The installed folder is still there, so the next check is about precedence, not about which
  // one exists.
  ASSERT_TRUE(beside->CreateAsFolder());
  EXPECT_EQ(ResourceFolderFor(*executable, kNames.dataFolder)->NativePath(), beside->NativePath())
      << "the build tree wins";
  EXPECT_EQ(ResourceFolderFor(*executable, "")->NativePath(), beside->NativePath());
  // The executable's folder is the root here, which has no parent under which a share folder could
  // be looked for.
  EXPECT_EQ(ResourceFolderFor(*FolderItem::At("/some"), kNames.dataFolder), nullptr);
}

TEST(PageSetupString, DescribesTheLayoutAndReadsBack) {
  // Letter paper and margins of 5 appear in neither case below, so a paper or margin field that
  // was not read back would show as a difference.
  const QPageLayout defaults(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                             QPageLayout::Millimeter);
  struct Case {
    QPageLayout layout;
    std::string text;
  };
  // Margins are written left, top, right, bottom, as QMarginsF takes them, and 12.5 keeps its
  // fraction. A size given in millimetres is written as its measures, 100x150mm, instead of a
  // name.
  const Case cases[] = {
      {QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 12.5, 15, 20),
                   QPageLayout::Millimeter),
       "paper=A4;orientation=landscape;margins=10,12.5,15,20"},
      {QPageLayout(QPageSize(QSizeF(100, 150), QPageSize::Millimeter), QPageLayout::Portrait,
                   QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter),
       "paper=100x150mm;orientation=portrait;margins=0,0,0,0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SetupStringFromPageLayout(c.layout), c.text);
    // The round trip is compared as text, so exactly what the string can express has to survive.
    EXPECT_EQ(SetupStringFromPageLayout(PageLayoutFromSetupString(c.text, defaults)), c.text);
  }
  // Margins count as a whole or not at all: "1,2,x,4" does not become 1,2,5,4, and three numbers
  // do not set three sides. An unknown paper name, an unknown orientation and a 0x0mm paper
  // likewise leave the default.
  for (const char* unreadable :
       {"", "paper=Nonsense;orientation=sideways;margins=1,2,x,4", "garbage", "margins=1,2,3;paper=0x0mm"}) {
    EXPECT_EQ(SetupStringFromPageLayout(PageLayoutFromSetupString(unreadable, defaults)),
              "paper=Letter;orientation=portrait;margins=5,5,5,5")
        << '"' << unreadable << '"';
  }
}

}  // namespace
}  // namespace platform
