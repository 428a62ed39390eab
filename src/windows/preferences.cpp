#include "windows/preferences.h"

#include <optional>

#include "mainwindow/layout/main_window.h"
#include "mainwindow/main_controls_switch.h"
#include "platform/core/exceptions.h"
#include "platform/core/program_context.h"
#include "platform/core/text.h"
#include "platform/widgets/lists.h"
#include "platform/widgets/text_field.h"
#include "settings/bprefs.h"
#include "settings/stored_value.h"
#include "shell/menu_bars.h"
#include "shell/pictures.h"
#include "shell/texts/textos.h"

namespace cyclora {
namespace {

// A Boolean stored under the key; a missing key or a value of another kind leaves the box as it is. The
// box's value takes the place of a value of another kind, so that the way out leaves a sound file.
void TakeStored(platform::CheckBox& box, const char* key) {
  if (const std::optional<bool> stored = StoredValue::Boolean(key)) {
    box.SetValue(*stored);
  } else {
    StoredValue::ReplaceOtherKind(key, box.Value());
  }
}

// The lengths first to last, in increasing order.
void Fill(platform::PopupMenu& list, int first, int last) {
  for (int length = first; length <= last; ++length) list.AddRow(platform::Str(length));
}

}  // namespace

preferences& preferences::preferences_() {
  return platform::ProgramGlobal<platform::WindowSlot<preferences>>().Get();
}

preferences* preferences::IfExists() {
  return platform::ProgramGlobal<platform::WindowSlot<preferences>>().IfExists();
}

void preferences::Layout() {
  SetBackdrop(pictures::backg1());
  SetMenuBar(&MenuBar2_());
  // The back colour, painted under the backdrop, is the default white.
  SetProperties(platform::WindowDesign{.placement = 1,
                                       .width = 266,
                                       .height = 304,
                                       .frame = 7,
                                       .hasBackColor = true,
                                       .title = Textos::k200(),
                                       .visible = false,
                                       .closeButton = false,
                                       .minimizeButton = false});
}

// The stored lengths are not taken here: the main window's Open gives the lists their stored
// selections, so a window made later starts from the defaults.
void preferences::Event_Open() {
  TakeStored(Get<platform::CheckBox>("CheckBox1"), "disclaimer");
  TakeStored(Get<platform::CheckBox>("CheckBox2"), "helptip");
  TakeStored(Get<platform::CheckBox>("CheckBox3"), "ckupdt");
  auto& durmens = Get<platform::PopupMenu>("durmens");
  auto& fertpre = Get<platform::PopupMenu>("fertpre");
  auto& fertpost = Get<platform::PopupMenu>("fertpost");
  Fill(durmens, 3, 7);
  Fill(fertpre, 3, 5);
  Fill(fertpost, 1, 3);
  durmens.SetListIndex(2);
  fertpre.SetListIndex(2);
  fertpost.SetListIndex(1);
}

// The settings file is written on the way out, not here; nothing is recalculated either.
void preferences::PushButton1_Action(platform::PushButton&) {
  MainWindow& window = MainWindow::main_();
  BPrefs::SetValue("durmens", Get<platform::PopupMenu>("durmens").ListIndex());
  BPrefs::SetValue("fertpre", Get<platform::PopupMenu>("fertpre").ListIndex());
  BPrefs::SetValue("fertpost", Get<platform::PopupMenu>("fertpost").ListIndex());
  BPrefs::SetValue("disclaimer", Get<platform::CheckBox>("CheckBox1").Value());
  BPrefs::SetValue("helptip", Get<platform::CheckBox>("CheckBox2").Value());
  BPrefs::SetValue("ckupdt", Get<platform::CheckBox>("CheckBox3").Value());
  Module1::botonesmain(true);
  window.SetMenuBar(&MenuBar1_());
  SetVisible(false);
}

// The main window's box copies back; setting a box to the value it holds raises nothing, which ends
// the exchange.
void preferences::CheckBox1_Action(platform::CheckBox& me) {
  if (MainWindow* window = MainWindow::IfExists()) window->Get<platform::CheckBox>("CheckBox1").SetValue(me.Value());
}

// Closed by the program (or at quit), never by Ok: the calendar follows the lists as they stand. While
// quitting the main window may be gone, and must not be made again.
void preferences::Event_Close() {
  MainWindow* window = MainWindow::IfExists();
  if (window == nullptr) return;
  window->SetMenuBar(&MenuBar1_());
  window->ciclo();
  window->coloron();
}

}  // namespace cyclora
