#pragma once

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

// Nodes that are not regular files, made inside a test's own temporary folder (never devices).
namespace platform::testing {

inline void MakeFifo(const std::string& path) {
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << std::strerror(errno);
}

// A bound UNIX socket's node; it stays after the socket is closed.
inline void MakeSocket(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.size(), sizeof address.sun_path) << "the temporary folder's path is too long for a socket";
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  const int bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  close(fd);
  ASSERT_EQ(bound, 0) << std::strerror(errno);
}

inline void MakeFolder(const std::string& path) {
  ASSERT_EQ(mkdir(path.c_str(), 0700), 0) << std::strerror(errno);
}

inline void MakeLink(const std::string& target, const std::string& path) {
  ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0) << std::strerror(errno);
}

// What is at the path, in a word; a link is "link to " and what it leads to.
inline std::string NodeType(const std::string& path) {
  struct stat node {};
  if (lstat(path.c_str(), &node) != 0) return "nothing";
  const auto name = [](mode_t mode) -> std::string {
    if (S_ISREG(mode)) return "file";
    if (S_ISDIR(mode)) return "folder";
    if (S_ISFIFO(mode)) return "fifo";
    if (S_ISSOCK(mode)) return "socket";
    return "other";
  };
  if (!S_ISLNK(node.st_mode)) return name(node.st_mode);
  struct stat target {};
  return stat(path.c_str(), &target) != 0 ? "link to nothing" : "link to " + name(target.st_mode);
}

// The call's result when it returns within a few seconds, run on a thread of its own; nothing when it does
// not (the thread is then left blocked, and the test fails instead of hanging). Exceptions reach get().
template <class Call>
std::optional<std::future<std::invoke_result_t<Call>>> Promptly(Call call) {
  auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Call>()>>(std::move(call));
  auto result = task->get_future();
  std::thread([task] { (*task)(); }).detach();
  if (result.wait_for(std::chrono::seconds(5)) != std::future_status::ready) return std::nullopt;
  return result;
}

// Ends the whole test program with a failure when it is still alive after the given time, for code that
// must run on the main thread and could block there for ever.
class Watchdog {
 public:
  Watchdog(const char* what, std::chrono::seconds limit)
      : thread_([this, what, limit] {
          std::unique_lock<std::mutex> lock(mutex_);
          if (!done_.wait_for(lock, limit, [this] { return stopped_; })) {
            std::fprintf(stderr, "%s: still blocked after %lld s\n", what,
                         static_cast<long long>(limit.count()));
            std::_Exit(EXIT_FAILURE);
          }
        }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopped_ = true;
    }
    done_.notify_one();
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  bool stopped_ = false;
  std::thread thread_;
};

}  // namespace platform::testing
