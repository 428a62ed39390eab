#include "platform/testing/ui_driver.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "controls_support.h"
#include "platform/core/exceptions.h"
#include "platform/testing/screen_check.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/text_field.h"
#include "platform/widgets/timer.h"
#include "widgets_support.h"

namespace platform {
namespace {

using tests::ControlsRun;

// As the preferences window: shown within another window, modal to it.
class Sheet : public Window {
 protected:
  void Layout() override { SetProperties(WindowDesign{.width = 200, .height = 100, .title = "Sheet"}); }
};

// As the help window: floats above the first open window.
class Floating : public Window {
 protected:
  void Layout() override {
    SetProperties(WindowDesign{.width = 200, .height = 100, .frame = 3, .title = "Help"});
  }
};

// Another document window, of no family of the first.
class Other : public Window {
 protected:
  void Layout() override { SetProperties(WindowDesign{.width = 200, .height = 100, .title = "Other"}); }
};

template <class W>
PushButton& ButtonOn(W& window, int& pushes) {
  PushButton& button = window.template New<PushButton>();
  window.AddControl("button", button);
  window.SetProperties(button, PushButtonDesign{.control = {.width = 80, .height = 20}, .caption = "Go"});
  button.OnAction([&pushes](PushButton&) { ++pushes; });
  return button;
}

// What the user's hands can reach while a window is modal to another: the modal window itself and
// windows outside its family, never its parent or the windows that float above that parent.
TEST(UiDriver, RefusesWhatAWindowModalSheetKeepsTheUserFrom) {
  ControlsRun r;
  r.window.Show();
  int mine = 0, floating = 0, sheets = 0, others = 0;
  PushButton& button = ButtonOn(r.window, mine);
  auto& field =
      r.Place<TextField>("field", TextFieldDesign{.control = {.top = 40, .width = 80, .height = 20}});
  Floating& help = ProgramGlobal<WindowSlot<Floating>>().Get();
  PushButton& helpButton = ButtonOn(help, floating);
  help.Show();
  Other& other = ProgramGlobal<WindowSlot<Other>>().Get();
  PushButton& otherButton = ButtonOn(other, others);
  other.Show();
  Sheet& sheet = ProgramGlobal<WindowSlot<Sheet>>().Get();
  PushButton& sheetButton = ButtonOn(sheet, sheets);

  r.ui.Click(button);
  r.ui.TypeText(field, "a");
  EXPECT_EQ(mine, 1);
  sheet.ShowWithin(r.window);
  EXPECT_THROW(r.ui.Click(button), RuntimeException);
  EXPECT_THROW(r.ui.TypeText(field, "b"), RuntimeException);
  EXPECT_THROW(r.ui.SelectText(field, 0, 1), RuntimeException);
  EXPECT_THROW(r.ui.PressKey(r.window, "Return"), RuntimeException);
  EXPECT_THROW(r.ui.Click(helpButton), RuntimeException) << "a window above the blocked one";
  std::string refusal;
  try {
    r.ui.Click(button);
  } catch (const RuntimeException& refused) {
    refusal = refused.Message();
  }
  EXPECT_EQ(refusal,
            "No user could reach the control button in the window \"Controls\": the modal window \"Sheet\" "
            "blocks it.");
  EXPECT_EQ(mine, 1);
  EXPECT_EQ(floating, 0);
  EXPECT_EQ(field.Text(), "a");
  r.ui.Click(sheetButton);
  r.ui.Click(otherButton);
  EXPECT_EQ(sheets, 1);
  EXPECT_EQ(others, 1);

  sheet.SetVisible(false);
  r.ui.Click(button);
  r.ui.Click(helpButton);
  EXPECT_EQ(mine, 2);
  EXPECT_EQ(floating, 1);
}

TEST(UiDriver, RefusesEveryOtherWindowUnderAnApplicationModalOne) {
  ControlsRun r;
  r.window.Show();
  int mine = 0, others = 0;
  PushButton& button = ButtonOn(r.window, mine);
  Other& other = ProgramGlobal<WindowSlot<Other>>().Get();
  PushButton& otherButton = ButtonOn(other, others);
  other.FrameWidget()->setWindowModality(Qt::ApplicationModal);
  other.Show();
  EXPECT_THROW(r.ui.Click(button), RuntimeException);
  r.ui.Click(otherButton);
  EXPECT_EQ(mine, 0);
  EXPECT_EQ(others, 1);
}

// The screen keeps what was last painted: a look changed without a repaint shows there only once the
// control asks for one, while a fresh render has it at once. Looking fires no timer, even a due one.
TEST(UiDriver, ScreenShowsWhatWasLastPaintedUntilTheRepaint) {
  ControlsRun r;
  auto& swatch = r.Place<tests::Swatch>(
      "swatch",
      tests::SwatchDesign{.control = {.left = 10, .top = 20, .width = 40, .height = 30}, .color = Qt::blue});
  int expiries = 0;
  r.Place<Timer>("timer", TimerDesign{.mode = 2, .period = 0}).OnAction([&expiries](Timer&) { ++expiries; });
  r.window.Show();
  const QPoint at = r.window.ContentWidget()->mapTo(r.window.FrameWidget(), QPoint(10, 20));
  EXPECT_EQ(testing::ScreenDiffers(r.ui), "");
  EXPECT_EQ(r.ui.Screen(r.window).pixelColor(at), QColor(Qt::blue));

  swatch.SetColorUnseen(Qt::red);
  EXPECT_EQ(r.ui.Screen(r.window).pixelColor(at), QColor(Qt::blue));
  EXPECT_EQ(r.ui.Snapshot(r.window).pixelColor(at), QColor(Qt::red));
  EXPECT_EQ(testing::ScreenDiffers(r.ui), "Controls: 1200 pixels differ within 40x30 at " +
                                              std::to_string(at.x()) + "," + std::to_string(at.y()));

  swatch.SetColor(Qt::red);  // now with its repaint
  EXPECT_EQ(testing::ScreenDiffers(r.ui), "");
  EXPECT_EQ(r.ui.Screen(r.window).pixelColor(at), QColor(Qt::red));
  EXPECT_EQ(expiries, 0);
}

}  // namespace
}  // namespace platform
