#pragma once

#include <string>
#include <string_view>

namespace platform {

// The 16-byte binary MD5 digest (RFC 1321) of a byte string.
std::string Md5(std::string_view bytes);

}  // namespace platform
