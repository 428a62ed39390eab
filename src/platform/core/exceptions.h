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
// A file that cannot be created or written.
PLATFORM_DECLARE_EXCEPTION(IOException);

#undef PLATFORM_DECLARE_EXCEPTION

}  // namespace platform
