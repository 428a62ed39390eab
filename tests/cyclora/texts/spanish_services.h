#pragma once

#include <gtest/gtest.h>

#include <QLocale>
#include <memory>
#include <utility>

#include "platform/core/translator_catalog.h"
#include "platform/testing/fakes.h"
#include "shell/startup.h"

namespace cyclora::testing {

// Fakes for a run whose texts come from the Spanish catalog that the build made, as a Spanish user's
// run finds it; the default locale stays English for the rest of the test.
inline platform::testing::FakeServices SpanishServices() {
  platform::testing::FakeServices fakes;
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  auto catalog = std::make_unique<platform::TranslatorCatalog>(CYCLORA_TRANSLATIONS_DIR, Names().catalog);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_TRUE(catalog->Loaded());
  fakes.services.catalog = std::move(catalog);
  fakes.catalog = nullptr;
  return fakes;
}

}  // namespace cyclora::testing
