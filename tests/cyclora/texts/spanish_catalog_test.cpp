/*
 * Checks the built Spanish catalog against the program's text table, both by asking a
 * TranslatorCatalog for keys directly and through the Textos functions. The default locale, which
 * the fixture sets to Spanish for each test, decides whether a catalog loads, so it has to be set
 * before the catalog is constructed. Handing the catalog to a ProgramContext is what makes the
 * Textos functions answer in Spanish; without one they give the English table.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <QStringList>

#include "cyclora/texts/textos_cases.h"
#include "platform/core/program_context.h"
#include "platform/core/translator_catalog.h"
#include "shell/startup.h"
#include "shell/texts/textos.h"

namespace cyclora {
namespace {

// The Spanish catalog as the build made it, read under a Spanish default locale.
class SpanishCatalog : public ::testing::Test {
 protected:
  SpanishCatalog() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }
  // The default locale belongs to the whole process, so later tests in the executable start from
  // US English again.
  ~SpanishCatalog() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

  static std::unique_ptr<platform::TranslatorCatalog> Load() {
    return std::make_unique<platform::TranslatorCatalog>(CYCLORA_TRANSLATIONS_DIR, Names().catalog);
  }
  static platform::Services With(std::unique_ptr<platform::TextCatalog> catalog) {
    platform::Services services;
    services.catalog = std::move(catalog);
    return services;
  }
};

TEST_F(SpanishCatalog, TranslatesEveryWindowTextAndLeavesThePagesEnglish) {
  // Read while no context holds the catalog, so this is the table's own text, to compare with once
  // the catalog is in use.
  std::string englishPage = Textos::kayuda04();
  auto catalog = Load();
  ASSERT_TRUE(catalog->Loaded());
  for (const auto& constant : testing::AllTextConstants()) {
    std::optional<std::string> entry = catalog->Find(std::string("Textos.") + constant.name);
    // Works in both directions: a window text without an entry fails, and so does a page that has
    // one.
    EXPECT_EQ(entry.has_value(), constant.window) << constant.name;
    if (entry) {
      EXPECT_NE(*entry, constant.value()) << constant.name;
    }
  }
  // The move leaves catalog null, so the direct lookups have to come first.
  platform::ProgramContext context(With(std::move(catalog)));
  EXPECT_EQ(Textos::k318(), "Evitar embarazo");
  EXPECT_EQ(Textos::kayuda04(), englishPage);
}

TEST_F(SpanishCatalog, KeepsTheLayoutsThatTheProgramCutsUp) {
  platform::ProgramContext context(With(Load()));
  const char* months[] = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                          "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(Textos::MonthName(m), months[m - 1]) << m;
  EXPECT_EQ(QString::fromStdString(Textos::k501()).split(',').size(), 6);
  // A backward search from position 0 can match only there, so this tests the prefix.
  EXPECT_EQ(Textos::k334().rfind("¡Inicio rápido!\r\r  1 - ", 0), 0u) << "CRs survive the catalog";
  EXPECT_EQ(Textos::kAppAboutBoxDescription(), "La primera calculadora de ovulación\rDiseñada para Mac");
}

TEST_F(SpanishCatalog, NoCatalogForTheLanguageTheFolderOrTheNameFindsNothing) {
  const std::string folder = CYCLORA_TRANSLATIONS_DIR;
  const struct {
    const char* what;
    QLocale locale;
    std::string folder, name;
  } cases[] = {
      {"an English user", QLocale(QLocale::English, QLocale::UnitedStates), folder, Names().catalog},
      {"a folder that is not there", QLocale(QLocale::Spanish, QLocale::Spain), folder + "/missing",
       Names().catalog},
      {"no folder", QLocale(QLocale::Spanish, QLocale::Spain), "", Names().catalog},
      {"another program's catalogs", QLocale(QLocale::Spanish, QLocale::Spain), folder, "other"},
      {"no name", QLocale(QLocale::Spanish, QLocale::Spain), folder, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QLocale::setDefault(c.locale);
    platform::TranslatorCatalog catalog(c.folder, c.name);
    EXPECT_FALSE(catalog.Loaded());
    EXPECT_EQ(catalog.Find("Textos.k318"), std::nullopt);
  }
  // Makes the last lookup independent of the row that ran last; it needs a catalog that loads.
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  EXPECT_EQ(Load()->Find("Textos.k999"), std::nullopt) << "an unknown key";
}

}  // namespace
}  // namespace cyclora
