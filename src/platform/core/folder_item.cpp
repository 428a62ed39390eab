#include "platform/core/folder_item.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/core/binary_stream.h"
#include "platform/core/exceptions.h"
#include "platform/core/installed_service.h"
#include "platform/core/replacement_file.h"

namespace platform {
namespace {

bool IsOneComponent(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

std::string CurrentFolder() {
  char* current = getcwd(nullptr, 0);
  if (current == nullptr) return "/";
  std::string path = current;
  std::free(current);
  return path;
}

// The absolute form of the path with ".", ".." and repeated slashes taken out, byte for byte.
std::string CleanAbsolutePath(const std::string& path) {
  const std::string whole = !path.empty() && path[0] == '/' ? path : CurrentFolder() + "/" + path;
  std::vector<std::string> parts;
  for (std::size_t start = 0; start <= whole.size();) {
    std::size_t end = whole.find('/', start);
    if (end == std::string::npos) end = whole.size();
    const std::string part = whole.substr(start, end - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string clean;
  for (const std::string& part : parts) clean += "/" + part;
  return clean.empty() ? "/" : clean;
}

bool StatIs(const std::string& path, bool (*kind)(mode_t)) {
  struct stat node {};
  return stat(path.c_str(), &node) == 0 && kind(node.st_mode);
}

}  // namespace

FolderItem::FolderItem(const std::string& path) : path_(CleanAbsolutePath(path)) {}

FolderItem::FolderItem(AsGivenTag, std::string path) : path_(std::move(path)) {}

FolderItemPtr FolderItem::AsGiven(const std::string& path) {
  if (path.empty() || path[0] != '/') return nullptr;
  std::string kept = path;
  while (kept.size() > 1 && kept.back() == '/') kept.pop_back();
  return Kept(std::move(kept));
}

// Child and parent keep the form of this path: of a clean one they are clean, and of one taken as given
// they lead where the system would take them.
FolderItemPtr FolderItem::Child(const std::string& name) const {
  if (!IsOneComponent(name)) return nullptr;
  return Kept(path_ == "/" ? "/" + name : path_ + "/" + name);
}

FolderItemPtr FolderItem::Parent() const {
  if (path_ == "/") return nullptr;
  const std::size_t slash = path_.rfind('/');
  return Kept(slash == 0 ? "/" : path_.substr(0, slash));
}

bool FolderItem::Exists() const {
  struct stat node {};
  return stat(path_.c_str(), &node) == 0;
}

bool FolderItem::IsDirectory() const {
  return StatIs(path_, [](mode_t mode) { return S_ISDIR(mode); });
}

bool FolderItem::IsRegularFile() const {
  return StatIs(path_, [](mode_t mode) { return S_ISREG(mode); });
}

FolderItem::Sight FolderItem::Look() const {
  // Plainly absent: no such name, or a component of the path that is a file.
  const auto absent = [](int error) { return error == ENOENT || error == ENOTDIR; };
  struct stat node {};
  if (lstat(path_.c_str(), &node) != 0) return absent(errno) ? Sight::kNothing : Sight::kUnknown;
  if (!S_ISLNK(node.st_mode)) return S_ISREG(node.st_mode) ? Sight::kRegularFile : Sight::kOther;
  struct stat target {};
  if (stat(path_.c_str(), &target) != 0) {
    // A link to nothing, or round in a loop, is there to be seen.
    return absent(errno) || errno == ELOOP ? Sight::kOther : Sight::kUnknown;
  }
  return S_ISREG(target.st_mode) ? Sight::kRegularFile : Sight::kOther;
}

std::string FolderItem::Name() const {
  return path_.substr(path_.rfind('/') + 1);
}

std::string FolderItem::NativePath() const {
  return path_;
}

bool FolderItem::Delete() const {
  if (IsDirectory())
    rmdir(path_.c_str());
  else
    unlink(path_.c_str());
  return !Exists();
}

bool FolderItem::CreateAsFolder(FileFault* fault) const {
  if (IsDirectory()) return true;
  FolderItemPtr parent = Parent();
  if (parent != nullptr && !parent->CreateAsFolder(fault)) return false;
  if (mkdir(path_.c_str(), 0700) == 0) return true;
  const int error = errno;
  if (IsDirectory()) return true;  // made by someone else meanwhile
  if (fault != nullptr) {
    *fault = error == EEXIST ? FileFault{.step = FileFault::Step::kFolderNameTaken, .path = path_}
                             : FileFault{.step = FileFault::Step::kMakeFolder,
                                         .path = path_,
                                         .systemText = std::strerror(error)};
  }
  return false;
}

BinaryStreamPtr FolderItem::OpenAsBinaryFile(bool write) const {
  // Nothing but a regular file is opened: opening a device can act on it, and reading a pipe can block.
  if (!IsRegularFile()) return nullptr;
  // Non-blocking and checked again once open, in case a pipe took the file's place in between.
  const int fd = ::open(path_.c_str(), (write ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat node {};
  const int flags = fcntl(fd, F_GETFL);
  if (fstat(fd, &node) != 0 || !S_ISREG(node.st_mode) || flags < 0 ||
      fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return nullptr;
  }
  auto file = std::make_unique<QFile>();
  if (!file->open(fd, write ? QIODevice::ReadWrite : QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return nullptr;
  }
  return std::make_shared<BinaryStream>(std::move(file), path_);
}

BinaryStreamPtr FolderItem::CreateBinaryFile(const std::string& /*fileType*/) const {
  // Only a regular file is ever replaced; through a link, its target is, and the link stays.
  if (const std::optional<FileFault> fault = NotARegularFileFault(path_)) {
    throw IOException("Cannot replace " + path_ + ": " + NotARegularFile(path_) + ", not a regular file.",
                      *fault);
  }
  std::string target = path_;
  struct stat node {};
  if (lstat(path_.c_str(), &node) == 0 && S_ISLNK(node.st_mode)) {
    char* resolved = realpath(path_.c_str(), nullptr);
    if (resolved == nullptr) {
      const std::string why = std::strerror(errno);
      throw IOException("Cannot follow the link " + path_ + ": " + why + ".",
                        {.step = FileFault::Step::kFollowLink, .systemText = why});
    }
    target = resolved;
    std::free(resolved);
  }
  auto replacement = std::make_unique<ReplacementFile>(target, path_);
  // Unbuffered: every write reaches the file at once, and its failure is seen where it happens.
  auto file = std::make_unique<QFile>();
  if (!file->open(replacement->Descriptor(), QIODevice::WriteOnly | QIODevice::Unbuffered,
                  QFileDevice::DontCloseHandle)) {
    const std::string why = file->errorString().toStdString();
    throw IOException("Cannot create " + path_ + ": " + why + ".",
                      {.step = FileFault::Step::kCreate, .systemText = why});
  }
  return std::make_shared<BinaryStream>(std::move(file), path_, std::move(replacement));
}

FolderItemPtr FolderItem::FromSaveInfo(const std::string& saveInfo) {
  if (saveInfo.empty() || saveInfo[0] != '/') return nullptr;
  return At(saveInfo);
}

FolderItemPtr SpecialFolder::Preferences() {
  Folders* folders = InstalledService(&Services::folders);
  return folders != nullptr ? folders->Preferences() : nullptr;
}

FolderItemPtr GetApplicationBundleResources() {
  Folders* folders = InstalledService(&Services::folders);
  return folders != nullptr ? folders->Resources() : nullptr;
}

}  // namespace platform
