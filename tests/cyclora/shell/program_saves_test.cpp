// The built program's saves on its way out, with the faults a machine has: nothing is lost, nothing is left
// behind, and what happened is said.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "child_program.h"
#include "platform/core/dictionary.h"
#include "platform/special_files.h"
#include "settings/bprefs.h"

namespace cyclora::testing {
namespace {

// Generous for a loaded machine, and still far from a program that hangs.
constexpr int kChildStartMilliseconds = 60000;
constexpr int kChildEndMilliseconds = 20000;

struct ChildEnd {
  bool up = false;                // the program got to where its settings had been read
  bool fileOverrideKept = false;  // it could still override file modes when it was to run without
  std::optional<int> status;      // the wait status; none when it had not ended in time (it was killed)
  std::string standardError;

  // The lines of standard error that begin with the text.
  std::vector<std::string> LinesStartingWith(const std::string& start) const {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < standardError.size()) {
      std::size_t end = standardError.find('\n', at);
      if (end == std::string::npos) end = standardError.size();
      const std::string line = standardError.substr(at, end - at);
      if (line.starts_with(start)) lines.push_back(line);
      at = end + 1;
    }
    return lines;
  }
  bool EndedWell() const { return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0; }
};

// Runs the program and ends it by SIGTERM, its normal way out, once it has read its settings: it makes its
// main window right after, and the first picture it opens says so. `beforeEnd` runs just before SIGTERM.
ChildEnd RunProgram(const QTemporaryDir& root, const ChildSetup& setup,
                    const std::function<void()>& beforeEnd) {
  ChildEnd end;
  ChildProgram program(root, setup);
  if (!program.Start()) return end;
  end.up = program.AwaitFirstPicture(kChildStartMilliseconds);
  if (end.up) {
    end.fileOverrideKept = setup.withoutFileOverride && program.OverridesFileModes();
    if (beforeEnd) beforeEnd();
    kill(program.Id(), SIGTERM);
  }
  end.status = program.AwaitExit(end.up ? kChildEndMilliseconds : 0);
  end.standardError = program.Errors();
  return end;
}

// What the program saves of a session that changes nothing: its own file with every key it writes, in its
// order, from a build of another version (so a save that went through is told by its bytes).
std::string SettingsBytes(std::int32_t version) {
  auto table = std::make_shared<platform::Dictionary>();
  table->SetValue("durciclo", "31");
  table->SetValue("luteo", "13");
  table->SetValue("fechamens1", "9/5/09");
  table->SetValue("rbevitar", false);
  table->SetValue("rbconcebir", true);
  table->SetValue("rbnino", false);
  table->SetValue("rbnina", false);
  table->SetValue("disclaimer", false);
  table->SetValue("ckupdt", false);
  table->SetValue("app_vers", version);
  return *BPrefs::SaveToBytes(table);
}

std::string BytesAt(const std::string& path) {
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<unreadable>";
}

unsigned ModeOf(const std::string& path) {
  struct stat node {};
  return stat(path.c_str(), &node) == 0 ? node.st_mode & 07777u : 0;
}

void SetMode(const std::string& path, mode_t mode) {
  ASSERT_EQ(chmod(path.c_str(), mode), 0) << path;
}

// The program's own words for a failed save, as its log has them.
std::string FailedSave(const std::string& file, const std::string& reason, bool kept = true) {
  return "Your settings could not be saved to \u201c" + file + "\u201d: " + reason + "." +
         (kept ? " The previous settings file is kept." : "");
}

// A run of the program over a settings folder holding the user's file, ended by SIGTERM.
struct SavingRun {
  const char* what;
  const char* configHome;      // XDG_CONFIG_HOME under the run's folder
  const char* settingsFolder;  // where that leads, under the run's folder
  std::function<void(const std::string& root, ChildSetup&)> prepare;
  std::function<void(const std::string& settingsFolder)> beforeEnd;
  bool saved;                    // a save went through: the file holds the new bytes
  std::vector<std::string> log;  // the failed saves' lines, the file's path in place of %1
  std::function<void(const std::string& root)> afterwards;
};

// The file byte for byte (0600, whatever the umask), nothing beside it, the exit status and the log lines.
void ExpectRun(const SavingRun& r) {
  SCOPED_TRACE(r.what);
  const QTemporaryDir dir;  // owner-only
  ASSERT_TRUE(dir.isValid());
  const std::string root = dir.path().toStdString();
  const std::string folder = root + "/" + r.settingsFolder;
  const std::string file = folder + "/" + BPrefs::kFileName;
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
  SetMode(folder, 0700);
  const std::string before = SettingsBytes(0);
  {
    QFile out(QString::fromStdString(file));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(before.data(), static_cast<qint64>(before.size())),
              static_cast<qint64>(before.size()));
  }
  SetMode(file, 0600);
  ChildSetup setup;
  setup.configHome = root + "/" + r.configHome;
  if (r.prepare) r.prepare(root, setup);
  const ChildEnd end = RunProgram(dir, setup, [&] {
    if (r.beforeEnd) r.beforeEnd(folder);
  });
  SetMode(folder, 0700);  // whatever the run made of it, to look inside
  ASSERT_TRUE(end.up) << "the program never read its settings:\n" << end.standardError;
  ASSERT_FALSE(end.fileOverrideKept) << "the program could still override file modes: the run proves nothing";
  ASSERT_TRUE(end.status.has_value()) << "it had not ended " << kChildEndMilliseconds << " ms after SIGTERM";
  EXPECT_TRUE(end.EndedWell()) << "wait status " << *end.status << ":\n" << end.standardError;
  EXPECT_TRUE(BytesAt(file) == (r.saved ? SettingsBytes(BPrefs::AppVersionCode()) : before))
      << (r.saved ? "the session's save" : "the previous file, byte for byte");
  EXPECT_EQ(ModeOf(file), 0600u);
  std::vector<std::string> entries;
  for (const QString& name :
       QDir(QString::fromStdString(folder))
           .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
    entries.push_back(name.toStdString());
  EXPECT_EQ(entries, std::vector<std::string>{BPrefs::kFileName}) << "nothing beside the file";
  std::vector<std::string> log;
  for (const std::string& reason : r.log) log.push_back(FailedSave(file, reason));
  EXPECT_EQ(end.LinesStartingWith("Your settings"), log) << end.standardError;
  if (r.afterwards) r.afterwards(root);
}

// Without the rights that override file modes, so that a folder's mode binds the program as it binds anyone.
void WithoutFileOverride(const std::string&, ChildSetup& setup) {
  setup.withoutFileOverride = true;
}

// The library that makes the call fail for the new settings file ("rename:1": its first rename only).
std::vector<std::string> FailingCall(const std::string& call) {
  return {"LD_PRELOAD=" CYCLORA_FAILING_CALLS, "FAILING_CALL=" + call,
          std::string("FAILING_CALL_NAME=.") + BPrefs::kFileName + "."};
}

// A failed save fails each of the way out's two writes (the main window's Close, then the application's).
std::vector<std::string> Twice(const std::string& reason) {
  return {reason, reason};
}

TEST(ProgramSaves, EveryFaultOfTheWayOutLosesNothingAndIsSaid) {
  const std::string unread =
      "the file there could not be read when the program started, so it is not replaced";
  const std::vector<std::string> nothingSaid;
  const SavingRun runs[] = {
      {"a file size limit below the new file's size", "config", "config",
       [](const std::string&, ChildSetup& setup) { setup.fileSizeLimit = 64; }, nullptr, false,
       Twice("writing the new file failed: File too large")},
      {"a umask that leaves the owner only writing", "config", "config",
       [](const std::string&, ChildSetup& setup) { setup.umask = 0477; }, nullptr, true, nothingSaid},
      // The user's file stays unread, as it would in a home that is not reachable yet.
      {"a settings folder that cannot be searched at the start, and can at the end", "config", "config",
       [](const std::string& root, ChildSetup& setup) {
         setup.withoutFileOverride = true;
         SetMode(root + "/config", 0);
       },
       [](const std::string& folder) { SetMode(folder, 0700); }, false, Twice(unread)},
      {"a settings folder that can no longer be searched at the end", "config", "config", WithoutFileOverride,
       [](const std::string& folder) { SetMode(folder, 0600); }, false,
       Twice("a new file cannot be made in its folder: Permission denied")},
      {"a first write that fails, and a second that goes through", "config", "config",
       [](const std::string&, ChildSetup& setup) { setup.environment = FailingCall("rename:1"); }, nullptr,
       true, std::vector<std::string>{"the new file could not take the old one's place: Input/output error"}},
      {"a settings folder the program cannot write", "config", "config",
       [](const std::string& root, ChildSetup& setup) {
         setup.withoutFileOverride = true;
         SetMode(root + "/config", 0500);
       },
       nullptr, false, Twice("a new file cannot be made in its folder: Permission denied")},
      // The system takes "lnk/.." through the link, to "real"; the text alone would name <root>/cfg.
      {"a configuration folder through a link and \"..\"", "lnk/../cfg", "real/cfg",
       [](const std::string& root, ChildSetup&) {
         ASSERT_TRUE(QDir().mkpath(QString::fromStdString(root + "/real/sub")));
         platform::testing::MakeLink(root + "/real/sub", root + "/lnk");
       },
       nullptr, true, nothingSaid,
       [](const std::string& root) {
         EXPECT_EQ(platform::testing::NodeType(root + "/cfg"), "nothing") << "no folder where the text leads";
       }},
  };
  for (const SavingRun& r : runs) ExpectRun(r);
}

// Each system call of the replacement that can fail, failing every time: the save says which, keeps the old
// file and leaves nothing of the new one.
TEST(ProgramSaves, AReplacementWhoseSystemCallsFailKeepsTheOldFile) {
  const struct {
    const char* call;
    const char* reason;
  } calls[] = {
      {"fsync", "the new file could not be flushed to the disk: Input/output error"},
      {"close", "closing the new file failed: Input/output error"},
      {"rename", "the new file could not take the old one's place: Input/output error"},
  };
  for (const auto& c : calls) {
    ExpectRun({c.call, "config", "config",
               [&c](const std::string&, ChildSetup& setup) { setup.environment = FailingCall(c.call); },
               nullptr, false, Twice(c.reason)});
  }
}

}  // namespace
}  // namespace cyclora::testing
