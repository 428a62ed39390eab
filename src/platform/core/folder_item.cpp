#include "platform/core/folder_item.h"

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
  QFileInfo info(Q(path_));
  if (!info.exists() || info.isDir()) return nullptr;
  auto file = std::make_unique<QFile>(Q(path_));
  if (!file->open(write ? QIODevice::ReadWrite : QIODevice::ReadOnly)) return nullptr;
  return std::make_shared<BinaryStream>(std::move(file));
}

BinaryStreamPtr FolderItem::CreateBinaryFile(const std::string& /*fileType*/) const {
  auto file = std::make_unique<QSaveFile>(Q(path_));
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
