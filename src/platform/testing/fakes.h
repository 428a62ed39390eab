#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/core/services.h"

namespace platform::testing {

// A clock that stands still until the test moves it.
class FakeClock : public Clock {
 public:
  CivilTime Now() override { return now_; }
  void Set(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
    now_ = CivilTime{year, month, day, hour, minute, second};
  }
  void Set(const CivilTime& now) { now_ = now; }

 private:
  CivilTime now_{2009, 9, 5, 12, 0, 0};
};

// A catalog holding exactly the entries a test puts in.
class MapTextCatalog : public TextCatalog {
 public:
  std::optional<std::string> Find(const std::string& key) override {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
  }
  void Set(const std::string& key, const std::string& text) { entries_[key] = text; }
  void Clear() { entries_.clear(); }

 private:
  std::map<std::string, std::string> entries_;
};

}  // namespace platform::testing
