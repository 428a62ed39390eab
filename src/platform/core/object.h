#pragma once

#include <memory>

namespace platform {

// Base of every reference value (dictionaries, memory blocks, folder items, pictures). A null pointer is
// nil; a class test is std::dynamic_pointer_cast.
class Object {
 public:
  virtual ~Object() = default;
};

using ObjectPtr = std::shared_ptr<Object>;

}  // namespace platform
