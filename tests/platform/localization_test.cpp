/*
 * Checks that a text lookup falls back to the given English default when no program context
 * exists, when the key is absent and when its entry is empty.
 */
#include <gtest/gtest.h>

#include "platform/core/localization.h"
#include "platform/core/program_context.h"
#include "platform/testing/fakes.h"

namespace platform {
namespace {

TEST(Localization, EntryOrEnglishDefaultKeyByKey) {
  EXPECT_EQ(GetLocalizedString("Textos.k322", "Calculate"), "Calculate") << "no running program";
  Services services;
  auto catalog = std::make_unique<testing::MapTextCatalog>();
  // Taken before the move: the context takes over the catalog, and this reference still reaches
  // the same heap object to change entries later.
  testing::MapTextCatalog& entries = *catalog;
  services.catalog = std::move(catalog);
  ProgramContext context(std::move(services));
  entries.Set("Textos.k322", "Calcular");
  entries.Set("Textos.k323", "");
  EXPECT_EQ(GetLocalizedString("Textos.k322", "Calculate"), "Calcular");
  EXPECT_EQ(GetLocalizedString("Textos.k323", "Help"), "Help") << "an empty entry is no entry";
  EXPECT_EQ(GetLocalizedString("Textos.k324", "Preferences"), "Preferences");
  entries.Set("Textos.k324", "Preferencias");
  EXPECT_EQ(GetLocalizedString("Textos.k324", "Preferences"), "Preferencias") << "looked up at every call";
}

}  // namespace
}  // namespace platform
