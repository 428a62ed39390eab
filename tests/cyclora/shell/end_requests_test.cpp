// Ending the program by a signal or with the desktop session takes the normal way out: nothing is lost.

#include <gtest/gtest.h>
#include <poll.h>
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
#include <thread>
#include <vector>

#include "child_program.h"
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

// Whether the process catches the signal now (its handler is installed), from /proc.
bool Catches(pid_t child, int signal) {
  return (StatusMask(child, "SigCgt").value_or(0) >> (signal - 1)) & 1;
}

// Whether Qt has loaded its platform plugin into the process yet.
bool PlatformStarted(pid_t child) {
  QFile maps(QStringLiteral("/proc/%1/maps").arg(child));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libqoffscreen");
}

enum class SendWhen { SettingsRead, SignalsCaught };

struct ChildRun {
  const char* name;
  std::vector<int> sends;  // sent in turn, the first one `when`, each next one `apart` after the one before
  SendWhen when = SendWhen::SettingsRead;
  std::chrono::microseconds apart{0};
  bool untilEnded = false;     // then the same signals over and over, `apart` apart, until the program ends
  bool hangupIgnored = false;  // started with SIGHUP ignored, as nohup starts it
  // An update framework beside the program that fails to load: its message is up.
  bool brokenFramework = false;
  int times = 1;  // for a fault that shows in most runs, not all
};

// A run of the built program, headless, in a temporary folder of its own.
struct ChildOutcome {
  std::optional<int> status;      // none: it had not ended within kEndBoundMilliseconds
  double millisecondsToExit = 0;  // from the first signal
  bool platformStartedAtSignal = false;
  bool up = false;              // it got to where the first signal was to be sent
  bool hangupCaught = false;    // it caught SIGHUP when the first signal was sent
  bool goneBeforeLast = false;  // it had ended, or written its file, before the last signal of the list
  int sent = 0;
  bool written = false;
  std::string errors;  // its standard error
};

// Generous for a loaded machine, and still far from a dialog that waits for a person.
constexpr int kEndBoundMilliseconds = 10000;
// From the start to where the first signal is sent: a few hundred milliseconds on an idle machine.
constexpr int kUpBoundMilliseconds = 15000;

// What the program starts from: no first run, so no disclaimer panel in the way.
platform::DictionaryPtr StoredBefore() {
  auto table = std::make_shared<platform::Dictionary>();
  table->SetValue("disclaimer", false);
  table->SetValue("durciclo", "31");
  table->SetValue("luteo", "12");
  table->SetValue("fechamens1", "03/04/2009");
  table->SetValue("rbnina", true);
  return table;
}

// The file that the way out leaves from it: every save writes the whole table in its order, the keys the
// main window's Close adds after those that were there, the date as the field shows it, the version last.
std::string FileAfterTheWayOut() {
  platform::DictionaryPtr table = StoredBefore();
  table->SetValue("fechamens1", "3/4/09");
  for (const char* goal : {"rbevitar", "rbconcebir", "rbnino"}) table->SetValue(goal, false);
  table->SetValue("app_vers", BPrefs::AppVersionCode());
  return BPrefs::SaveToBytes(table).value_or("");
}

std::string Describe(const platform::DictionaryPtr& table) {
  std::string text;
  for (int i = 0; i < table->Count(); ++i) {
    const platform::Variant key = table->Key(i);
    text += (i > 0 ? ", " : "") + key.StringValue() + "=" + table->Value(key).StringValue();
  }
  return text;
}

ChildOutcome RunChild(const ChildRun& c, const QTemporaryDir& root) {
  ChildOutcome outcome;
  ChildProgram program(root, {.hangupIgnored = c.hangupIgnored});
  const QDir folder(root.path());
  const QString config = folder.filePath("config");
  {
    const std::optional<std::string> bytes = BPrefs::SaveToBytes(StoredBefore());
    QFile out(QDir(config).filePath(BPrefs::kFileName));
    if (!bytes || !out.open(QIODevice::WriteOnly)) return outcome;
    out.write(bytes->data(), static_cast<qint64>(bytes->size()));
  }
  // The program looks for the update framework beside its executable.
  if (c.brokenFramework) {
    QFile framework(folder.filePath("app/Sparkle.framework"));  // not a folder: it cannot be loaded
    if (!framework.open(QIODevice::WriteOnly)) return outcome;
  }
  // The program reads its settings file in the application's Open event, after the signals are caught
  // and before the main window is made; it takes a signal only in an event loop: its own, or the loop
  // of the message box that comes up before the window shows.
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (watch < 0 || inotify_add_watch(watch, config.toUtf8().constData(), IN_CLOSE_NOWRITE | IN_MOVED_TO) < 0)
    return outcome;

  if (!program.Start()) return outcome;
  const pid_t child = program.Id();
  if (c.when == SendWhen::SettingsRead) {
    outcome.up = AwaitEvent(watch, BPrefs::kFileName, IN_CLOSE_NOWRITE, kUpBoundMilliseconds);
  } else {
    QDeadlineTimer deadline(kUpBoundMilliseconds);
    while (!(outcome.up = Catches(child, SIGTERM)) && !deadline.hasExpired() && program.Running()) {
    }
    outcome.platformStartedAtSignal = PlatformStarted(child);
  }
  QElapsedTimer sinceSignal;
  if (outcome.up) {
    outcome.hangupCaught = Catches(child, SIGHUP);
    sinceSignal.start();
    for (std::size_t i = 0; i < c.sends.size(); ++i) {
      if (i > 0) std::this_thread::sleep_for(c.apart);
      if (i > 0 && i + 1 == c.sends.size()) {
        outcome.written = AwaitEvent(watch, BPrefs::kFileName, IN_MOVED_TO, 0);
        outcome.goneBeforeLast = outcome.written || !program.Running();
      }
      kill(child, c.sends[i]);
      ++outcome.sent;
    }
    while (c.untilEnded && program.Running() && !sinceSignal.hasExpired(kEndBoundMilliseconds)) {
      std::this_thread::sleep_for(c.apart);
      kill(child, c.sends[outcome.sent++ % c.sends.size()]);
    }
  }
  outcome.status = program.AwaitExit(outcome.up ? kEndBoundMilliseconds : 0);
  outcome.errors = program.Errors();
  outcome.millisecondsToExit = static_cast<double>(sinceSignal.nsecsElapsed()) / 1e6;
  outcome.written = AwaitEvent(watch, BPrefs::kFileName, IN_MOVED_TO, 0) || outcome.written;
  close(watch);
  return outcome;
}

