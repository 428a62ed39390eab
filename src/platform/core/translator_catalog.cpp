#include "platform/core/translator_catalog.h"

#include <QLocale>
#include <QString>

namespace platform {

TranslatorCatalog::TranslatorCatalog(const std::string& folder, const std::string& baseName) {
  // An empty folder would make Qt look in the working directory; an empty name would take "_es.qm".
  if (folder.empty() || baseName.empty()) return;
  loaded_ = translator_.load(QLocale(), QString::fromStdString(baseName), QStringLiteral("_"),
                             QString::fromStdString(folder));
}

std::optional<std::string> TranslatorCatalog::Find(const std::string& key) {
  if (!loaded_) return std::nullopt;
  QString text = translator_.translate("Localizable", key.c_str());
  if (text.isEmpty()) return std::nullopt;
  return text.toStdString();
}

}  // namespace platform
