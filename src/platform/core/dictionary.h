#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/variant.h"

namespace platform {

// Key/value pairs in insertion order; keys compare with KeyEquals (texts ignoring letter case). A text key is
// case-folded once, when it is stored, so a lookup folds only the key it looks for.
class Dictionary : public Object {
 public:
  // KeyNotFoundException when no value is stored under the key.
  Variant Value(const Variant& key) const;
  // Replaces the value of an existing key in place (the entry keeps its position and its key as first
  // stored) or appends a new entry.
  void SetValue(const Variant& key, Variant value);
  bool HasKey(const Variant& key) const;
  int Count() const { return static_cast<int>(entries_.size()); }
  // The key at position 0 to Count() - 1; OutOfBoundsException outside.
  Variant Key(int index) const;
  // KeyNotFoundException when no value is stored under the key.
  void Remove(const Variant& key);
  void Clear() { entries_.clear(); }

 private:
  // A text key's folded characters and their hash (which rules out most unequal keys at once); empty and 0
  // for any other kind, which KeyEquals compares.
  struct FoldedKey {
    std::u32string codes;
    std::size_t hash = 0;
  };
  struct Entry {
    Variant key;
    Variant value;
    FoldedKey folded;
  };
  static FoldedKey Fold(const Variant& key);
  std::vector<Entry>::const_iterator Find(const Variant& key, const FoldedKey& folded) const;

  std::vector<Entry> entries_;
};

using DictionaryPtr = std::shared_ptr<Dictionary>;

}  // namespace platform