// The built program as a child, taking its end requests as the product does: a signal once it is up, a
// signal under the update framework's message box (which the signal closes), and SIGTERM as soon as the
// process catches it, before Qt has even started. A hangup ignored at its start stays ignored, and end
// requests that keep coming while it ends, up to its exit, change nothing. Each run ends with status 0
// within the bound, leaving the file its way out wrote, byte for byte, and nothing beside it.
TEST(EndRequests, TheRealProgramEndsBySignalsWithItsSettingsWritten) {
  using std::chrono::microseconds;
  const ChildRun runs[] = {
      {.name = "SIGTERM once up", .sends = {SIGTERM}},
      {.name = "SIGTERM under the update framework's message", .sends = {SIGTERM}, .brokenFramework = true},
      {.name = "SIGHUP under the update framework's message", .sends = {SIGHUP}, .brokenFramework = true},
      {.name = "SIGTERM as soon as the process catches it",
       .sends = {SIGTERM},
       .when = SendWhen::SignalsCaught},
      {.name = "started with hangups ignored: SIGHUP, then SIGTERM",
       .sends = {SIGHUP, SIGTERM},
       .apart = microseconds(500000),
       .hangupIgnored = true},
      {.name = "three SIGHUPs 100 ms apart",
       .sends = {SIGHUP, SIGHUP, SIGHUP},
       .apart = microseconds(100000)},
      {.name = "an end signal every 0.5 ms up to its exit",
       .sends = {SIGTERM, SIGHUP, SIGINT},
       .apart = microseconds(500),
       .untilEnded = true,
       .times = 3},
  };
  const std::string expected = FileAfterTheWayOut();
  ASSERT_FALSE(expected.empty());
  for (const ChildRun& c : runs) {
    for (int time = 0; time < c.times; ++time) {
      SCOPED_TRACE(std::string(c.name) + ", run " + std::to_string(time + 1));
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
      ASSERT_TRUE(outcome.up) << "the program never got to where the signal was to be sent:\n"
                              << outcome.errors;
      ASSERT_TRUE(outcome.status.has_value())
          << "the program had not ended " << kEndBoundMilliseconds << " ms after the first signal:\n"
          << outcome.errors;
      std::printf("%s: %d signal(s), ended %.0f ms after the first\n", c.name, outcome.sent,
                  outcome.millisecondsToExit);
      EXPECT_FALSE(outcome.platformStartedAtSignal) << "the signals were caught only after Qt had started";
      if (c.when == SendWhen::SettingsRead) {
        EXPECT_EQ(outcome.hangupCaught, !c.hangupIgnored) << "SIGHUP caught, seen in /proc";
      }
      if (c.hangupIgnored) {
        EXPECT_FALSE(outcome.goneBeforeLast) << "the hangup ended the program";
      }
      EXPECT_EQ(StatusInWords(*outcome.status), "exit 0") << outcome.errors;
      EXPECT_TRUE(outcome.written) << "no save took the file's place";

      const QDir config(QDir(root->path()).filePath("config"));
      EXPECT_EQ(config.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                QStringList{BPrefs::kFileName})
          << "nothing beside the settings file";
      QFile in(config.filePath(BPrefs::kFileName));
      ASSERT_TRUE(in.open(QIODevice::ReadOnly));
      const std::string bytes = in.readAll().toStdString();
      EXPECT_TRUE(bytes == expected) << "the file holds: " << Describe(BPrefs::LoadFromBytes(bytes));
    }
  }
}

}  // namespace
}  // namespace cyclora::testing
