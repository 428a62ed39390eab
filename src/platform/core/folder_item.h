#pragma once

#include <memory>
#include <string>

#include "platform/core/object.h"

namespace platform {

struct FileFault;
class BinaryStream;
using BinaryStreamPtr = std::shared_ptr<BinaryStream>;
class FolderItem;
using FolderItemPtr = std::shared_ptr<FolderItem>;

// A file or folder by its absolute path; the item need not exist. Paths are the file system's bytes, as
// the environment and the system give them: UTF-8 as a rule, but never recoded.
class FolderItem : public Object {
 public:
  // A relative path (or none) is taken from the current folder; ".", ".." and repeated slashes are taken out.
  explicit FolderItem(const std::string& path);
  static FolderItemPtr At(const std::string& path) { return std::make_shared<FolderItem>(path); }
  // An absolute path as given, for a path from the environment: ".." in it is left for the system to
  // resolve (through a link, that is not the folder the text names); only trailing slashes are dropped.
  // Nil for a relative path. Its children and parent keep that form.
  static FolderItemPtr AsGiven(const std::string& path);

  // The item of that name in this folder, whether it exists or not. Names may hold blanks; a name that is
  // not one path component ("", ".", "..", anything with a slash) gives nil, so a child never leaves its
  // folder.
  FolderItemPtr Child(const std::string& name) const;
  FolderItemPtr Parent() const;  // nil at the root
  bool Exists() const;
  bool IsDirectory() const;
  // A regular file, or a link to one.
  bool IsRegularFile() const;
  // What looking at the path finds, through a link: a regular file; nothing (no such name, or a component
  // of the path that is a file); something else (a folder, a pipe, a link to nothing or round in a loop);
  // or nothing known, when the looking itself fails (a folder on the way that cannot be searched, an I/O
  // error): a file may well be there.
  enum class Sight { kRegularFile, kNothing, kOther, kUnknown };
  Sight Look() const;
  std::string Name() const;
  std::string NativePath() const;
  // Removes the file, or the folder when it is empty; true when the item is gone afterwards.
  bool Delete() const;
  // Creates this folder and any missing folder above it, owner-only (0700); true when it is a folder after.
  // When it is not, `fault` (if given) says which folder could not be made and why.
  bool CreateAsFolder(FileFault* fault = nullptr) const;

  // A stream on the existing file (read only, or read and write in place), nil when it cannot be opened.
  // Only a regular file, or a link to one, is opened: a folder, pipe, socket or device gives nil at once,
  // without ever blocking.
  BinaryStreamPtr OpenAsBinaryFile(bool write = false) const;
  // A stream that writes a complete replacement of the file, owner-only (0600). The replacement takes the
  // file's place only at BinaryStream::Close, once every byte is written and flushed to the disk; a stream
  // dropped without Close, or one whose write failed, leaves the old file untouched.
  // Through a link to a regular file the target is replaced and the link stays. The file type is accepted
  // and ignored. IOException when the file cannot be created, and when something other than a regular
  // file or a link to one is at the path (which is then left as it is).
  BinaryStreamPtr CreateBinaryFile(const std::string& fileType) const;

  // The saved reference: the absolute path, and back (nil for anything but an absolute path).
  std::string GetSaveInfo() const { return path_; }
  static FolderItemPtr FromSaveInfo(const std::string& saveInfo);

 private:
  struct AsGivenTag {};
  FolderItem(AsGivenTag, std::string path);
  static FolderItemPtr Kept(std::string path) {
    return FolderItemPtr(new FolderItem(AsGivenTag{}, std::move(path)));
  }

  std::string path_;  // absolute, no trailing slash except at the root; clean unless taken as given
};

class SpecialFolder {
 public:
  SpecialFolder() = delete;
  // The user's preferences folder from the Folders service (which creates it when missing), or nil.
  static FolderItemPtr Preferences();
};

// The application's resource folder from the Folders service, or nil.
FolderItemPtr GetApplicationBundleResources();

}  // namespace platform
