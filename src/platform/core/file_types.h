#pragma once

#include <string>
#include <vector>

namespace platform {

// A file type record. Linux has no type and creator codes: the records are kept in memory only, with no
// MIME registration and nothing written to files.
struct FileType {
  std::string name;
  std::string extensions;
  std::string macType;
  std::string macCreator;
};

class FileTypeSet {
 public:
  void Add(FileType type) { types_.push_back(std::move(type)); }
  // The first type of that name, or null.
  const FileType* Find(const std::string& name) const {
    for (const FileType& type : types_) {
      if (type.name == name) return &type;
    }
    return nullptr;
  }
  std::size_t Count() const { return types_.size(); }

 private:
  std::vector<FileType> types_;
};

}  // namespace platform
