/*
 * Checks that the UI driver refuses input a real user couldn't give while a modal window is open.
 * Each test gives its windows buttons that count pushes, opens a modal window, and expects an
 * exception for blocked targets and normal pushes for the rest. One case blocks a single window
 * family, the other the whole application.
 */
#include "platform/testing/ui_driver.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "controls_support.h"
#include "platform/core/exceptions.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/text_field.h"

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

// The handler keeps a reference to pushes, so the counter must live as long as the button can be
// pushed. The template keyword is needed because the type of window depends on W.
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
  // Shown before the help window, which floats above the first open window and so joins this one's
  // family.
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

  // Both controls work before the sheet opens, so the later refusals can only come from the sheet.
  // The typed "a" also gives SelectText a character to select.
  r.ui.Click(button);
  r.ui.TypeText(field, "a");
  EXPECT_EQ(mine, 1);
  sheet.ShowWithin(r.window);
  EXPECT_THROW(r.ui.Click(button), RuntimeException);
  EXPECT_THROW(r.ui.TypeText(field, "b"), RuntimeException);
  EXPECT_THROW(r.ui.SelectText(field, 0, 1), RuntimeException);
  EXPECT_THROW(r.ui.PressKey(r.window, "Return"), RuntimeException);
  EXPECT_THROW(r.ui.Click(helpButton), RuntimeException) << "a window above the blocked one";
  // EXPECT_THROW discards the exception, so the click is repeated to read its message, which must
  // name the control, its window and the blocker.
  std::string refusal;
  try {
    r.ui.Click(button);
  } catch (const RuntimeException& refused) {
    refusal = refused.Message();
  }
  EXPECT_EQ(refusal,
            "No user could reach the control button in the window \"Controls\": the modal window \"Sheet\" "
            "blocks it.");
  // A refusal must come before any effect: the counts and the text are as they were before the
  // sheet opened.
  EXPECT_EQ(mine, 1);
  EXPECT_EQ(floating, 0);
  EXPECT_EQ(field.Text(), "a");
  r.ui.Click(sheetButton);
  r.ui.Click(otherButton);
  EXPECT_EQ(sheets, 1);
  EXPECT_EQ(others, 1);

  // Hiding the sheet is enough to free both its parent and the window floating above that parent.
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
  // Set before Show, because Qt doesn't apply a change of modality to a window that is already
  // visible.
  other.FrameWidget()->setWindowModality(Qt::ApplicationModal);
  other.Show();
  EXPECT_THROW(r.ui.Click(button), RuntimeException);
  r.ui.Click(otherButton);
  EXPECT_EQ(mine, 0);
  EXPECT_EQ(others, 1);
}

}  // namespace
}  // namespace platform
