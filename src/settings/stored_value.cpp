/*
 * Reads settings by key and expected kind, and repairs entries of the wrong kind. The typed
 * readers share one lookup that checks presence and kind, so each converts only a value already
 * known to be of its own kind.
 */
#include "settings/stored_value.h"

#include "settings/bprefs.h"

namespace cyclora::StoredValue {
namespace {

using Kind = platform::Variant::Kind;

std::optional<platform::Variant> Stored(const char* key, Kind kind) {
  // Asked first because BPrefs::Value raises KeyNotFoundException for a missing key.
  if (!BPrefs::HasKey(key)) return std::nullopt;
  platform::Variant value = BPrefs::Value(key);
  if (value.Type() != kind) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::string> Text(const char* key) {
  const std::optional<platform::Variant> value = Stored(key, Kind::String);
  if (!value) return std::nullopt;
  return value->StringValue();
}

std::optional<bool> Boolean(const char* key) {
  const std::optional<platform::Variant> value = Stored(key, Kind::Boolean);
  if (!value) return std::nullopt;
  return value->BooleanValue();
}

std::optional<int> Integer(const char* key) {
  const std::optional<platform::Variant> value = Stored(key, Kind::Integer);
  if (!value) return std::nullopt;
  return value->IntegerValue();
}

void ReplaceOtherKind(const char* key, const platform::Variant& sound) {
  // The presence test must come first here too, and it is what keeps a missing key missing.
  if (BPrefs::HasKey(key) && BPrefs::Value(key).Type() != sound.Type()) BPrefs::SetValue(key, sound);
}

}  // namespace cyclora::StoredValue
