#pragma once

#include <exception>
#include <string>

namespace platform {

// Base of the framework's runtime errors. A handler that adds context replaces the message by
// message + CR + context and rethrows the same object with `throw;`, so the class survives.
class RuntimeException : public std::exception {
 public:
  RuntimeException() = default;
  explicit RuntimeException(std::string message) : message_(std::move(message)) {}

  const std::string& Message() const { return message_; }
  void SetMessage(std::string message) { message_ = std::move(message); }
  virtual const char* ClassName() const { return "RuntimeException"; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

#define PLATFORM_DECLARE_EXCEPTION(Name)                                 \
  class Name : public RuntimeException {                                 \
   public:                                                               \
    using RuntimeException::RuntimeException;                            \
    const char* ClassName() const override { return #Name; }             \
  }

// Use of a control that no lookup found, a nil picture drawn, an application or context that does not exist.
PLATFORM_DECLARE_EXCEPTION(NilObjectException);
// Dictionary::Value of a key that is not stored.
PLATFORM_DECLARE_EXCEPTION(KeyNotFoundException);
// An index outside a table or a block.
PLATFORM_DECLARE_EXCEPTION(OutOfBoundsException);
// A conversion that cannot be made; a control looked up as another class.
PLATFORM_DECLARE_EXCEPTION(TypeMismatchException);

#undef PLATFORM_DECLARE_EXCEPTION

// What stopped a file from being created or written, in parts that a program can put into words of its own
// (an exception's message is the framework's, in English).
struct FileFault {
  enum class Step {
    kUnknown,          // nothing more is known
    kMakeFolder,       // the folder `path` cannot be made
    kFolderNameTaken,  // the folder `path` cannot be made: something that is not a folder has its name
    kNotARegularFile,  // what is at the file's path is no regular file: see `node`
    kFollowLink,       // the link at the file's path cannot be followed
    kCreate,           // the new file cannot be made beside the old one
    kWrite,            // a write into the new file failed
    kFlush,            // the new file cannot be flushed to the disk
    kClose,            // closing the new file failed
    kReplace,          // the new file cannot be renamed over the old one
  };
  enum class Node {
    kNone,
    kFolder,
    kNamedPipe,
    kSocket,
    kDevice,
    kSpecialFile,
    kLinkLoop,
    kLinkToNothing,
    kLinkNotFollowed
  };
  Step step = Step::kUnknown;
  Node node = Node::kNone;
  bool throughLink = false;  // `node` is what a link at the path leads to
  std::string path;          // the folder, for the folder steps
  std::string systemText;    // the system's own error text as it gives it; empty when there is none
};

// A file that cannot be created or written.
class IOException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
  IOException(std::string message, FileFault fault)
      : RuntimeException(std::move(message)), fault_(std::move(fault)) {}
  const char* ClassName() const override { return "IOException"; }

  const FileFault& Fault() const { return fault_; }

 private:
  FileFault fault_;
};

}  // namespace platform
