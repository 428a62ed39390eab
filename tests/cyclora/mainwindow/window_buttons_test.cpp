// Help, Preferences and About switch the main controls off while their window is up; Help and
// Preferences also give the main window the second menu bar until their window is left.

#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "mainwindow_support.h"
#include "platform/core/exceptions.h"
#include "shell/menu_bars.h"
#include "windows/aqua_about_box.h"
#include "windows/ayuda.h"

namespace cyclora::testing {
namespace {

struct WindowButton {
  const char* button;
  std::function<platform::Window*()> window;
  platform::MenuBar* (*barWhileUp)();
  std::function<void(UiDriver&)> leave;
  bool blocksTheMainWindow = false;  // shown within it, modal to it
};

platform::MenuBar* First() {
  return &MenuBar1_();
}
platform::MenuBar* Second() {
  return &MenuBar2_();
}

TEST(WindowButtons, SwitchTheMainControlsOffUntilTheirWindowIsLeft) {
  const std::vector<WindowButton> buttons = {
      {"PushButton2", [] { return ayuda::IfExists(); }, Second,
       [](UiDriver& ui) { ui.Click(ayuda::IfExists()->Get<platform::PushButton>("PushButton1")); }},
      {"PushButton3", [] { return preferences::IfExists(); }, Second,
       [](UiDriver& ui) { ui.Click(Prefs().Get<platform::PushButton>("PushButton1")); }, true},
      {"PushButton4", [] { return AquaAboutBox::IfExists(); }, First,
       [](UiDriver& ui) { ui.CloseBox(*AquaAboutBox::IfExists()); }},
  };
  for (const WindowButton& b : buttons) {
    TestRuntime run;
    StartFree(run);
    UiDriver ui;
    ui.Click(In<platform::PushButton>(b.button));
    ASSERT_NE(b.window(), nullptr) << b.button;
    EXPECT_TRUE(b.window()->Visible()) << b.button;
    EXPECT_TRUE(MainControlsAre(false)) << b.button;
    EXPECT_EQ(Main().MenuBar(), b.barWhileUp()) << b.button;
    // What is not a main control stays enabled: the month arrows and the day picker. Beside the help
    // window and the about box they go on working; the preferences window keeps every click away from
    // the main window until it is left.
    for (const char* free : {"mesanterior", "mesproximo", "StaticText51", "Canvas3"})
      EXPECT_TRUE(In(free).Enabled()) << b.button << " " << free;
    if (b.blocksTheMainWindow) {
      EXPECT_THROW(ui.Click(In<platform::Canvas>("Canvas3")), platform::RuntimeException) << b.button;
      EXPECT_FALSE(Main().micalvis) << b.button;
    } else {
      ui.Click(In<platform::Canvas>("Canvas3"));
      EXPECT_TRUE(Main().micalvis) << b.button;
      ui.Click(In<platform::PushButton>(b.button));
      EXPECT_TRUE(MainControlsAre(false)) << b.button << ": a disabled button cannot be pressed again";
    }

    b.leave(ui);
    EXPECT_TRUE(MainControlsAre(true)) << b.button;
    EXPECT_EQ(Main().MenuBar(), &MenuBar1_()) << b.button;
  }
}

TEST(WindowButtons, PreferencesShowsTheWindowMadeAtStartWithinTheMainWindow) {
  TestRuntime run;
  StartFree(run);
  preferences* made = preferences::IfExists();
  UiDriver ui;
  ui.Click(In<platform::PushButton>("PushButton3"));
  EXPECT_EQ(preferences::IfExists(), made);
  EXPECT_TRUE(made->Visible());
  EXPECT_EQ(made->FrameWidget()->windowModality(), Qt::WindowModal) << "shown within the main window";
}

TEST(WindowButtons, AClickOnADayNumberChangesNothing) {
  TestRuntime run;
  StartFree(run);
  UiDriver ui;
  auto& day = In<platform::StaticText>("std", 10);
  const std::string before = day.Text();
  ui.Click(day);
  EXPECT_EQ(day.Text(), before);
  EXPECT_EQ(In<platform::ListBox>("ListBox1").ListCount(), 0);
  EXPECT_TRUE(MainControlsAre(true));
}

}  // namespace
}  // namespace cyclora::testing
