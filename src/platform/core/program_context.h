#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/services.h"

namespace platform {

// The context of one run of the program: its services and every object that lives "for the whole
// program" (module globals, caches, window and menu-bar slots). Contexts nest: making one makes it the
// current one, and when it goes the one that was current before is current again, so they go in the
// reverse order of their making.
class ProgramContext {
 public:
  explicit ProgramContext(Services services);
  ~ProgramContext();
  ProgramContext(const ProgramContext&) = delete;
  ProgramContext& operator=(const ProgramContext&) = delete;

  // The running context; NilObjectException when there is none.
  static ProgramContext& Current();
  static bool Exists();

  Services& GetServices() { return services_; }

  // The program-wide object of type T, default-constructed at its first use, kept to the end of the run.
  template <class T>
  T& Global() {
    auto it = index_.find(std::type_index(typeid(T)));
    if (it != index_.end()) return *static_cast<T*>(globals_[it->second]->Get());
    auto holder = std::make_unique<Holder<T>>();
    T& value = holder->value;
    index_.emplace(std::type_index(typeid(T)), globals_.size());
    globals_.push_back(std::move(holder));
    return value;
  }

 private:
  struct HolderBase {
    virtual ~HolderBase() = default;
    virtual void* Get() = 0;
  };
  template <class T>
  struct Holder final : HolderBase {
    T value{};
    void* Get() override { return &value; }
  };

  Services services_;
  std::vector<std::unique_ptr<HolderBase>> globals_;  // in the order of creation
  std::unordered_map<std::type_index, std::size_t> index_;
  ProgramContext* previous_ = nullptr;
};

template <class T>
T& ProgramGlobal() {
  return ProgramContext::Current().Global<T>();
}

}  // namespace platform
