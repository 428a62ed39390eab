// The disclaimer and quick-start panels.

#include <array>
#include <optional>
#include <string>

#include "mainwindow/layout/main_window.h"
#include "mainwindow/main_controls_switch.h"
#include "settings/stored_value.h"
#include "windows/preferences.h"

namespace cyclora {
namespace {

constexpr std::array<const char*, 4> kDisclaimerPanel{"RoundRectangle4", "CheckBox1", "StaticText33",
                                                      "PushButton5"};
constexpr std::array<const char*, 9> kQuickStartPanel{"RoundRectangle5", "StaticText37", "StaticText34",
                                                      "StaticText35",    "StaticText36", "Oval2",
                                                      "Oval3",           "Oval4",        "PushButton6"};

template <std::size_t N>
void ShowControls(const MainWindow& window, const std::array<const char*, N>& names, bool visible) {
  for (const char* name : names) window.Get<platform::Control>(name).SetVisible(visible);
}

}  // namespace

void MainWindow::PushButton6_Action(platform::PushButton&) {
  ShowControls(*this, kQuickStartPanel, false);
  Module1::botonesmain(true);
}

// Nothing is stored here: the box reaches the settings when this window closes or the preferences
// window's Ok is pressed. The other box copies back, which changes nothing and so raises nothing.
void MainWindow::CheckBox1_Action(platform::CheckBox& me) {
  preferences::preferences_().Get<platform::CheckBox>("CheckBox1").SetValue(me.Value());
}

// Agree. The quick start follows while help tips are on; the main controls come back with the last panel.
void MainWindow::PushButton5_Action(platform::PushButton&) {
  const bool quickStart = preferences::preferences_().Get<platform::CheckBox>("CheckBox2").Value();
  ShowControls(*this, kDisclaimerPanel, false);
  if (quickStart) {
    ShowControls(*this, kQuickStartPanel, true);
  } else {
    Module1::botonesmain(true);
  }
  // The stored cycle length comes back, whatever the field shows now.
  if (const std::optional<std::string> stored = StoredValue::Text("durciclo"))
    Get<platform::TextField>("durciclo").SetText(*stored);
}

}  // namespace cyclora
