#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "settings_check.h"

// Any bytes as a settings file: the loader must never fail, crash or take unbounded time.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string failure =
      cyclora::fuzz::CheckSettingsFile(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!failure.empty()) {
    std::fprintf(stderr, "settings file check failed: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
