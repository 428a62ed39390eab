#pragma once

#include <optional>
#include <string>

#include "platform/core/variant.h"

// Settings as the program reads them: each key holds one kind of value, the one this program writes under
// it. A key that is missing, or holds a value of another kind (a file from elsewhere, or damaged), counts
// as not stored, so that the control it belongs to keeps its own value.
namespace cyclora::StoredValue {

std::optional<std::string> Text(const char* key);
std::optional<bool> Boolean(const char* key);
std::optional<int> Integer(const char* key);

// Replaces a value of another kind than `sound` under the key with `sound`, so that the file left behind
// holds a value the next start can read. A missing key stays missing.
void ReplaceOtherKind(const char* key, const platform::Variant& sound);

}  // namespace cyclora::StoredValue
