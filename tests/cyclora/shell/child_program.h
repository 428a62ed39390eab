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
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/child_process.h"

extern char** environ;

// The built program run as a child process, headless, in a temporary folder of its own: its settings in
// <root>/config unless told otherwise, its runtime folder, home and cache in <root>, and the program itself
// linked into <root>/app with its pictures beside it, where it looks for them and for the update framework.
// Whatever it would see of the machine is the test's. It starts as a new process does, with every signal at
// its default and none blocked (an ignored SIGXFSZ or SIGHUP would hide what the program does about it),
// unless the setup asks for SIGHUP ignored; its standard output and error are read by the test.
namespace cyclora::testing {

struct ChildSetup {
  std::string program = CYCLORA_EXECUTABLE;  // or another build of the program's process entry
  std::string configHome;                    // XDG_CONFIG_HOME, as given; empty: <root>/config, made here
  std::vector<std::string> environment;      // more NAME=value entries
  mode_t umask = 077;
  rlim_t fileSizeLimit = RLIM_INFINITY;
  bool withoutFileOverride = false;  // without CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH, so modes bind root
  bool hangupIgnored = false;        // SIGHUP ignored, as nohup starts a program
};

// A mask from the process's /proc status ("SigCgt", "CapEff"); none when it cannot be read.
inline std::optional<std::uint64_t> StatusMask(pid_t process, const char* name) {
  QFile status(QStringLiteral("/proc/%1/status").arg(process));
  if (!status.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray start = QByteArray(name) + ':';
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(start)) return line.mid(start.size()).trimmed().toULongLong(nullptr, 16);
  }
  return std::nullopt;
}

// "exit 0", "killed by signal 1": a wait status in words, for failure messages.
inline std::string StatusInWords(int status) {
  if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return "status " + std::to_string(status);
}

class ChildProgram {
 public:
  // Makes the folders and places the program; Start starts it.
  ChildProgram(const QTemporaryDir& root, ChildSetup setup) : root_(root.path()), setup_(std::move(setup)) {
    placed_ = Place();
  }
  // One that is still there is killed, so that no test leaves a program behind.
  ~ChildProgram() {
    if (child_ > 0 && !reaped_) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
    for (const int fd : {output_, errors_, pictures_}) {
      if (fd >= 0) close(fd);
    }
  }
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;

