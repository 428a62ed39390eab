// Ending the program by a signal or with the desktop session takes the normal way out: nothing is lost.

#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "mainwindow/layout/main_window.h"
#include "platform/core/dictionary.h"
#include "platform/special_files.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/text_field.h"
#include "platform/widgets/up_down_arrows.h"
#include "settings/bprefs.h"
#include "shell/app.h"
#include "shell_support.h"
#include "windows/preferences.h"

extern char** environ;

namespace cyclora::testing {
namespace {

struct EndRequest {
  const char* name;
  std::function<int()> send;
};

const EndRequest kEndRequests[] = {
    {"SIGTERM", [] { return kill(getpid(), SIGTERM); }},
    {"SIGINT", [] { return kill(getpid(), SIGINT); }},
    {"SIGHUP", [] { return kill(getpid(), SIGHUP); }},
    {"the session's end",  // what Qt does when the session manager ends the session
     [] {
       QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
       return 0;
     }},
};

// What is up when the request comes: nothing, or a modal dialog that a menu command brought up, which
// the request cancels so that the command's handler returns and the way out can run.
struct Underneath {
  const char* name;
  std::function<void(TestRuntime&)> prepare;
  std::function<void(TestRuntime&, const std::function<void()>& request)> bringUp;
};

const Underneath kUnderneath[] = {
    {"no dialog", [](TestRuntime&) {}, [](TestRuntime&, const std::function<void()>& request) { request(); }},
    {"the page setup", [](TestRuntime&) {},
     [](TestRuntime& run, const std::function<void()>& request) {
       run.PageSetup().Queue(true, "paper=A5");  // what the person would have confirmed
       run.PageSetup().StayUp(request);
       UiDriver().ChooseMenu(MainWindow::main_(), "FilePSetup");
     }},
    {"the update framework's message",
     [](TestRuntime& run) {
       PutFramework(run);
       run.Updates().SetLoadResult(false);
     },
     [](TestRuntime& run, const std::function<void()>& request) {
       run.Messages().StayUp(request);
       UiDriver().ChooseMenu(MainWindow::main_(), "ckupdt");
     }},
};

// The goal and the cycle length changed by hand, then the request: the Close events run from the event
// loop and the file holds the changed values, written by the main window's Close and the application's.
TEST(EndRequests, RunTheCloseEventsAndKeepTheSessionsInputs) {
  for (const Underneath& u : kUnderneath) {
    for (const EndRequest& s : kEndRequests) {
      SCOPED_TRACE(std::string(s.name) + " under " + u.name);
      const platform::testing::Watchdog watchdog("a dialog left up", std::chrono::seconds(20));
      TestRuntime run;
      PutSettings(run, {{"disclaimer", false}});
      u.prepare(run);
      run.Start(Startup);
      run.GetRuntime().QuitOnEndRequests();
      UiDriver ui;
      MainWindow& window = MainWindow::main_();
      ui.Click(window.Get<platform::RadioButton>("rbnina"));
      ui.ClickUp(window.Get<platform::UpDownArrows>("UpDownArrows2"));
      ui.ClickUp(window.Get<platform::UpDownArrows>("UpDownArrows2"));
      ASSERT_EQ(window.Get<platform::TextField>("durciclo").Text(), "30");
      SettingsWrites writes(run.Folders().Preferences());

      u.bringUp(run, [&] {
        ASSERT_EQ(s.send(), 0);
        EXPECT_FALSE(run.GetRuntime().IsQuitting()) << "nothing runs inside the signal handler";
      });
      run.RunUntilEnded();

      EXPECT_TRUE(run.GetRuntime().HasEnded());
      EXPECT_EQ(run.GetRuntime().ExitStatus(), 0);
      EXPECT_FALSE(run.PageSetup().IsUp() || run.Messages().IsUp());
      EXPECT_TRUE(App_().PageSettings.empty()) << "the page setup was cancelled";
      EXPECT_EQ(MainWindow::IfExists(), nullptr) << "the main window's Close ran";
      EXPECT_EQ(preferences::IfExists(), nullptr) << "the preferences window's Close ran";
      EXPECT_EQ(writes.Count(), 2) << "the main window's Close, then the application's";
      const platform::DictionaryPtr saved = SettingsLeftBehind(run);
      ASSERT_TRUE(saved->HasKey("durciclo"));
      EXPECT_EQ(saved->Value("durciclo").StringValue(), "30");
      EXPECT_TRUE(saved->Value("rbnina").BooleanValue());
      EXPECT_FALSE(saved->Value("rbconcebir").BooleanValue());
      EXPECT_FALSE(saved->Value("disclaimer").BooleanValue());
    }
  }
}

// The message that the settings could not be saved comes up after the way out has run; a request then
// closes it, and the run ends as it was going to: status 0, nothing written twice.
TEST(EndRequests, CloseTheMessageThatTheSettingsCouldNotBeSaved) {
  for (const EndRequest& s : kEndRequests) {
    SCOPED_TRACE(s.name);
    const platform::testing::Watchdog watchdog("a dialog left up", std::chrono::seconds(20));
    TestRuntime run;
    platform::testing::MakeFolder(run.Folders().Preferences()->Child(BPrefs::kFileName)->NativePath());
    run.Start(Startup);
    run.GetRuntime().QuitOnEndRequests();
    run.Messages().StayUp([&s] { ASSERT_EQ(s.send(), 0); });
    UiDriver ui;
    ui.ChooseMenu(MainWindow::main_(), "FileQuit");
    ui.Drain();

    EXPECT_TRUE(run.GetRuntime().HasEnded());
    EXPECT_EQ(run.GetRuntime().ExitStatus(), 0);
    EXPECT_FALSE(run.Messages().IsUp());
    ASSERT_EQ(run.Messages().Messages().size(), 1u);
    EXPECT_TRUE(run.Messages().Messages()[0].starts_with("Your settings could not be saved to"));
  }
}

// Waits for an event on the inotify descriptor, for the given time at most (0: only those already there).
bool AwaitEvent(int fd, const char* name, std::uint32_t mask, int milliseconds) {
  QDeadlineTimer deadline(milliseconds);
  alignas(inotify_event) char buffer[4096];
  do {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(deadline.remainingTime())) <= 0) continue;
    const ssize_t length = read(fd, buffer, sizeof buffer);
    for (ssize_t at = 0; at < length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if ((event->mask & mask) != 0 && event->len > 0 && std::strcmp(event->name, name) == 0) return true;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  } while (!deadline.hasExpired());
  return false;
}

// The child's exit, for a few seconds at most; it is killed when it does not end.
std::optional<int> AwaitExit(pid_t child, int milliseconds) {
  QDeadlineTimer deadline(milliseconds);
  int status = 0;
  while (!deadline.hasExpired()) {
    if (waitpid(child, &status, WNOHANG) == child) return status;
    usleep(20000);
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return std::nullopt;
}

// Whether the process catches SIGTERM now (its handler is installed), from /proc.
bool CatchesSigterm(pid_t child) {
  QFile status(QStringLiteral("/proc/%1/status").arg(child));
  if (!status.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("SigCgt:"))
      return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
  }
  return false;
}

// Whether Qt has loaded its platform plugin into the process yet.
bool PlatformStarted(pid_t child) {
  QFile maps(QStringLiteral("/proc/%1/maps").arg(child));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libqoffscreen");
}

enum class SendWhen { SettingsRead, SignalsCaught };

struct ChildRun {
  const char* name;
  int signal;
  bool brokenFramework;  // an update framework beside the program that fails to load: its message is up
  SendWhen when;
};

// A run of the built program, headless, in a temporary folder of its own.
struct ChildOutcome {
  std::optional<int> status;      // none: it had not ended within kEndBoundMilliseconds
  double millisecondsToExit = 0;  // from the signal
  bool platformStartedAtSignal = false;
  bool up = false;  // it got to where the signal was to be sent
  bool written = false;
};

// Generous for a loaded machine, and still far from a dialog that waits for a person.
constexpr int kEndBoundMilliseconds = 10000;

ChildOutcome RunChild(const ChildRun& c, const QTemporaryDir& root) {
  ChildOutcome outcome;
  const QDir folder(root.path());
  for (const char* sub : {"config", "run", "app"}) {
    if (!folder.mkdir(sub) ||
        !QFile::setPermissions(folder.filePath(sub), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
      return outcome;
  }
  const QString config = folder.filePath("config");
  const std::string file = QDir(config).filePath(BPrefs::kFileName).toStdString();
  {
    auto table = std::make_shared<platform::Dictionary>();
    table->SetValue("disclaimer", false);  // no panel in the way
    const std::optional<std::string> bytes = BPrefs::SaveToBytes(table);
    QFile out(QString::fromStdString(file));
    if (!bytes || !out.open(QIODevice::WriteOnly)) return outcome;
    out.write(bytes->data(), static_cast<qint64>(bytes->size()));
  }
  // The program looks for the update framework beside its executable: a link of it in the folder.
  std::string path = CYCLORA_EXECUTABLE;
  if (c.brokenFramework) {
    const std::string linked = folder.filePath("app/cyclora").toStdString();
    if (::link(path.c_str(), linked.c_str()) != 0 &&
        !QFile::copy(QString::fromStdString(path), QString::fromStdString(linked)))
      return outcome;
    path = linked;
    QFile framework(folder.filePath("app/Sparkle.framework"));  // not a folder: it cannot be loaded
    if (!framework.open(QIODevice::WriteOnly)) return outcome;
  }
  // The program reads its settings file in the application's Open event, after the signals are caught
  // and before the main window is made; it takes a signal only in an event loop: its own, or the loop
  // of the message box that comes up before the window shows.
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (watch < 0 || inotify_add_watch(watch, config.toUtf8().constData(), IN_CLOSE_NOWRITE | IN_MOVED_TO) < 0)
    return outcome;

  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    if (!entry.starts_with("QT_QPA_PLATFORM=") && !entry.starts_with("XDG_CONFIG_HOME=") &&
        !entry.starts_with("XDG_RUNTIME_DIR="))
      env.push_back(entry);
  }
  env.push_back("QT_QPA_PLATFORM=offscreen");
  env.push_back("XDG_CONFIG_HOME=" + config.toStdString());
  env.push_back("XDG_RUNTIME_DIR=" + folder.filePath("run").toStdString());
  std::vector<char*> envp;
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  char* argv[] = {path.data(), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, path.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return outcome;

  if (c.when == SendWhen::SettingsRead) {
    outcome.up = AwaitEvent(watch, BPrefs::kFileName, IN_CLOSE_NOWRITE, 30000);
  } else {
    const auto running = [child] {  // without reaping it, so that its id stays ours
      siginfo_t info{};
      return waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
             info.si_pid == 0;
    };
    QDeadlineTimer deadline(30000);
    while (!(outcome.up = CatchesSigterm(child)) && !deadline.hasExpired() && running()) {
    }
    outcome.platformStartedAtSignal = PlatformStarted(child);
  }
  QElapsedTimer sinceSignal;
  if (outcome.up) {
    kill(child, c.signal);
    sinceSignal.start();
  }
  outcome.status = AwaitExit(child, outcome.up ? kEndBoundMilliseconds : 0);
  outcome.millisecondsToExit = static_cast<double>(sinceSignal.nsecsElapsed()) / 1e6;
  outcome.written = AwaitEvent(watch, BPrefs::kFileName, IN_MOVED_TO, 0);
  close(watch);
  return outcome;
}

// The built program as a child, taking its end requests as the product does: a signal once it is up, a
// signal under the update framework's message box (which the signal closes), and SIGTERM as soon as the
// process catches it, before Qt has even started. Each ends with status 0 within the bound, and the
// file it leaves behind was written by its way out.
TEST(EndRequests, TheRealProgramEndsBySignalsWithItsSettingsWritten) {
  const ChildRun runs[] = {
      {"SIGTERM once up", SIGTERM, false, SendWhen::SettingsRead},
      {"SIGTERM under the update framework's message", SIGTERM, true, SendWhen::SettingsRead},
      {"SIGHUP under the update framework's message", SIGHUP, true, SendWhen::SettingsRead},
      {"SIGTERM as soon as the process catches it", SIGTERM, false, SendWhen::SignalsCaught},
  };
  for (const ChildRun& c : runs) {
    SCOPED_TRACE(c.name);
    ChildOutcome outcome;
    std::optional<QTemporaryDir> root;
    // A signal caught before the platform starts shows that the handler comes first. On a loaded machine
    // the watcher may look only after the child has started it (one launch in ten): it gets five tries.
    for (int attempt = 0; attempt < (c.when == SendWhen::SignalsCaught ? 5 : 1); ++attempt) {
      root.emplace();  // owner-only
      ASSERT_TRUE(root->isValid());
      outcome = RunChild(c, *root);
      if (!outcome.platformStartedAtSignal) break;
    }
    ASSERT_TRUE(outcome.up) << "the program never got to where the signal was to be sent";
    ASSERT_TRUE(outcome.status.has_value())
        << "the program had not ended " << kEndBoundMilliseconds << " ms after the signal";
    std::printf("%s: ended %.0f ms after the signal\n", c.name, outcome.millisecondsToExit);
    EXPECT_FALSE(outcome.platformStartedAtSignal) << "the signals were caught only after Qt had started";
    EXPECT_TRUE(WIFEXITED(*outcome.status))
        << "ended by signal " << (WIFSIGNALED(*outcome.status) ? WTERMSIG(*outcome.status) : 0);
    EXPECT_EQ(WIFEXITED(*outcome.status) ? WEXITSTATUS(*outcome.status) : -1, 0);
    EXPECT_TRUE(outcome.written) << "no save took the file's place";

    QFile in(QDir(root->path()).filePath(QStringLiteral("config/") + BPrefs::kFileName));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const platform::DictionaryPtr saved = BPrefs::LoadFromBytes(in.readAll().toStdString());
    EXPECT_TRUE(saved->HasKey("app_vers")) << "written by a save";
    ASSERT_TRUE(saved->HasKey("durciclo")) << "written by the main window's Close";
    EXPECT_EQ(saved->Value("durciclo").StringValue(), "28");
    EXPECT_FALSE(saved->Value("disclaimer").BooleanValue());
  }
}

}  // namespace
}  // namespace cyclora::testing
