/*
 * Passes requests for user interaction to the services installed in the running program; with no
 * such service, each request has no effect.
 */
#include "platform/core/dialogs.h"

#include <QUrl>

#include "platform/core/installed_service.h"

namespace platform {
namespace {

bool IsWebAddress(const std::string& url) {
  // Strict parsing rejects malformed text instead of repairing it.
  QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
  if (!parsed.isValid() || parsed.host().isEmpty()) return false;
  return parsed.scheme() == QLatin1String("http") || parsed.scheme() == QLatin1String("https");
}

}  // namespace

void MsgBox(const std::string& text) {
  if (MessagePresenter* presenter = InstalledService(&Services::messages)) presenter->Show(text);
}

void ShowURL(const std::string& url) {
  if (!IsWebAddress(url)) return;
  if (UrlOpener* opener = InstalledService(&Services::urls)) opener->Open(url);
}

bool PrinterSetup::PageSetupDialog() {
  PageSetupPresenter* presenter = InstalledService(&Services::pageSetup);
  if (presenter == nullptr) return false;
  // The presenter works on a copy, so changes made before a cancel never reach setupString_.
  std::string setup = setupString_;
  if (!presenter->Run(setup)) return false;
  setupString_ = std::move(setup);
  return true;
}

}  // namespace platform
