#pragma once

#include <optional>
#include <string>

#include "platform/core/exceptions.h"

namespace platform {

// A new file written beside the one it is to replace, owner-only (0600, whatever the umask). It takes the
// old file's name only at Commit, once every byte has reached the disk; dropped without Commit, it is
// removed and the old file stays as it was.
class ReplacementFile {
 public:
  // Creates the new file in the folder of `target`; IOException saying why when it cannot. `shownPath`
  // names the file in messages.
  ReplacementFile(std::string target, std::string shownPath);
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  int Descriptor() const { return fd_; }
  // Flushes the new file to the disk, closes it and renames it over the target, which must still be a
  // regular file, a link to one or nothing. IOException when any step fails, with the step in its fault;
  // the new file is then removed and the target left as it was.
  void Commit();
  // Removes the new file; later calls do nothing.
  void Discard();

 private:
  [[noreturn]] void Fail(FileFault::Step step, int error);

  std::string target_;
  std::string shownPath_;
  std::string temporary_;
  int fd_ = -1;
};

// Why the node at the path is no regular file to read or replace, in words ("it is a folder"); empty for a
// regular file, a link to one, and a path with nothing there (or none that can be looked at).
std::string NotARegularFile(const std::string& path);
// The same as a fault (Step::kNotARegularFile); none where NotARegularFile is empty.
std::optional<FileFault> NotARegularFileFault(const std::string& path);

}  // namespace platform
