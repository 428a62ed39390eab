#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

// The built program run as a child process, headless, in a temporary folder of its own: its settings in
// <root>/config unless told otherwise, its runtime folder, home and cache in <root>, and the program itself
// linked into <root>/app with its pictures beside it. Whatever it would see of the machine is the test's.
namespace cyclora::testing {

struct ChildSetup {
  std::string configHome;                // XDG_CONFIG_HOME, as given; empty: <root>/config
  std::vector<std::string> environment;  // more NAME=value entries
  mode_t umask = 077;
  rlim_t fileSizeLimit = RLIM_INFINITY;
  bool withoutFileOverride = false;  // without CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH, so modes bind root
  std::function<void()> beforeEnd;   // once the settings were read, just before the end request
};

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

namespace child_detail {

// A hard link where the file system allows one, else a copy.
inline bool Place(const std::string& from, const std::string& to) {
  return ::link(from.c_str(), to.c_str()) == 0 ||
         QFile::copy(QString::fromStdString(from), QString::fromStdString(to));
}

inline bool Readable(int fd, int milliseconds) {
  pollfd ready{fd, POLLIN, 0};
  return poll(&ready, 1, milliseconds) > 0;
}

inline void Drain(int fd, std::string& into) {
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
    into.append(buffer, static_cast<std::size_t>(n));
}

// Whether the process may still override file modes, from /proc.
inline bool OverridesFileModes(pid_t child) {
  QFile status(QStringLiteral("/proc/%1/status").arg(child));
  if (!status.open(QIODevice::ReadOnly)) return true;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("CapEff:")) {
      const unsigned long long caps = line.mid(7).trimmed().toULongLong(nullptr, 16);
      return (caps & ((1ull << CAP_DAC_OVERRIDE) | (1ull << CAP_DAC_READ_SEARCH))) != 0;
    }
  }
  return true;
}

}  // namespace child_detail

// Generous for a loaded machine, and still far from a program that hangs.
inline constexpr int kChildStartMilliseconds = 60000;
inline constexpr int kChildEndMilliseconds = 20000;

// Runs the program in `root` and ends it by SIGTERM, its normal way out, once it has read its settings: it
// makes its main window right after, and the first picture it opens says so.
inline ChildEnd RunProgram(const QTemporaryDir& root, const ChildSetup& setup) {
  using namespace child_detail;
  ChildEnd end;
  const QDir folder(root.path());
  for (const char* sub : {"run", "home", "cache", "app", "app/resources"}) {
    if (!folder.mkpath(sub) || chmod(folder.filePath(sub).toUtf8().constData(), 0700) != 0) return end;
  }
  const std::string program = folder.filePath("app/cyclora").toStdString();
  if (!Place(CYCLORA_EXECUTABLE, program)) return end;
  const QDir pictures(QFileInfo(QStringLiteral(CYCLORA_EXECUTABLE)).dir().filePath("resources"));
  for (const QString& name : pictures.entryList(QDir::Files)) {
    if (!Place(pictures.filePath(name).toStdString(), folder.filePath("app/resources/" + name).toStdString()))
      return end;
  }
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (watch < 0 ||
      inotify_add_watch(watch, folder.filePath("app/resources").toUtf8().constData(), IN_OPEN) < 0)
    return end;

  // The machine's language and folders are left out: the program's words and the system's are English.
  std::vector<std::string> environment;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    bool ours = false;
    for (const char* name :
         {"QT_QPA_PLATFORM=", "XDG_", "HOME=", "LANG", "LC_", "LD_PRELOAD=", "ASAN_OPTIONS="})
      ours = ours || entry.starts_with(name);
    if (!ours) environment.push_back(entry);
  }
  const char* asan = std::getenv("ASAN_OPTIONS");
  // A preloaded library comes before the sanitizer's runtime.
  environment.push_back(std::string("ASAN_OPTIONS=") + (asan != nullptr ? std::string(asan) + ":" : "") +
                        "verify_asan_link_order=0");
  environment.push_back("QT_QPA_PLATFORM=offscreen");
  environment.push_back("LC_ALL=C.UTF-8");
  environment.push_back("XDG_CONFIG_HOME=" + (setup.configHome.empty()
                                                  ? folder.filePath("config").toStdString()
                                                  : setup.configHome));
  environment.push_back("XDG_RUNTIME_DIR=" + folder.filePath("run").toStdString());
  environment.push_back("XDG_CACHE_HOME=" + folder.filePath("cache").toStdString());
  environment.push_back("HOME=" + folder.filePath("home").toStdString());
  environment.insert(environment.end(), setup.environment.begin(), setup.environment.end());
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string programArgument = program;
  char* argv[] = {programArgument.data(), nullptr};
  const std::string workingFolder = root.path().toStdString();

  int errors[2];
  if (pipe2(errors, O_CLOEXEC) != 0) return end;
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) return end;
  if (child == 0) {
    // Only async-signal-safe calls until exec. Every signal as a new process has it: an ignored SIGXFSZ
    // would hide what the program does about it.
    for (int s = 1; s < NSIG; ++s) {
      if (s != SIGKILL && s != SIGSTOP) std::signal(s, SIG_DFL);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    umask(setup.umask);
    const rlimit limit{setup.fileSizeLimit, setup.fileSizeLimit};
    if (setup.fileSizeLimit != RLIM_INFINITY && setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
    // Out of the bounding set, so that not even root's exec gets them back.
    if (setup.withoutFileOverride) {
      prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
      prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
    }
    if (dup2(errors[1], STDERR_FILENO) < 0 || chdir(workingFolder.c_str()) != 0) _exit(126);
    execve(program.c_str(), argv, envp.data());
    _exit(127);
  }
  close(errors[1]);
  fcntl(errors[0], F_SETFL, O_NONBLOCK);

  const auto exited = [child, &end] {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) != child) return false;
    end.status = status;
    return true;
  };
  QDeadlineTimer starting(kChildStartMilliseconds);
  while (!end.up && !starting.hasExpired() && !exited()) {
    pollfd ready[2] = {{watch, POLLIN, 0}, {errors[0], POLLIN, 0}};
    poll(ready, 2, 50);
    Drain(errors[0], end.standardError);
    alignas(inotify_event) char events[4096];
    end.up = read(watch, events, sizeof events) > 0;
  }
  close(watch);
  if (end.up) {
    end.fileOverrideKept = setup.withoutFileOverride && OverridesFileModes(child);
    if (setup.beforeEnd) setup.beforeEnd();
    kill(child, SIGTERM);
    QDeadlineTimer ending(kChildEndMilliseconds);
    while (!ending.hasExpired() && !end.status && !exited()) {
      Readable(errors[0], 50);
      Drain(errors[0], end.standardError);
    }
  }
  if (!end.status) {
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
  }
  while (Readable(errors[0], 0)) {
    const std::size_t before = end.standardError.size();
    Drain(errors[0], end.standardError);
    if (end.standardError.size() == before) break;
  }
  close(errors[0]);
  return end;
}

}  // namespace cyclora::testing
