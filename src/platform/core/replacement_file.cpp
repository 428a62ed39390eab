#include "platform/core/replacement_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/core/exceptions.h"

namespace platform {
namespace {

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "a special file";
}

// The folder part of a path with a slash in it, slash included.
std::string FolderOf(const std::string& path) {
  return path.substr(0, path.rfind('/') + 1);
}

}  // namespace

std::string NotARegularFile(const std::string& path) {
  struct stat node {};
  if (lstat(path.c_str(), &node) != 0 || S_ISREG(node.st_mode)) return {};
  if (!S_ISLNK(node.st_mode)) return "it is " + KindOf(node.st_mode);
  struct stat target {};
  if (stat(path.c_str(), &target) != 0) {
    if (errno == ELOOP) return "it is a link that leads round in a loop";
    if (errno == ENOENT) return "it is a link to nothing";
    return std::string("it is a link that cannot be followed (") + std::strerror(errno) + ")";
  }
  return S_ISREG(target.st_mode) ? std::string() : "it is a link to " + KindOf(target.st_mode);
}

ReplacementFile::ReplacementFile(std::string target, std::string shownPath)
    : target_(std::move(target)), shownPath_(std::move(shownPath)) {
  // Hidden and beside the target, so that the rename stays on one file system.
  std::string name = FolderOf(target_) + "." + target_.substr(target_.rfind('/') + 1) + ".XXXXXX";
  fd_ = mkostemp(name.data(), O_CLOEXEC);
  if (fd_ < 0) throw IOException("Cannot create " + shownPath_ + ": " + std::strerror(errno) + ".");
  temporary_ = std::move(name);
  // 0600 whatever the umask: a file its owner cannot read would make the next start a first run.
  if (fchmod(fd_, 0600) != 0) {
    const int error = errno;
    Discard();
    throw IOException("Cannot create " + shownPath_ + ": " + std::strerror(error) + ".");
  }
}

ReplacementFile::~ReplacementFile() {
  Discard();
}

void ReplacementFile::Fail(const std::string& what, int error) {
  Discard();
  throw IOException(what + " " + shownPath_ + " failed: " + std::strerror(error) + ".");
}

void ReplacementFile::Commit() {
  if (temporary_.empty()) throw IOException("The replacement of " + shownPath_ + " was discarded.");
  // Errors of delayed writes (a full disk, a quota) show only here.
  if (fsync(fd_) != 0) Fail("Flushing", errno);
  const int closed = close(fd_);
  fd_ = -1;
  if (closed != 0) Fail("Closing", errno);
  // Something else may have taken the name since the file was created; only a regular file is replaced.
  const std::string why = NotARegularFile(target_);
  if (!why.empty()) {
    Discard();
    throw IOException("Cannot replace " + shownPath_ + ": " + why + ", not a regular file.");
  }
  if (rename(temporary_.c_str(), target_.c_str()) != 0) Fail("Replacing", errno);
  temporary_.clear();
}

void ReplacementFile::Discard() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) unlink(temporary_.c_str());
  temporary_.clear();
}

}  // namespace platform
