/*
 * Checks which mouse events reach a control, and in what order. PointerWindow builds a pad whose
 * handlers each write a line to the shared Log; UiDriver plays gestures on the pad and the tests
 * compare the whole log, so an extra event fails as surely as a missing one. PointerScript is a
 * program global that the press handler reads to decide its answer and whether to hide the panel.
 * The TestRuntime has to be made first, as the window and the script are reached through the
 * running program.
 */
#include <gtest/gtest.h>

#include "platform/testing/test_runtime.h"
#include "platform/testing/ui_driver.h"
#include "platform/widgets/window.h"
#include "widgets_support.h"

namespace platform {
namespace {

using tests::Log;
using tests::Swatch;
using tests::SwatchDesign;

// Read at the moment of the press, so a test can set it any time before it presses.
struct PointerScript {
  bool claim = true;
  bool hideOnPress = false;
};

// "pad" lies inside "panel"; every pointer event of the pad is logged.
class PointerWindow : public Window {
 protected:
  void Layout() override { SetProperties(WindowDesign{.width = 200, .height = 100}); }
  void CreateControls() override {
    auto& panel = New<Swatch>();
    AddControl("panel", panel);
    SetProperties(
        panel, SwatchDesign{.control = {.name = "panel", .left = 0, .top = 0, .width = 100, .height = 100}});
    auto& pad = New<Swatch>();
    AddControl("pad", pad);
    SetProperties(
        pad,
        SwatchDesign{
            .control = {
                .name = "pad", .left = 10, .top = 20, .width = 50, .height = 40, .initialParent = "panel"}});
    pad.OnMouseDown([this](Swatch& me, int x, int y) {
      Log().Add("Down " + me.Name() + " " + std::to_string(x) + " " + std::to_string(y));
      // Hiding the panel here makes the pad vanish while its own press is still being handled.
      if (ProgramGlobal<PointerScript>().hideOnPress) {
        Get<Swatch>("panel").SetVisible(false);
        Log().Add("panel hidden");
      }
      // The answer claims the press: true brings the later drag and release to this pad, false
      // ends the gesture with the press.
      return ProgramGlobal<PointerScript>().claim;
    });
    pad.OnMouseDrag(
        [](Swatch&, int x, int y) { Log().Add("Drag " + std::to_string(x) + " " + std::to_string(y)); });
    pad.OnMouseUp(
        [](Swatch&, int x, int y) { Log().Add("Up " + std::to_string(x) + " " + std::to_string(y)); });
    pad.OnMouseMove(
        [](Swatch&, int x, int y) { Log().Add("Move " + std::to_string(x) + " " + std::to_string(y)); });
    pad.OnMouseEnter([](Swatch&) { Log().Add("Enter"); });
    pad.OnMouseExit([](Swatch&) { Log().Add("Exit"); });
  }
};

TEST(ControlMouse, OnlyAClaimedPressGetsItsDragAndUp) {
  struct Case {
    bool claim;
    std::vector<std::string> expected;
  };
  for (const Case& c :
       {Case{true, {"Down pad 3 4", "Drag 70 -5", "Up 70 -5"}}, Case{false, {"Down pad 3 4"}}}) {
    // Made inside the loop so that each case starts with a new window and an empty log; otherwise
    // the second case would also see the lines of the first.
    testing::TestRuntime run;
    ProgramGlobal<PointerScript>().claim = c.claim;
    PointerWindow& window = ProgramGlobal<WindowSlot<PointerWindow>>().Get();
    testing::UiDriver ui;
    Swatch& pad = window.Get<Swatch>("pad");
    ui.Press(pad, QPoint(3, 4));
    // The pad is 50 by 40, so 70, -5 lies to the right of it and above it. Coordinates stay
    // relative to the pad and can be negative.
    ui.DragTo(pad, QPoint(70, -5));  // outside the control: still its drag
    ui.Release(pad, QPoint(70, -5));
    EXPECT_EQ(Log().entries, c.expected) << "claim " << c.claim;
  }
}

TEST(ControlMouse, EnterAndExitPairUpAndMovesComeWithoutAButton) {
  testing::TestRuntime run;
  PointerWindow& window = ProgramGlobal<WindowSlot<PointerWindow>>().Get();
  testing::UiDriver ui;
  Swatch& pad = window.Get<Swatch>("pad");
  ui.Hover(pad);
  // A second hover without a leave between adds no Enter, and the second Unhover below adds no
  // Exit.
  ui.Hover(pad);
  // No button is down, so this is logged as a Move and not as a Drag.
  ui.MoveTo(pad, QPoint(7, 8));
  ui.Unhover(pad);
  ui.Unhover(pad);
  EXPECT_EQ(Log().entries, (std::vector<std::string>{"Enter", "Move 7 8", "Exit"}));
}

TEST(ControlMouse, HoveredControlThatStopsBeingShownGetsItsExitAfterTheHandler) {
  testing::TestRuntime run;
  ProgramGlobal<PointerScript>().hideOnPress = true;
  PointerWindow& window = ProgramGlobal<WindowSlot<PointerWindow>>().Get();
  testing::UiDriver ui;
  Swatch& pad = window.Get<Swatch>("pad");
  ui.Hover(pad);
  ui.Press(pad, QPoint(1, 1));
  ui.Unhover(pad);  // Qt's own leave, if it comes, adds nothing
  // The Exit follows "panel hidden", so it waits until the press handler is through instead of
  // cutting into it.
  EXPECT_EQ(Log().entries, (std::vector<std::string>{"Enter", "Down pad 1 1", "panel hidden", "Exit"}));
  // Only the panel's own flag was turned off; the pad is out of sight through its parent but keeps
  // its flag.
  EXPECT_TRUE(pad.Visible());
}

TEST(ControlMouse, DisabledControlTakesNoPointerEvents) {
  testing::TestRuntime run;
  PointerWindow& window = ProgramGlobal<WindowSlot<PointerWindow>>().Get();
  testing::UiDriver ui;
  Swatch& pad = window.Get<Swatch>("pad");
  pad.SetEnabled(false);
  ui.Hover(pad);
  ui.Click(pad);
  ui.MoveTo(pad, QPoint(2, 2));
  EXPECT_TRUE(Log().entries.empty());
  pad.SetEnabled(true);
  // Without a point the click lands in the middle of the pad: half of 50 by 40 is 25, 20. The log
  // was empty until now, so these two lines come from this click alone.
  ui.Click(pad);
  EXPECT_EQ(Log().entries, (std::vector<std::string>{"Down pad 25 20", "Up 25 20"}));
}

}  // namespace
}  // namespace platform
