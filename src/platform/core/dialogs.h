#pragma once

#include <string>

#include "platform/core/object.h"

namespace platform {

// Shows a message with one OK button and returns when it is dismissed (CR breaks lines).
void MsgBox(const std::string& text);

// Hands a web address to the browser. Only http and https addresses with a host are handed over; anything
// else, an empty text included, opens nothing. No result, no failure.
void ShowURL(const std::string& url);

class PrinterSetup : public Object {
 public:
  // Runs the page-setup dialog with no parent window, starting from the current setup. True when confirmed:
  // SetupString then describes the confirmed setup; False leaves it unchanged.
  bool PageSetupDialog();

  const std::string& SetupString() const { return setupString_; }
  void SetSetupString(std::string setupString) { setupString_ = std::move(setupString); }

 private:
  std::string setupString_;
};

}  // namespace platform
