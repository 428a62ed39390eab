#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

// A built program run as a child process, headless, with every folder it writes to inside a temporary
// folder of the test's own.
namespace cyclora::testing {

// Makes the child's folders in `root`, owner-only: "config" (its configuration folder), "run" (its runtime
// folder) and "home". False when one cannot be made.
inline bool MakeChildFolders(const QDir& root) {
  for (const char* sub : {"config", "run", "home"}) {
    if (!root.mkdir(sub) ||
        !QFile::setPermissions(root.filePath(sub), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
      return false;
  }
  return true;
}

// This process's environment, with the offscreen platform and the child's folders in `root`.
inline std::vector<std::string> ChildEnvironment(const QDir& root) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    if (!entry.starts_with("QT_QPA_PLATFORM=") && !entry.starts_with("XDG_CONFIG_HOME=") &&
        !entry.starts_with("XDG_RUNTIME_DIR=") && !entry.starts_with("XDG_CACHE_HOME=") &&
        !entry.starts_with("HOME="))
      env.push_back(entry);
  }
  env.push_back("QT_QPA_PLATFORM=offscreen");
  env.push_back("XDG_CONFIG_HOME=" + root.filePath("config").toStdString());
  env.push_back("XDG_RUNTIME_DIR=" + root.filePath("run").toStdString());
  env.push_back("HOME=" + root.filePath("home").toStdString());
  return env;
}

// Starts the program at `path` with that environment; its standard output goes into `output` when that
// is a descriptor. With `hangupIgnored`, SIGHUP is ignored in the child right before it runs the program,
// as nohup starts one. Nothing but async-signal-safe calls run between fork and exec. -1 when it could
// not start.
inline pid_t StartChild(std::string path, std::vector<std::string> env, bool hangupIgnored = false,
                        int output = -1) {
  std::vector<char*> envp;
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  char* argv[] = {path.data(), nullptr};
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  const pid_t child = fork();
  if (child != 0) return child;
  if (hangupIgnored) sigaction(SIGHUP, &ignore, nullptr);
  if (output >= 0 && dup2(output, STDOUT_FILENO) < 0) _exit(127);
  execve(path.c_str(), argv, envp.data());
  _exit(127);
}

// Whether the child has not ended yet; it is not reaped, so that its id stays ours.
inline bool Running(pid_t child) {
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

// The child's exit status, awaited for the given time at most; it is killed when it has not ended by then.
inline std::optional<int> AwaitExit(pid_t child, int milliseconds) {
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

// "exit 0", "killed by signal 1": the status in words, for failure messages.
inline std::string StatusInWords(int status) {
  if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return "status " + std::to_string(status);
}

}  // namespace cyclora::testing
