#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cctype>
#include <csignal>
#include <functional>
#include <map>
#include <string>

#include "child_program.h"
#include "mainwindow/layout/main_window.h"
#include "platform/child_process.h"
#include "platform/special_files.h"
#include "platform/widgets/text_field.h"
#include "settings/bdictionary.h"
#include "settings/bprefs.h"
#include "shell/app.h"
#include "shell/way_out.h"
#include "shell_support.h"

namespace cyclora::testing {
namespace {

struct WayOut {
  const char* way;
  std::function<void(TestRuntime&, UiDriver&)> leave;
  // The number of saves expected when nothing blocks them; the quit commands make one more than
  // the close box. The failure tests do not use it.
  int writes;
};

const WayOut kWaysOut[] = {
    {"the Quit command", [](TestRuntime&, UiDriver& ui) { ui.ChooseMenu(MainWindow::main_(), "FileQuit"); },
     3},
    {"the Quit shortcut", [](TestRuntime&, UiDriver& ui) { ui.PressKey(MainWindow::main_(), "Ctrl+Q"); }, 3},
    {"the application's Quit command",
     [](TestRuntime& run, UiDriver&) { run.GetDispatcher().Deliver([] { App_().FileQuit_Action(); }); }, 3},
    {"the close box", [](TestRuntime&, UiDriver& ui) { ui.CloseBox(MainWindow::main_()); }, 2},
    {"an end request",
     [](TestRuntime& run, UiDriver&) {
       run.GetRuntime().QuitOnEndRequests();
       ASSERT_EQ(kill(getpid(), SIGTERM), 0);
       run.RunUntilEnded();
     },
     2},
};

// Each way out rewrites the settings file; the last write follows the main window's Close event.
TEST(Quitting, WritesTheSettingsOnEveryWayOut) {
  for (const WayOut& c : kWaysOut) {
    TestRuntime run;
    run.Start(Startup);
    UiDriver ui;
    SettingsWrites writes(run.Folders().Preferences());
    MainWindow::main_().Get<platform::TextField>("durciclo").SetText("31");
    c.leave(run, ui);
    ui.Drain();
    EXPECT_EQ(writes.Count(), c.writes) << c.way;
    EXPECT_TRUE(run.GetRuntime().HasEnded()) << c.way;
    EXPECT_EQ(run.GetRuntime().ExitStatus(), 0) << c.way;
    EXPECT_EQ(MainWindow::IfExists(), nullptr) << c.way;

    // What a first run that is quit at once leaves behind.
    const platform::DictionaryPtr saved = BPrefs::LoadFromBytes(run.Folders()
                                                                    .Preferences()
                                                                    ->Child(BPrefs::kFileName)
                                                                    ->OpenAsBinaryFile()
                                                                    ->Read(BPrefs::kMaxFileSize));
    EXPECT_TRUE(saved->Value("disclaimer").BooleanValue()) << c.way;
    EXPECT_EQ(saved->Value("durciclo").StringValue(), "31") << c.way << ": the main window's values last";
  }
}

std::string BytesOf(const std::string& path) {
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<unreadable>";
}

std::string Lower(std::string text) {
  // The messages contain curly quotes, whose bytes are negative where char is signed, and
  // std::tolower is undefined for such values without the cast.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The names in the folder, and what each is (a regular file with its bytes).
std::map<std::string, std::string> NodesIn(const std::string& folder) {
  std::map<std::string, std::string> nodes;
  const QDir dir(QString::fromStdString(folder));
  for (const QString& name :
       dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
    const std::string path = folder + "/" + name.toStdString();
    const std::string node = platform::testing::NodeType(path);
    nodes[name.toStdString()] = node == "file" ? node + ":" + BytesOf(path) : node;
  }
  return nodes;
}

const char kKept[] = "The previous settings file is kept.";

struct Blocked {
  const char* what;
  // Puts what stops every save in place, in the run's own folders, after the settings file was written;
  // `unblock` takes it away again once the program has ended.
  std::function<void(const std::string& file)> block;
  std::function<void(const std::string& file)> unblock;
  enum { kHere, kInChild, kInChildWithoutFileOverride } where;
  const char* cause;  // in the message
  bool firstRun;      // the file is not read
  bool fileKept;      // a settings file stays at the path
};

// Each way out ends the program with status 0 and says once, in plain words, which file could not be
// written, why, and whether the previous one is kept; the file, or whatever stands at its path, is left as
// it was.
void ExpectAFailedSaveReportedOnce(const Blocked& b) {
  for (const WayOut& c : kWaysOut) {
    const std::string what = std::string(b.what) + ", " + c.way;
    TestRuntime run;
    PutSettings(run, {{"disclaimer", false}, {"durciclo", "30"}});
    const std::string folder = run.Folders().Preferences()->NativePath();
    const std::string file = run.Folders().Preferences()->Child(BPrefs::kFileName)->NativePath();
    b.block(file);
    const std::map<std::string, std::string> before = NodesIn(folder);
    run.Start(Startup);
    ASSERT_NE(MainWindow::IfExists(), nullptr) << what;
    EXPECT_EQ(MainWindow::main_().Get<platform::TextField>("durciclo").Text(), b.firstRun ? "28" : "30")
        << what;
    EXPECT_EQ(BPrefs::HasKey("durciclo"), !b.firstRun) << what;
    UiDriver ui;
    MainWindow::main_().Get<platform::TextField>("durciclo").SetText("31");
    c.leave(run, ui);
    ui.Drain();

    EXPECT_TRUE(run.GetRuntime().HasEnded()) << what;
    EXPECT_EQ(run.GetRuntime().ExitStatus(), 0) << what;
    EXPECT_EQ(MainWindow::IfExists(), nullptr) << what << ": every Close event ran";
    EXPECT_TRUE(run.Messages().UnhandledExceptions().empty()) << what;
    ASSERT_EQ(run.Messages().Messages().size(), 1u) << what;
    const std::string message = run.Messages().Messages()[0];
    EXPECT_NE(message.find("\u201c" + file + "\u201d"), std::string::npos) << what << ": " << message;
    EXPECT_NE(message.find(b.cause), std::string::npos) << what << ": " << message;
    EXPECT_EQ(message.find(kKept) != std::string::npos, b.fileKept) << what << ": " << message;
    EXPECT_EQ(Lower(message).find("not handled"), std::string::npos) << what << ": " << message;
    EXPECT_EQ(Lower(message).find("exception"), std::string::npos) << what << ": " << message;
    EXPECT_EQ(NodesIn(folder), before) << what << ": nothing replaced, nothing left over";
    if (b.unblock) b.unblock(file);
  }
}

TEST(Quitting, ASettingsFileThatCannotBeWrittenIsReportedOnceAndQuittingGoesOn) {
  std::string unreadBytes;
  const Blocked cases[] = {
      {"a folder at the file's path",
       [](const std::string& file) {
         QFile::remove(QString::fromStdString(file));
         platform::testing::MakeFolder(file);
         QFile inside(QString::fromStdString(file + "/kept"));
         ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
         inside.write("inside");
       },
       nullptr, Blocked::kHere, "it is a folder", true, false},
      {"a named pipe at the file's path",
       [](const std::string& file) {
         QFile::remove(QString::fromStdString(file));
         platform::testing::MakeFifo(file);
       },
       nullptr, Blocked::kHere, "it is a named pipe", true, false},
      {"a read-only preferences folder",
       [](const std::string& file) {
         const std::string folder = QFileInfo(QString::fromStdString(file)).path().toStdString();
         ASSERT_EQ(chmod(folder.c_str(), 0500), 0);
         const int probe = open((folder + "/probe").c_str(), O_WRONLY | O_CREAT, 0600);
         if (probe >= 0) close(probe);
         ASSERT_LT(probe, 0) << "the folder is still writable: the test would prove nothing";
       },
       [](const std::string& file) {
         chmod(QFileInfo(QString::fromStdString(file)).path().toStdString().c_str(), 0700);
       },
       Blocked::kInChildWithoutFileOverride, "Permission denied", false, true},
      // A save that stops half way, as on a full disk: the new file would be larger than the limit.
      {"no space left for the new file", [](const std::string&) { platform::testing::LimitFileSize(16); },
       [](const std::string&) { platform::testing::LimitFileSize(RLIM_INFINITY); }, Blocked::kInChild,
       "File too large", false, true},
      {"a settings file that cannot be read",
       [&unreadBytes](const std::string& file) {
         unreadBytes = BytesOf(file);
         ASSERT_EQ(chmod(file.c_str(), 0200), 0);
         const int probe = open(file.c_str(), O_RDONLY);
         if (probe >= 0) close(probe);
         ASSERT_LT(probe, 0) << "the file is still readable: the test would prove nothing";
       },
       [&unreadBytes](const std::string& file) {
         ASSERT_EQ(chmod(file.c_str(), 0600), 0);
         EXPECT_EQ(BytesOf(file), unreadBytes) << "the file, byte for byte";
       },
       Blocked::kInChildWithoutFileOverride,
       "could not be read when the program started, so it is not replaced", true, true},
  };
  for (const Blocked& b : cases) {
    if (b.where == Blocked::kHere) {
      ExpectAFailedSaveReportedOnce(b);
      continue;
    }
    platform::testing::InChild([&b] {
      if (b.where == Blocked::kInChildWithoutFileOverride) platform::testing::DropFileOverride();
      if (!::testing::Test::HasFailure()) ExpectAFailedSaveReportedOnce(b);
    });
  }
}

// With no settings file before, a failed save leaves none and says nothing of a previous one.
TEST(Quitting, AFailedSaveWithNoFileBeforeLeavesNoneAndSaysSo) {
  const struct {
    const char* what;
    std::function<void(TestRuntime&)> block;
    const char* cause;
  } cases[] = {
      {"no space left", [](TestRuntime&) { platform::testing::LimitFileSize(16); }, "File too large"},
      {"a preferences folder that cannot be made",
       [](TestRuntime& run) {
         QFile inTheWay(QString::fromStdString(run.Folders().Root()->Child("preferences")->NativePath()));
         ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
       },
       "/preferences cannot be made"},
  };
  for (const auto& c : cases) {
    platform::testing::InChild([&c] {
      TestRuntime run;
      c.block(run);
      const platform::FolderItemPtr file = run.Folders().Preferences()->Child(BPrefs::kFileName);
      run.Start(Startup);
      UiDriver ui;
      ui.ChooseMenu(MainWindow::main_(), "FileQuit");
      ui.Drain();
      EXPECT_EQ(run.GetRuntime().ExitStatus(), 0) << c.what;
      ASSERT_EQ(run.Messages().Messages().size(), 1u) << c.what;
      const std::string message = run.Messages().Messages()[0];
      EXPECT_NE(message.find(c.cause), std::string::npos) << c.what << ": " << message;
      EXPECT_EQ(message.find(kKept), std::string::npos) << c.what << ": " << message;
      EXPECT_EQ(platform::testing::NodeType(file->NativePath()), "nothing") << c.what;
      EXPECT_TRUE(NodesIn(file->Parent()->NativePath()).empty()) << c.what << ": nothing left over";
    });
  }
}

// A file with all but one of the entries the loader takes: the way out still writes every key of the program,
// and leaves out the last of the entries it never reads to make room for them.
TEST(Quitting, AFullSettingsFileStillTakesTheProgramsKeys) {
  TestRuntime run;
  auto table = std::make_shared<platform::Dictionary>();
  table->SetValue("disclaimer", false);
  const int others = BDictionary::kMaxEntries - 2;
  for (int i = 0; i < others; ++i) table->SetValue("other " + std::to_string(i), i);
  PutSettings(run, table);
  run.Start(Startup);
  ASSERT_EQ(BPrefs::mPrefs()->Count(), BDictionary::kMaxEntries - 1) << "the whole file loads";
  MainWindow::main_().Get<platform::TextField>("durciclo").SetText("31");
  UiDriver ui;
  ui.ChooseMenu(MainWindow::main_(), "FileQuit");
  ui.Drain();

  EXPECT_EQ(run.GetRuntime().ExitStatus(), 0);
  EXPECT_TRUE(run.Messages().Messages().empty()) << run.Messages().Messages()[0];
  const platform::DictionaryPtr saved = SettingsLeftBehind(run);
  const char* programKeys[] = {"disclaimer", "durciclo", "luteo",  "fechamens1", "rbevitar",
                               "rbconcebir", "rbnino",   "rbnina", "app_vers"};
  for (const char* key : programKeys) EXPECT_TRUE(saved->HasKey(key)) << key;
  EXPECT_EQ(saved->Value("durciclo").StringValue(), "31");
  EXPECT_FALSE(saved->Value("disclaimer").BooleanValue());
  EXPECT_EQ(saved->Count(), BDictionary::kMaxEntries);
  const int kept = BDictionary::kMaxEntries - static_cast<int>(std::size(programKeys));
  for (int i = 0; i < others; ++i) EXPECT_EQ(saved->HasKey("other " + std::to_string(i)), i < kept) << i;
}

// The real process entry with the program's start-up, quit as a person does, with Ctrl+Q in the main
// window, while a folder stands where the settings file goes: every save of the way out fails, and the
// report, posted while quitting, comes up before the process ends (printed by the person beside it).
TEST(Quitting, TheRealProgramQuitThroughItsMenuReportsAFailedSaveBeforeItEnds) {
  const QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  ChildProgram program(root, {.program = CYCLORA_QUIT_BY_MENU});
  const std::string file =
      QDir(root.path()).filePath(QStringLiteral("config/") + BPrefs::kFileName).toStdString();
  platform::testing::MakeFolder(file);
  ASSERT_TRUE(program.Start());
  // Far beyond the second it takes; what it prints is read meanwhile.
  const std::optional<int> status = program.AwaitExit(30000);
  const std::string& printed = program.Output();

  ASSERT_TRUE(status.has_value()) << "it had not ended; it printed:\n" << printed << program.Errors();
  EXPECT_EQ(StatusInWords(*status), "exit 0") << program.Errors();
  const std::string box = "message box: Your settings could not be saved to \u201c" + file + "\u201d: ";
  const std::size_t shown = printed.find(box);
  ASSERT_NE(shown, std::string::npos) << "no failed-save report; it printed:\n" << printed;
  EXPECT_NE(printed.find("it is a folder", shown), std::string::npos) << printed;
  EXPECT_EQ(printed.find("message box:", shown + 1), std::string::npos) << "reported once: " << printed;
  EXPECT_NE(printed.find("process entry returned 0", shown), std::string::npos)
      << "in this order: " << printed;
  EXPECT_EQ(platform::testing::NodeType(file), "folder");
}

TEST(Quitting, TheFailedSaveReportNamesTheFileAndWhatFailed) {
  TestRuntime run;
  EXPECT_EQ(
      SaveFailedText("/home/ana/.config/com.tenbex Prefs", "Cannot create it: No space left on device.",
                     true),
      "Your settings could not be saved to \u201c/home/ana/.config/com.tenbex Prefs\u201d: Cannot create it: "
      "No space left on device. The previous settings file is kept.");
  EXPECT_EQ(SaveFailedText("/tmp/%2 and %1", "Disk full", true),
            "Your settings could not be saved to \u201c/tmp/%2 and %1\u201d: Disk full. The previous "
            "settings file is "
            "kept.")
      << "a path is shown as it is";
  EXPECT_EQ(SaveFailedText("/home/ana/.config/com.tenbex Prefs", "Disk full.", false),
            "Your settings could not be saved to \u201c/home/ana/.config/com.tenbex Prefs\u201d: Disk full.")
      << "with no file before, none is kept";
}

}  // namespace
}  // namespace cyclora::testing
