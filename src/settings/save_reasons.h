#pragma once

#include <cstdint>
#include <string>

#include "platform/core/exceptions.h"

// Why the settings file could not be written, in the user's language, to follow the file's path in the
// failed-save message. Only the system's own error texts stay as the system gives them.
namespace cyclora::SaveReasons {

// What a failed file operation says of itself.
std::string Of(const platform::FileFault& fault);
// A table whose file would take `bytes`, beyond the `most` a settings file may hold.
std::string TooLarge(std::int64_t bytes, std::int64_t most);

// The pattern with %1 and %2 replaced in one pass, so that a path holding "%2" is shown as it is.
std::string Fill(const std::string& pattern, const std::string& first, const std::string& second = {});

}  // namespace cyclora::SaveReasons
