#include "platform/testing/ui_driver.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "controls_support.h"
#include "platform/core/exceptions.h"
#include "platform/testing/screen_check.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/static_text.h"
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

// A label half under a later one, a field beside them and a picture out of the window: the pointer
// reaches only what lies on top at its point, whatever the test names.
TEST(UiDriver, RefusesAPointerWhosePointReachesAnotherControl) {
  ControlsRun r;
  auto label = [&](const std::string& name, int left) -> StaticText& {
    return r.Place<StaticText>(name, StaticTextDesign{.control = {.left = left, .top = 10, .width = 40, .height = 20},
                                                      .text = name});
  };
  StaticText& lower = label("lower", 10);
  StaticText& upper = label("upper", 40);  // over lower's right quarter
  auto& field =
      r.Place<TextField>("field", TextFieldDesign{.control = {.left = 100, .top = 10, .width = 60, .height = 20}});
  auto& away = r.Place<Canvas>("away", CanvasDesign{.control = {.left = 400, .top = 10, .width = 20, .height = 20}});
  std::vector<std::string> events;
  for (StaticText* t : {&lower, &upper}) {
    t->OnMouseDown([&events](StaticText& me, int, int) {
      events.push_back("Down " + me.Name());
      return true;
    });
    t->OnMouseEnter([&events](StaticText& me) { events.push_back("Enter " + me.Name()); });
  }
  const QPoint covered(35, 5);  // of lower: under upper
  struct Case {
    const char* what;
    std::function<void()> act;
    std::string refusal;
  };
  const std::string underUpper = "No user could reach the control lower at 45, 15: the control upper lies there.";
  for (const Case& c : std::vector<Case>{
           {"click", [&] { r.ui.Click(lower, covered); }, underUpper},
           {"press", [&] { r.ui.Press(lower, covered); }, underUpper},
           {"hover", [&] { r.ui.MoveTo(lower, covered); }, underUpper},
           {"a point beside the field", [&] { r.ui.Click(field, QPoint(70, 5)); },
            "No user could reach the control field at 170, 15: no control lies there."},
           {"out of the window", [&] { r.ui.Hover(away); },
            "No user could reach the control away at 410, 20: no control lies there."},
           {"a drag of what the press did not reach",
            [&] {
              r.ui.Press(upper, QPoint(5, 5));
              r.ui.DragTo(lower, QPoint(5, 5));
            },
            "The press was made on another control than lower."},
       }) {
    std::string refusal;
    try {
      c.act();
    } catch (const RuntimeException& refused) {
      refusal = refused.Message();
    }
    EXPECT_EQ(refusal, c.refusal) << c.what;
  }
  r.ui.Release(upper, QPoint(5, 5));
  EXPECT_EQ(events, std::vector<std::string>{"Down upper"}) << "only the press on upper reached a control";
  r.ui.Hover(lower);  // its middle lies beside upper
  r.ui.Click(upper, QPoint(5, 5));
  EXPECT_EQ(events, (std::vector<std::string>{"Down upper", "Enter lower", "Down upper"}));
}

}  // namespace
}  // namespace platform
