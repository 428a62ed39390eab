/*
 * Puts new content in place of an old file by way of a temporary file and a rename, so the
 * target's name leads to the old content until the new one is complete. The constructor makes the
 * temporary file, the caller writes through its descriptor, and Commit flushes, closes, checks the
 * target and renames, in that order. Failed system calls go through Fail, which cleans up before
 * it throws. An empty temporary_ marks an object with nothing left to commit or remove.
 */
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

using Node = FileFault::Node;
using Step = FileFault::Step;

// Expects the mode of a node already known to be neither a regular file nor a link; either of
// those would come out as kSpecialFile.
Node KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return Node::kFolder;
  if (S_ISFIFO(mode)) return Node::kNamedPipe;
  if (S_ISSOCK(mode)) return Node::kSocket;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return Node::kDevice;
  return Node::kSpecialFile;
}

std::string KindInWords(Node node) {
  switch (node) {
    case Node::kFolder:
      return "a folder";
    case Node::kNamedPipe:
      return "a named pipe";
    case Node::kSocket:
      return "a socket";
    case Node::kDevice:
      return "a device";
    default:
      return "a special file";
  }
}

// The folder part of a path with a slash in it, slash included.
std::string FolderOf(const std::string& path) {
  return path.substr(0, path.rfind('/') + 1);
}

FileFault SystemFault(Step step, const std::string& systemText) {
  return {.step = step, .systemText = systemText};
}

}  // namespace

std::optional<FileFault> NotARegularFileFault(const std::string& path) {
  FileFault fault{.step = Step::kNotARegularFile};
  struct stat node {};
  // A failed lstat counts as no fault whatever its error, so a target that does not exist yet can
  // be created.
  if (lstat(path.c_str(), &node) != 0 || S_ISREG(node.st_mode)) return std::nullopt;
  if (!S_ISLNK(node.st_mode)) {
    fault.node = KindOf(node.st_mode);
    return fault;
  }
  struct stat target {};
  if (stat(path.c_str(), &target) != 0) {
    const int error = errno;
    // A link whose target is missing gives ENOENT and so kLinkToNothing; EACCES gives
    // kLinkNotFollowed, the one case whose message needs the system's text.
    fault.node = error == ELOOP    ? Node::kLinkLoop
                 : error == ENOENT ? Node::kLinkToNothing
                                   : Node::kLinkNotFollowed;
    if (fault.node == Node::kLinkNotFollowed) fault.systemText = std::strerror(error);
    return fault;
  }
  if (S_ISREG(target.st_mode)) return std::nullopt;
  fault.node = KindOf(target.st_mode);
  fault.throughLink = true;
  return fault;
}

std::string NotARegularFile(const std::string& path) {
  const std::optional<FileFault> fault = NotARegularFileFault(path);
  if (!fault) return {};
  switch (fault->node) {
    case Node::kLinkLoop:
      return "it is a link that leads round in a loop";
    case Node::kLinkToNothing:
      return "it is a link to nothing";
    case Node::kLinkNotFollowed:
      return "it is a link that cannot be followed (" + fault->systemText + ")";
    default:
      return (fault->throughLink ? "it is a link to " : "it is ") + KindInWords(fault->node);
  }
}

ReplacementFile::ReplacementFile(std::string target, std::string shownPath)
    : target_(std::move(target)), shownPath_(std::move(shownPath)) {
  // Hidden and beside the target, so that the rename stays on one file system.
  std::string name = FolderOf(target_) + "." + target_.substr(target_.rfind('/') + 1) + ".XXXXXX";
  // For "/a/b.txt" the template is "/a/.b.txt.XXXXXX"; mkostemp overwrites the six X in place,
  // hence the writable buffer.
  fd_ = mkostemp(name.data(), O_CLOEXEC);
  if (fd_ < 0) Fail(Step::kCreate, errno);
  // Set only once the file exists, so a failed mkostemp leaves Discard nothing to unlink.
  temporary_ = std::move(name);
  // 0600 whatever the umask: a file its owner cannot read would make the next start a first run.
  if (fchmod(fd_, 0600) != 0) Fail(Step::kCreate, errno);
}

ReplacementFile::~ReplacementFile() {
  Discard();
}

// Takes the error by value because the close and unlink in Discard may change errno. A throwing
// constructor runs no destructor, so the cleanup has to happen here.
void ReplacementFile::Fail(FileFault::Step step, int error) {
  Discard();
  const std::string why = std::strerror(error);
  switch (step) {
    case Step::kCreate:
      throw IOException("Cannot create " + shownPath_ + ": " + why + ".", SystemFault(step, why));
    case Step::kFlush:
      throw IOException("Flushing " + shownPath_ + " failed: " + why + ".", SystemFault(step, why));
    case Step::kClose:
      throw IOException("Closing " + shownPath_ + " failed: " + why + ".", SystemFault(step, why));
    default:
      throw IOException("Replacing " + shownPath_ + " failed: " + why + ".", SystemFault(step, why));
  }
}

void ReplacementFile::Commit() {
  if (temporary_.empty()) throw IOException("The replacement of " + shownPath_ + " was discarded.");
  // Errors of delayed writes (a full disk, a quota) show only here.
  if (fsync(fd_) != 0) Fail(Step::kFlush, errno);
  const int closed = close(fd_);
  // Reset before the result is checked: otherwise Discard would close the same number again, which
  // may by then belong to another file.
  fd_ = -1;
  if (closed != 0) Fail(Step::kClose, errno);
  // Something else may have taken the name since the file was created; only a regular file is replaced.
  if (const std::optional<FileFault> fault = NotARegularFileFault(target_)) {
    const std::string why = NotARegularFile(target_);
    Discard();
    throw IOException("Cannot replace " + shownPath_ + ": " + why + ", not a regular file.", *fault);
  }
  if (rename(temporary_.c_str(), target_.c_str()) != 0) Fail(Step::kReplace, errno);
  // The temporary name is gone after the rename; clearing it leaves the destructor nothing to do
  // and makes a second Commit throw.
  temporary_.clear();
}

void ReplacementFile::Discard() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) unlink(temporary_.c_str());
  temporary_.clear();
}

}  // namespace platform
