#include "platform/core/program_context.h"

#include "platform/core/exceptions.h"

namespace platform {
namespace {
ProgramContext* g_current = nullptr;
}

ProgramContext::ProgramContext(Services services) : services_(std::move(services)), previous_(g_current) {
  g_current = this;
}

ProgramContext::~ProgramContext() {
  // Released in the reverse order of creation: a later global may refer to an earlier one.
  while (!globals_.empty()) globals_.pop_back();
  g_current = previous_;
}

ProgramContext& ProgramContext::Current() {
  if (g_current == nullptr) throw NilObjectException("There is no running program context.");
  return *g_current;
}

bool ProgramContext::Exists() { return g_current != nullptr; }

}  // namespace platform
