// Ending the program by a signal or with the desktop session takes the normal way out: nothing is lost.

#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "mainwindow/layout/main_window.h"
#include "platform/core/dictionary.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/text_field.h"
#include "platform/widgets/up_down_arrows.h"
#include "settings/bprefs.h"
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

// The goal and the cycle length changed by hand, then the request: the Close events run from the event
// loop and the file holds the changed values, written by the main window's Close and the application's.
TEST(EndRequests, RunTheCloseEventsAndKeepTheSessionsInputs) {
  for (const EndRequest& s : kEndRequests) {
    TestRuntime run;
    PutSettings(run, {{"disclaimer", false}});
    run.Start(Startup);
    run.GetRuntime().QuitOnEndRequests();
    UiDriver ui;
    MainWindow& window = MainWindow::main_();
    ui.Click(window.Get<platform::RadioButton>("rbnina"));
    ui.ClickUp(window.Get<platform::UpDownArrows>("UpDownArrows2"));
    ui.ClickUp(window.Get<platform::UpDownArrows>("UpDownArrows2"));
    ASSERT_EQ(window.Get<platform::TextField>("durciclo").Text(), "30") << s.name;
    SettingsWrites writes(run.Folders().Preferences());

    ASSERT_EQ(s.send(), 0) << s.name;
    EXPECT_FALSE(run.GetRuntime().IsQuitting()) << s.name << ": nothing runs inside the signal handler";
    QDeadlineTimer deadline(5000);
    while (!run.GetRuntime().HasEnded() && !deadline.hasExpired()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
    ui.Drain();

    EXPECT_TRUE(run.GetRuntime().HasEnded()) << s.name;
    EXPECT_EQ(run.GetRuntime().ExitStatus(), 0) << s.name;
    EXPECT_EQ(MainWindow::IfExists(), nullptr) << s.name << ": the main window's Close ran";
    EXPECT_EQ(preferences::IfExists(), nullptr) << s.name << ": the preferences window's Close ran";
    EXPECT_EQ(writes.Count(), 2) << s.name << ": the main window's Close, then the application's";
    const platform::DictionaryPtr saved = SettingsLeftBehind(run);
    ASSERT_TRUE(saved->HasKey("durciclo")) << s.name;
    EXPECT_EQ(saved->Value("durciclo").StringValue(), "30") << s.name;
    EXPECT_TRUE(saved->Value("rbnina").BooleanValue()) << s.name;
    EXPECT_FALSE(saved->Value("rbconcebir").BooleanValue()) << s.name;
    EXPECT_FALSE(saved->Value("disclaimer").BooleanValue()) << s.name;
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

// The built program, headless, with folders of its own: SIGTERM once it is up ends it with status 0,
// and the file it leaves behind was written by its way out.
TEST(EndRequests, TheRealProgramEndsBySigtermWithItsSettingsWritten) {
  const QTemporaryDir config, runtimeDir;  // owner-only
  ASSERT_TRUE(config.isValid() && runtimeDir.isValid());
  const std::string file = config.filePath(BPrefs::kFileName).toStdString();
  {
    auto table = std::make_shared<platform::Dictionary>();
    table->SetValue("disclaimer", false);  // no panel in the way
    const std::optional<std::string> bytes = BPrefs::SaveToBytes(table);
    ASSERT_TRUE(bytes.has_value());
    QFile out(QString::fromStdString(file));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes->data(), static_cast<qint64>(bytes->size()));
  }
  // The program reads its settings file in the application's Open event, after the signals are taken
  // and before the main window is made; it takes a signal only in its event loop, once the window shows.
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, config.path().toUtf8().constData(), IN_CLOSE_NOWRITE | IN_MOVED_TO), 0);

  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    if (!entry.starts_with("QT_QPA_PLATFORM=") && !entry.starts_with("XDG_CONFIG_HOME=") &&
        !entry.starts_with("XDG_RUNTIME_DIR="))
      env.push_back(entry);
  }
  env.push_back("QT_QPA_PLATFORM=offscreen");
  env.push_back("XDG_CONFIG_HOME=" + config.path().toStdString());
  env.push_back("XDG_RUNTIME_DIR=" + runtimeDir.path().toStdString());
  std::vector<char*> envp;
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string path = CYCLORA_EXECUTABLE;
  char* argv[] = {path.data(), nullptr};
  pid_t child = 0;
  ASSERT_EQ(posix_spawn(&child, path.c_str(), nullptr, nullptr, argv, envp.data()), 0);

  const bool up = AwaitEvent(watch, BPrefs::kFileName, IN_CLOSE_NOWRITE, 30000);
  if (up) kill(child, SIGTERM);
  const std::optional<int> status = AwaitExit(child, up ? 30000 : 0);
  const bool written = AwaitEvent(watch, BPrefs::kFileName, IN_MOVED_TO, 0);
  close(watch);
  ASSERT_TRUE(up) << "the program never read its settings file";
  ASSERT_TRUE(status.has_value()) << "the program did not end after SIGTERM";
  EXPECT_TRUE(WIFEXITED(*status)) << "ended by signal " << (WIFSIGNALED(*status) ? WTERMSIG(*status) : 0);
  EXPECT_EQ(WIFEXITED(*status) ? WEXITSTATUS(*status) : -1, 0);
  EXPECT_TRUE(written) << "no save took the file's place";

  QFile in(QString::fromStdString(file));
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  const platform::DictionaryPtr saved = BPrefs::LoadFromBytes(in.readAll().toStdString());
  EXPECT_TRUE(saved->HasKey("app_vers")) << "written by a save";
  ASSERT_TRUE(saved->HasKey("durciclo")) << "written by the main window's Close";
  EXPECT_EQ(saved->Value("durciclo").StringValue(), "28");
  EXPECT_FALSE(saved->Value("disclaimer").BooleanValue());
}

}  // namespace
}  // namespace cyclora::testing
