#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "mainwindow/layout/main_window.h"
#include "platform/special_files.h"
#include "platform/widgets/text_field.h"
#include "settings/bprefs.h"
#include "shell/app.h"
#include "shell/way_out.h"
#include "shell_support.h"

namespace cyclora::testing {
namespace {

struct WayOut {
  const char* way;
  std::function<void(TestRuntime&, UiDriver&)> leave;
  int writes;
};

const WayOut kWaysOut[] = {
    {"the Quit command", [](TestRuntime&, UiDriver& ui) { ui.ChooseMenu(MainWindow::main_(), "FileQuit"); }, 3},
    {"the Quit shortcut", [](TestRuntime&, UiDriver& ui) { ui.PressKey(MainWindow::main_(), "Ctrl+Q"); }, 3},
    {"the application's Quit command",
     [](TestRuntime& run, UiDriver&) { run.GetDispatcher().Deliver([] { App_().FileQuit_Action(); }); }, 3},
    {"the close box", [](TestRuntime&, UiDriver& ui) { ui.CloseBox(MainWindow::main_()); }, 2},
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
    const platform::DictionaryPtr saved = BPrefs::LoadFromBytes(
        run.Folders().Preferences()->Child(BPrefs::kFileName)->OpenAsBinaryFile()->Read(BPrefs::kMaxFileSize));
    EXPECT_TRUE(saved->Value("disclaimer").BooleanValue()) << c.way;
    EXPECT_EQ(saved->Value("durciclo").StringValue(), "31") << c.way << ": the main window's values last";
  }
}

// Runs `body` in a child process whose effective capabilities lack CAP_DAC_OVERRIDE and
// CAP_DAC_READ_SEARCH, so that a folder's mode binds root as it binds anyone. The child's failures are
// printed by the child and fail this test through its exit status.
void WithoutFileOverride(const std::function<void()>& body) {
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = fork();
  ASSERT_GE(child, 0) << std::strerror(errno);
  if (child == 0) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct caps[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, caps) == 0) {
      caps[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
      if (syscall(SYS_capset, &header, caps) == 0) {
        body();
      } else {
        ADD_FAILURE() << "capset: " << std::strerror(errno);
      }
    } else {
      ADD_FAILURE() << "capget: " << std::strerror(errno);
    }
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's failures are printed above";
}

std::string Lower(std::string text) {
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
    std::string node = platform::testing::NodeType(path);
    QFile file(QString::fromStdString(path));
    if (node == "file" && file.open(QIODevice::ReadOnly)) node += ":" + file.readAll().toStdString();
    nodes[name.toStdString()] = node;
  }
  return nodes;
}

struct Blocked {
  const char* what;
  // Puts what stops every save in place, in the run's own folders; the settings file may already be there.
  std::function<void(const std::string& folder, const std::string& file)> block;
  std::function<void(const std::string& folder)> unblock;
  bool inChild;
};

// Each way out ends the program with status 0 and says once, in plain words, which file could not be
// written and that the previous one is kept; the file, or whatever stands at its path, is left as it was.
void ExpectAFailedSaveReportedOnce(const Blocked& b) {
  for (const WayOut& c : kWaysOut) {
    const std::string what = std::string(b.what) + ", " + c.way;
    TestRuntime run;
    PutSettings(run, {{"disclaimer", false}, {"durciclo", "30"}});
    const std::string folder = run.Folders().Preferences()->NativePath();
    const std::string file = run.Folders().Preferences()->Child(BPrefs::kFileName)->NativePath();
    b.block(folder, file);
    const std::map<std::string, std::string> before = NodesIn(folder);
    run.Start(Startup);
    ASSERT_NE(MainWindow::IfExists(), nullptr) << what;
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
    EXPECT_NE(message.find("The previous settings file is kept."), std::string::npos)
        << what << ": " << message;
    EXPECT_EQ(Lower(message).find("not handled"), std::string::npos) << what << ": " << message;
    EXPECT_EQ(Lower(message).find("exception"), std::string::npos) << what << ": " << message;
    EXPECT_EQ(NodesIn(folder), before) << what << ": nothing replaced, nothing left over";
    if (b.unblock) b.unblock(folder);
  }
}

TEST(Quitting, ASettingsFileThatCannotBeWrittenIsReportedOnceAndQuittingGoesOn) {
  const Blocked cases[] = {
      {"a folder at the file's path",
       [](const std::string&, const std::string& file) {
         QFile::remove(QString::fromStdString(file));
         platform::testing::MakeFolder(file);
         QFile inside(QString::fromStdString(file + "/kept"));
         ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
         inside.write("inside");
       },
       nullptr, false},
      {"a named pipe at the file's path",
       [](const std::string&, const std::string& file) {
         QFile::remove(QString::fromStdString(file));
         platform::testing::MakeFifo(file);
       },
       nullptr, false},
      {"a read-only preferences folder",
       [](const std::string& folder, const std::string&) {
         ASSERT_EQ(chmod(folder.c_str(), 0500), 0);
         const int probe = open((folder + "/probe").c_str(), O_WRONLY | O_CREAT, 0600);
         if (probe >= 0) close(probe);
         ASSERT_LT(probe, 0) << "the folder is still writable: the test would prove nothing";
       },
       [](const std::string& folder) { chmod(folder.c_str(), 0700); }, true},
  };
  for (const Blocked& b : cases) {
    if (b.inChild) {
      WithoutFileOverride([&b] { ExpectAFailedSaveReportedOnce(b); });
    } else {
      ExpectAFailedSaveReportedOnce(b);
    }
  }
}

TEST(Quitting, TheFailedSaveReportNamesTheFileAndWhatFailed) {
  TestRuntime run;
  EXPECT_EQ(
      SaveFailedText("/home/ana/.config/com.tenbex Prefs", "Cannot create it: No space left on device."),
      "Your settings could not be saved to \u201c/home/ana/.config/com.tenbex Prefs\u201d: Cannot create it: "
      "No space left on device. The previous settings file is kept.");
  EXPECT_EQ(SaveFailedText("/tmp/%2 and %1", "Disk full"),
            "Your settings could not be saved to \u201c/tmp/%2 and %1\u201d: Disk full. The previous "
            "settings file is "
            "kept.")
      << "a path is shown as it is";
}

}  // namespace
}  // namespace cyclora::testing
