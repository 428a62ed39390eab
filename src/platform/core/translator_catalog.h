#pragma once

#include <QTranslator>
#include <optional>
#include <string>

#include "platform/core/services.h"

namespace platform {

// The localisation tables as Qt translation catalogs: "<baseName>_<language>.qm" in a folder, chosen by
// the UI languages of the default locale when the catalog is made. Entries live in the context
// "Localizable" with the key as source text. With no catalog for the user's languages every lookup finds
// nothing.
class TranslatorCatalog : public TextCatalog {
 public:
  TranslatorCatalog(const std::string& folder, const std::string& baseName);

  // True when a catalog for one of the user's languages was found and read.
  bool Loaded() const { return loaded_; }

  std::optional<std::string> Find(const std::string& key) override;

 private:
  QTranslator translator_;
  bool loaded_ = false;
};

}  // namespace platform
