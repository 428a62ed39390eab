#include "platform/core/dictionary.h"

#include <algorithm>

#include "platform/core/exceptions.h"
#include "platform/core/text.h"

namespace platform {
namespace {

[[noreturn]] void NotFound(const Variant& key) {
  const std::string name = key.Type() == Variant::Kind::String ? "\"" + key.StringValue() + "\""
                                                               : "of VarType " + Str(key.VarType());
  throw KeyNotFoundException("The key " + name + " is not in the dictionary.");
}

}  // namespace

std::vector<Dictionary::Entry>::const_iterator Dictionary::Find(const Variant& key) const {
  return std::find_if(entries_.begin(), entries_.end(),
                      [&key](const Entry& entry) { return KeyEquals(entry.first, key); });
}

Variant Dictionary::Value(const Variant& key) const {
  const auto it = Find(key);
  if (it == entries_.end()) NotFound(key);
  return it->second;
}

void Dictionary::SetValue(const Variant& key, Variant value) {
  const auto it = Find(key);
  if (it == entries_.end()) {
    entries_.emplace_back(key, std::move(value));
  } else {
    entries_[static_cast<std::size_t>(it - entries_.begin())].second = std::move(value);
  }
}

bool Dictionary::HasKey(const Variant& key) const {
  return Find(key) != entries_.end();
}

Variant Dictionary::Key(int index) const {
  if (index < 0 || index >= Count()) {
    throw OutOfBoundsException("Dictionary key index " + Str(index) + " is outside 0 to " + Str(Count() - 1) +
                               ".");
  }
  return entries_[static_cast<std::size_t>(index)].first;
}

void Dictionary::Remove(const Variant& key) {
  const auto it = Find(key);
  if (it == entries_.end()) NotFound(key);
  entries_.erase(it);
}

}  // namespace platform
