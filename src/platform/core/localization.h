#pragma once

#include <string>

namespace platform {

// The catalog entry of the user's language for the key, or the English default when there is none.
// Looked up anew at every call; never fails (no running program or no catalog gives the default).
std::string GetLocalizedString(const std::string& key, const std::string& englishDefault);

}  // namespace platform
