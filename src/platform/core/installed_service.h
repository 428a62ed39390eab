#pragma once

#include <memory>

#include "platform/core/program_context.h"

namespace platform {

// The service of one seam in the running program, or null when no program runs or none is installed,
// so that a call made outside a run does nothing instead of failing.
template <class T>
T* InstalledService(std::unique_ptr<T> Services::*seam) {
  if (!ProgramContext::Exists()) return nullptr;
  return (ProgramContext::Current().GetServices().*seam).get();
}

}  // namespace platform
