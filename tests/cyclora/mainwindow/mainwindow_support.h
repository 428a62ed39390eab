#pragma once

#include <array>
#include <stdexcept>
#include <string>

#include "cyclora/shell/shell_support.h"
#include "mainwindow/layout/main_window.h"
#include "platform/core/binary_stream.h"
#include "platform/core/dictionary.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/lists.h"
#include "platform/widgets/static_text.h"
#include "platform/widgets/text_field.h"
#include "platform/widgets/up_down_arrows.h"
#include "settings/bprefs.h"
#include "windows/preferences.h"

namespace cyclora::testing {

inline constexpr std::array<const char*, 13> kMainInputControls{
    "calcular", "PushButton2",   "PushButton3",   "PushButton4", "rbevitar", "rbconcebir", "rbnino",
    "rbnina",   "UpDownArrows2", "UpDownArrows3", "durciclo",    "luteo",    "fechamens1"};

inline MainWindow& Main() {
  return MainWindow::main_();
}

template <class C = platform::Control>
C& In(const std::string& name) {
  return Main().Get<C>(name);
}

template <class C = platform::Control>
C& In(const std::string& name, int index) {
  return Main().Get<C>(name, index);
}

inline std::string TextOf(const std::string& field) {
  return In<platform::TextField>(field).Text();
}

inline preferences& Prefs() {
  return *preferences::IfExists();
}

inline platform::CheckBox& PrefsBox(const char* name) {
  return Prefs().Get<platform::CheckBox>(name);
}

// Whether each of the thirteen main controls is enabled as given.
inline bool MainControlsAre(bool enabled) {
  for (const char* name : kMainInputControls)
    if (In(name).Enabled() != enabled) return false;
  return true;
}

// The date field takes the focus without opening the mini calendar, which a click in it does: from the
// luteal field, with Shift+Tab (the field's text is then all selected).
inline void FocusDateFieldByKeyboard(UiDriver& ui) {
  ui.Click(In<platform::TextField>("luteo"));
  ui.PressKey(Main(), "Shift+Tab");
}

// The mini calendar's cell that shows the day of its month.
inline platform::StaticText& MiniCalendarDay(int day) {
  for (int i = 1; i <= 42; ++i) {
    auto& cell = In<platform::StaticText>("texto", i);
    if (cell.Visible() && cell.Text() == std::to_string(day)) return cell;
  }
  throw std::runtime_error("The mini calendar does not show that day.");
}

// "left,top", or "left,top widthxheight".
inline std::string At(const platform::Control& c) {
  return std::to_string(c.Left()) + "," + std::to_string(c.Top());
}
inline std::string Box(const platform::Control& c) {
  return At(c) + " " + std::to_string(c.Width()) + "x" + std::to_string(c.Height());
}

// The settings file that the run left in its preferences folder.
inline std::string SettingsFileBytes(TestRuntime& run) {
  return run.Folders().Preferences()->Child(BPrefs::kFileName)->OpenAsBinaryFile()->Read(BPrefs::kMaxFileSize);
}

inline platform::DictionaryPtr SavedSettings(TestRuntime& run) {
  return BPrefs::LoadFromBytes(SettingsFileBytes(run));
}

// A settings file carried over from an earlier run, as the next start finds it.
inline void PutSettingsFile(TestRuntime& run, const std::string& bytes) {
  const platform::BinaryStreamPtr stream =
      run.Folders().Preferences()->Child(BPrefs::kFileName)->CreateBinaryFile("");
  stream->Write(bytes);
  stream->Close();
}

// The program started with these settings stored; "disclaimer" False keeps the main controls free.
inline MainWindow& StartWith(TestRuntime& run,
                       std::initializer_list<std::pair<const char*, platform::Variant>> settings) {
  PutSettings(run, settings);
  run.Start(Startup);
  return Main();
}

inline MainWindow& StartFree(TestRuntime& run) {
  return StartWith(run, {{"disclaimer", false}});
}

}  // namespace cyclora::testing
