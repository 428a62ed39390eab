/*
 * Looks up a text in the running program's catalog and falls back to the English default at each
 * step that yields nothing.
 */
#include "platform/core/localization.h"

#include "platform/core/program_context.h"

namespace platform {

std::string GetLocalizedString(const std::string& key, const std::string& englishDefault) {
  if (!ProgramContext::Exists()) return englishDefault;
  TextCatalog* catalog = ProgramContext::Current().GetServices().catalog.get();
  if (catalog == nullptr) return englishDefault;
  std::optional<std::string> found = catalog->Find(key);
  // An empty entry counts as untranslated.
  return found && !found->empty() ? *found : englishDefault;
}

}  // namespace platform
