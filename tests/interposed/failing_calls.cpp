// Put in front of the C library with LD_PRELOAD, this makes one kind of system call fail with EIO, as a
// failing disk would, for the files whose names begin with $FAILING_CALL_NAME: $FAILING_CALL is "fsync",
// "close" or "rename", and with ":<n>" after it only the first n of those calls fail. Every other call goes
// through untouched. No privileges are needed, and only the process it is preloaded into is affected.

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<long> failedSoFar{0};

// Whether this call is the one to fail, and one more failure is allowed.
bool Planned(const char* call) {
  const char* plan = std::getenv("FAILING_CALL");
  if (plan == nullptr) return false;
  const std::size_t length = std::strlen(call);
  if (std::strncmp(plan, call, length) != 0 || (plan[length] != '\0' && plan[length] != ':')) return false;
  return plan[length] == '\0' || failedSoFar.load() < std::strtol(plan + length + 1, nullptr, 10);
}

bool NameMatches(const char* path) {
  const char* prefix = std::getenv("FAILING_CALL_NAME");
  if (prefix == nullptr || path == nullptr) return false;
  const char* slash = std::strrchr(path, '/');
  return std::strncmp(slash != nullptr ? slash + 1 : path, prefix, std::strlen(prefix)) == 0;
}

bool DescriptorMatches(int fd) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char target[4096];
  const ssize_t length = readlink(link, target, sizeof target - 1);
  if (length < 0) return false;
  target[length] = '\0';
  return NameMatches(target);
}

int Failed() {
  failedSoFar.fetch_add(1);
  errno = EIO;
  return -1;
}

template <class Function>
Function* Next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int fd) {
  static auto* const next = Next<int(int)>("fsync");
  if (Planned("fsync") && DescriptorMatches(fd)) return Failed();
  return next(fd);
}

extern "C" int close(int fd) {
  static auto* const next = Next<int(int)>("close");
  // Looked at while the descriptor still names the file; it is closed all the same, as Linux does on EIO.
  const bool fail = Planned("close") && DescriptorMatches(fd);
  const int closed = next(fd);
  return fail ? Failed() : closed;
}

extern "C" int rename(const char* from, const char* to) {
  static auto* const next = Next<int(const char*, const char*)>("rename");
  if (Planned("rename") && NameMatches(from)) return Failed();
  return next(from, to);
}
