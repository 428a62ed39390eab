/*
 * Drives clicks at a text field left out of the tab order and at a canvas, then checks where Qt's
 * keyboard focus ended up. The runtime is created first, then the window is fetched from its
 * program-wide slot and the driver acts on it.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/testing/test_runtime.h"
#include "platform/testing/ui_driver.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/text_field.h"
#include "platform/widgets/window.h"

namespace platform {
namespace {

// A field that only a click can focus, and a canvas that takes no focus.
class ClickWindow : public Window {
 public:
  int gotFocus = 0;

 protected:
  void Layout() override { SetProperties(WindowDesign{.width = 200, .height = 100}); }
  void CreateControls() override {
    auto& field = New<TextField>();
    AddControl("field", field);
    SetProperties(
        field, TextFieldDesign{
                   .control = {
                       .name = "field", .left = 10, .top = 10, .width = 80, .height = 20, .tabStop = false}});
    field.OnGotFocus([this](TextField&) { ++gotFocus; });
    auto& pad = New<Canvas>();
    AddControl("pad", pad);
    SetProperties(
        pad, CanvasDesign{.control = {.name = "pad", .left = 100, .top = 10, .width = 40, .height = 40}});
  }
};

TEST(UiDriverClick, FocusesAControlThatTakesTheFocusOnAClick) {
  testing::TestRuntime run;
  ClickWindow& window = ProgramGlobal<WindowSlot<ClickWindow>>().Get();
  testing::UiDriver ui;
  TextField& field = window.Get<TextField>("field");
  ui.Click(field);
  EXPECT_EQ(QApplication::focusWidget(), field.Widget());
  // An exact count also catches a click that raises the focus event twice.
  EXPECT_EQ(window.gotFocus, 1);
  ui.Click(window.Get<Canvas>("pad"));
  EXPECT_EQ(QApplication::focusWidget(), field.Widget()) << "a canvas takes no focus";
  // The key goes to the window, not to a named field, so the text shows that the field still
  // receives typing after the canvas click.
  ui.PressKey(window, "7");
  EXPECT_EQ(field.Text(), "7");
}

}  // namespace
}  // namespace platform
