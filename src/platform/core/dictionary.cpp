/*
 * Stores entries in a plain vector and searches it from the front, so lookup time grows with the
 * number of entries. Every keyed operation first folds its key, then passes both forms to Find.
 */
#include "platform/core/dictionary.h"

#include <algorithm>
#include <functional>

#include "platform/core/exceptions.h"
#include "platform/core/text.h"

namespace platform {
namespace {

// Never returns, so callers may use their iterator right after the check.
[[noreturn]] void NotFound(const Variant& key) {
  const std::string name = key.Type() == Variant::Kind::String ? "\"" + key.StringValue() + "\""
                                                               : "of VarType " + Str(key.VarType());
  throw KeyNotFoundException("The key " + name + " is not in the dictionary.");
}

}  // namespace

Dictionary::FoldedKey Dictionary::Fold(const Variant& key) {
  if (key.Type() != Variant::Kind::String) return {};
  std::u32string codes = CaseFolded(key.StringValue());
  const std::size_t hash = std::hash<std::u32string>{}(codes);
  return {std::move(codes), hash};
}

std::vector<Dictionary::Entry>::const_iterator Dictionary::Find(const Variant& key,
                                                                const FoldedKey& folded) const {
  if (key.Type() != Variant::Kind::String) {
    return std::find_if(entries_.begin(), entries_.end(),
                        [&key](const Entry& entry) { return KeyEquals(entry.key, key); });
  }
  // Texts are equal keys exactly when their folded characters are.
  return std::find_if(entries_.begin(), entries_.end(), [&folded](const Entry& entry) {
    // The cheap hash test comes first, and comparing the codes settles hash collisions. The kind
    // test is needed because a non-text entry also has empty codes, which an empty text would
    // otherwise match.
    return entry.folded.hash == folded.hash && entry.key.Type() == Variant::Kind::String &&
           entry.folded.codes == folded.codes;
  });
}

Variant Dictionary::Value(const Variant& key) const {
  const auto it = Find(key, Fold(key));
  if (it == entries_.end()) NotFound(key);
  return it->value;
}

void Dictionary::SetValue(const Variant& key, Variant value) {
  FoldedKey folded = Fold(key);
  const auto it = Find(key, folded);
  if (it == entries_.end()) {
    // The folded form is stored with the key and must match it, as Find never recomputes it for
    // entries.
    entries_.push_back(Entry{key, std::move(value), std::move(folded)});
  } else {
    // Only the value changes: after setting "Name" and then "NAME" there is one entry, still keyed
    // "Name". Find gives a const iterator, hence the step through an index.
    entries_[static_cast<std::size_t>(it - entries_.begin())].value = std::move(value);
  }
}

bool Dictionary::HasKey(const Variant& key) const {
  return Find(key, Fold(key)) != entries_.end();
}

Variant Dictionary::Key(int index) const {
  if (index < 0 || index >= Count()) {
    throw OutOfBoundsException("Dictionary key index " + Str(index) + " is outside 0 to " + Str(Count() - 1) +
                               ".");
  }
  return entries_[static_cast<std::size_t>(index)].key;
}

void Dictionary::Remove(const Variant& key) {
  const auto it = Find(key, Fold(key));
  if (it == entries_.end()) NotFound(key);
  // Later entries move down one position, so indexes used with Key shift during a loop that
  // removes.
  entries_.erase(it);
}

}  // namespace platform
