#pragma once

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>

// Faults made without privileges, each in a forked child so that the test process keeps its own limits
// and capabilities.
namespace platform::testing {

// The child's wait status, awaited for `limit` at most, with `pause` between looks (10 ms asleep when
// there is none). A child that has not ended by then is killed and reaped, and there is none.
inline std::optional<int> AwaitExit(pid_t child, std::chrono::milliseconds limit,
                                    const std::function<void()>& pause = {}) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  for (;;) {
    const pid_t ended = waitpid(child, &status, WNOHANG);
    if (ended == child) return status;
    if (ended < 0) return std::nullopt;  // not a child of ours: nothing to kill
    if (std::chrono::steady_clock::now() >= deadline) break;
    if (pause) {
      pause();
    } else {
      usleep(10000);
    }
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return std::nullopt;
}

// Runs `body` in a forked child. The child's failures are printed by the child and fail this test through
// its exit status. A child that has not ended within `limit` (far beyond what a body takes) is killed.
inline void InChild(const std::function<void()>& body,
                    std::chrono::seconds limit = std::chrono::seconds(30)) {
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = fork();
  ASSERT_GE(child, 0) << std::strerror(errno);
  if (child == 0) {
    body();
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  const std::optional<int> status = AwaitExit(child, limit);
  ASSERT_TRUE(status.has_value()) << "the child had not ended after " << limit.count() << " s: killed";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "the child's failures are printed above";
}

// Takes CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH out of the effective capabilities, so that file and folder
// modes bind root as they bind anyone. In a child only.
inline void DropFileOverride() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct caps[_LINUX_CAPABILITY_U32S_3]{};
  ASSERT_EQ(syscall(SYS_capget, &header, caps), 0) << "capget: " << std::strerror(errno);
  caps[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
  ASSERT_EQ(syscall(SYS_capset, &header, caps), 0) << "capset: " << std::strerror(errno);
}

// Writes to regular files beyond `bytes` fail with EFBIG, as on a full disk, instead of raising SIGXFSZ;
// RLIM_INFINITY lifts the limit again. In a child only.
inline void LimitFileSize(rlim_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  limit.rlim_cur = bytes == RLIM_INFINITY ? limit.rlim_max : bytes;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0) << std::strerror(errno);
}

}  // namespace platform::testing
