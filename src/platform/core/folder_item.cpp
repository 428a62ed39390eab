#include "platform/core/folder_item.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/core/binary_stream.h"
#include "platform/core/exceptions.h"
#include "platform/core/installed_service.h"

namespace platform {
namespace {

constexpr QFile::Permissions kOwnerOnlyFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions kOwnerOnlyFolder = kOwnerOnlyFile | QFile::ExeOwner;

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

bool IsOneComponent(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "a special file";
}

// Why the item at the path is no regular file to replace, in words; empty for a regular file, a link to one,
// and a path with nothing there (or none that can be looked at: creating the file then fails on its own).
std::string NotARegularFile(const std::string& path) {
  struct stat node {};
  if (lstat(path.c_str(), &node) != 0 || S_ISREG(node.st_mode)) return {};
  if (!S_ISLNK(node.st_mode)) return "it is " + KindOf(node.st_mode);
  struct stat target {};
  if (stat(path.c_str(), &target) != 0) return "it is a link to nothing";
  return S_ISREG(target.st_mode) ? std::string() : "it is a link to " + KindOf(target.st_mode);
}

}  // namespace

FolderItem::FolderItem(const std::string& path)
    : path_(QDir::cleanPath(QFileInfo(Q(path.empty() ? "." : path)).absoluteFilePath()).toStdString()) {}

FolderItemPtr FolderItem::Child(const std::string& name) const {
  if (!IsOneComponent(name)) return nullptr;
  return At(path_ == "/" ? "/" + name : path_ + "/" + name);
}

FolderItemPtr FolderItem::Parent() const {
  if (path_ == "/") return nullptr;
  return At(QFileInfo(Q(path_)).absolutePath().toStdString());
}

bool FolderItem::Exists() const {
  return QFileInfo::exists(Q(path_));
}

bool FolderItem::IsDirectory() const {
  return QFileInfo(Q(path_)).isDir();
}

std::string FolderItem::Name() const {
  return QFileInfo(Q(path_)).fileName().toStdString();
}

std::string FolderItem::NativePath() const {
  return QDir::toNativeSeparators(Q(path_)).toStdString();
}

bool FolderItem::Delete() const {
  const QString path = Q(path_);
  if (IsDirectory())
    QDir().rmdir(path);
  else
    QFile::remove(path);
  return !Exists();
}

bool FolderItem::CreateAsFolder() const {
  if (IsDirectory()) return true;
  FolderItemPtr parent = Parent();
  if (parent != nullptr && !parent->CreateAsFolder()) return false;
  return QDir().mkdir(Q(path_), kOwnerOnlyFolder) || IsDirectory();
}

BinaryStreamPtr FolderItem::OpenAsBinaryFile(bool write) const {
  // Nothing but a regular file is opened: opening a device can act on it, and reading a pipe can block.
  struct stat node {};
  if (stat(path_.c_str(), &node) != 0 || !S_ISREG(node.st_mode)) return nullptr;
  // Non-blocking and checked again once open, in case a pipe took the file's place in between.
  const int fd = ::open(path_.c_str(), (write ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  const int flags = fcntl(fd, F_GETFL);
  if (fstat(fd, &node) != 0 || !S_ISREG(node.st_mode) || flags < 0 ||
      fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return nullptr;
  }
  auto file = std::make_unique<QFile>(Q(path_));
  if (!file->open(fd, write ? QIODevice::ReadWrite : QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return nullptr;
  }
  return std::make_shared<BinaryStream>(std::move(file));
}

BinaryStreamPtr FolderItem::CreateBinaryFile(const std::string& /*fileType*/) const {
  // Only a regular file is ever replaced; through a link, its target is, and the link stays.
  const std::string why = NotARegularFile(path_);
  if (!why.empty()) throw IOException("Cannot replace " + path_ + ": " + why + ", not a regular file.");
  const QFileInfo info(Q(path_));
  auto file = std::make_unique<QSaveFile>(info.isSymLink() ? info.canonicalFilePath() : Q(path_));
  // Health data: the replacement is owner-only whatever the old file allowed.
  if (!file->open(QIODevice::WriteOnly) || !file->setPermissions(kOwnerOnlyFile)) {
    throw IOException("Cannot create " + path_ + ": " + file->errorString().toStdString());
  }
  return std::make_shared<BinaryStream>(std::move(file));
}

FolderItemPtr FolderItem::FromSaveInfo(const std::string& saveInfo) {
  if (!QDir::isAbsolutePath(Q(saveInfo))) return nullptr;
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
