#pragma once

#include <optional>
#include <string>

// The main window's settings as stored, each of the one kind this program writes under its key. A key
// that is missing, or holds a value of another kind (a file from elsewhere), gives nothing, so that the
// control it belongs to keeps its design value.
namespace cyclora::StoredSettings {

std::optional<std::string> Text(const char* key);
std::optional<bool> Boolean(const char* key);
std::optional<int> Integer(const char* key);

}  // namespace cyclora::StoredSettings