  // False when it could not be placed or started.
  bool Start() {
    if (!placed_ || child_ != 0) return false;
    // Before it starts, so that no open is missed.
    pictures_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (pictures_ < 0 ||
        inotify_add_watch(pictures_, QDir(root_).filePath("app/resources").toUtf8().constData(), IN_OPEN) < 0)
      return false;
    std::vector<std::string> environment = Environment();
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string programArgument = program_;
    char* argv[] = {programArgument.data(), nullptr};
    const std::string workingFolder = root_.toStdString();
    int out[2];
    int err[2];
    if (pipe2(out, O_CLOEXEC) != 0) return false;
    if (pipe2(err, O_CLOEXEC) != 0) {
      close(out[0]);
      close(out[1]);
      return false;
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      // Only async-signal-safe calls until exec.
      struct sigaction action {};
      sigemptyset(&action.sa_mask);
      for (int s = 1; s < NSIG; ++s) {
        action.sa_handler = s == SIGHUP && setup_.hangupIgnored ? SIG_IGN : SIG_DFL;
        if (s != SIGKILL && s != SIGSTOP) sigaction(s, &action, nullptr);
      }
      sigset_t none;
      sigemptyset(&none);
      sigprocmask(SIG_SETMASK, &none, nullptr);
      umask(setup_.umask);
      const rlimit limit{setup_.fileSizeLimit, setup_.fileSizeLimit};
      if (setup_.fileSizeLimit != RLIM_INFINITY && setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
      // Out of the bounding set, so that not even root's exec gets them back.
      if (setup_.withoutFileOverride) {
        prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
        prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
      }
      if (dup2(out[1], STDOUT_FILENO) < 0 || dup2(err[1], STDERR_FILENO) < 0 ||
          chdir(workingFolder.c_str()) != 0)
        _exit(126);
      execve(program_.c_str(), argv, envp.data());
      _exit(127);
    }
    close(out[1]);
    close(err[1]);
    output_ = out[0];
    errors_ = err[0];
    fcntl(output_, F_SETFL, O_NONBLOCK);
    fcntl(errors_, F_SETFL, O_NONBLOCK);
    if (child < 0) return false;
    child_ = child;
    return true;
  }

  pid_t Id() const { return child_; }

  // Whether it has not ended yet; it is not reaped, so that its id stays ours.
  bool Running() const {
    if (child_ <= 0 || reaped_) return false;
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(child_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == 0;
  }

  // Whether it opens its first picture within the time, as it makes its main window: once it has read its
  // settings and taken the update framework's message, if any, out of the way. False when it ends first.
  bool AwaitFirstPicture(int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    alignas(inotify_event) char events[4096];
    while (!deadline.hasExpired() && Running()) {
      Read(50, pictures_);
      if (read(pictures_, events, sizeof events) > 0) return true;
    }
    return false;
  }

  // Its wait status, awaited for the time at most, reading its output meanwhile; none when it had not ended
  // by then: it is killed.
  std::optional<int> AwaitExit(int milliseconds) {
    if (child_ <= 0 || reaped_) return std::nullopt;
    const std::optional<int> status =
        platform::testing::AwaitExit(child_, std::chrono::milliseconds(milliseconds), [this] { Read(20); });
    reaped_ = true;
    while (Read(0)) {
    }
    return status;
  }

  // Whether it may still override file modes, from /proc: a run without them proves nothing then.
  bool OverridesFileModes() const {
    const std::uint64_t caps = StatusMask(child_, "CapEff").value_or(~0ull);
    return (caps & ((1ull << CAP_DAC_OVERRIDE) | (1ull << CAP_DAC_READ_SEARCH))) != 0;
  }

  // What it wrote on its standard output and standard error, as far as read.
  const std::string& Output() const { return outputText_; }
  const std::string& Errors() const { return errorsText_; }

 private:
  // A hard link where the file system allows one, else a copy.
  static bool Link(const QString& from, const QString& to) {
    return ::link(from.toUtf8().constData(), to.toUtf8().constData()) == 0 || QFile::copy(from, to);
  }

  bool Place() {
    const QDir folder(root_);
    std::vector<QString> subs = {"run", "home", "cache", "app", "app/resources"};
    if (setup_.configHome.empty()) subs.emplace_back("config");
    for (const QString& sub : subs) {
      if (!folder.mkpath(sub) || chmod(folder.filePath(sub).toUtf8().constData(), 0700) != 0) return false;
    }
    const QString program = QString::fromStdString(setup_.program);
    program_ = folder.filePath("app/" + QFileInfo(program).fileName()).toStdString();
    if (!Link(program, QString::fromStdString(program_))) return false;
    const QDir pictures(QFileInfo(QStringLiteral(CYCLORA_EXECUTABLE)).dir().filePath("resources"));
    for (const QString& name : pictures.entryList(QDir::Files)) {
      if (!Link(pictures.filePath(name), folder.filePath("app/resources/" + name))) return false;
    }
    return true;
  }

  // The machine's language and folders are left out: the program's words and the system's are English.
  std::vector<std::string> Environment() const {
    const QDir folder(root_);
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
    environment.push_back("XDG_CONFIG_HOME=" + (setup_.configHome.empty()
                                                    ? folder.filePath("config").toStdString()
                                                    : setup_.configHome));
    environment.push_back("XDG_RUNTIME_DIR=" + folder.filePath("run").toStdString());
    environment.push_back("XDG_CACHE_HOME=" + folder.filePath("cache").toStdString());
    environment.push_back("HOME=" + folder.filePath("home").toStdString());
    environment.insert(environment.end(), setup_.environment.begin(), setup_.environment.end());
    return environment;
  }

  // Waits up to the time for its output, or for `also`, and reads what there is; whether anything was read.
  // An output that has ended is closed, so that it is not waited for again.
  bool Read(int milliseconds, int also = -1) {
    pollfd ready[3] = {{output_, POLLIN, 0}, {errors_, POLLIN, 0}, {also, POLLIN, 0}};
    poll(ready, also >= 0 ? 3 : 2, milliseconds);
    bool read = false;
    for (auto [fd, text] : {std::pair{&output_, &outputText_}, std::pair{&errors_, &errorsText_}}) {
      char buffer[4096];
      ssize_t n = 0;
      while (*fd >= 0 && (n = ::read(*fd, buffer, sizeof buffer)) > 0) {
        text->append(buffer, static_cast<std::size_t>(n));
        read = true;
      }
      if (*fd >= 0 && n == 0) {
        close(*fd);
        *fd = -1;
      }
    }
    return read;
  }

  QString root_;
  ChildSetup setup_;
  std::string program_;  // where it is linked
  bool placed_ = false;
  pid_t child_ = 0;
  bool reaped_ = false;
  int output_ = -1;
  int errors_ = -1;
  int pictures_ = -1;  // an inotify descriptor: the program's pictures opened
  std::string outputText_;
  std::string errorsText_;
};

}  // namespace cyclora::testing
