/*
 * Places up/down arrows and timers in a test window, drives them as a user or the clock would, and
 * compares what their handlers recorded with the expected order or count. Each test has its own
 * ControlsRun, and FireTimer makes a timer expire on demand, so the results do not hang on real
 * time.
 */
#include <gtest/gtest.h>

#include <QTimer>
#include <string>
#include <vector>

#include "controls_support.h"
#include "platform/testing/layer_internals.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/timer.h"
#include "platform/widgets/up_down_arrows.h"

namespace platform {
namespace {

using tests::ControlsRun;

TEST(UpDownArrows, TheUpperHalfRaisesUpTheLowerHalfDown) {
  ControlsRun r;
  auto& arrows = r.Place<UpDownArrows>(
      "UpDownArrows2",
      UpDownArrowsDesign{.control = {.left = 10, .top = 10, .width = 13, .height = 23, .tabStop = false},
                         .acceptFocus = false});
  std::vector<std::string> events;
  arrows.OnUp([&](UpDownArrows& me) { events.push_back("Up " + me.Name()); });
  arrows.OnDown([&](UpDownArrows&) { events.push_back("Down"); });
  r.ui.ClickUp(arrows);
  r.ui.ClickDown(arrows);
  // Rows 0 and 22 are the first and last of a control 23 high, so the two halves have to reach its
  // edges.
  r.ui.Click(arrows, QPoint(6, 0));
  r.ui.Click(arrows, QPoint(6, 22));
  EXPECT_EQ(events, (std::vector<std::string>{"Up UpDownArrows2", "Down", "Up UpDownArrows2", "Down"}));
  arrows.SetEnabled(false);
  r.ui.ClickUp(arrows);
  EXPECT_EQ(events.size(), 4u) << "disabled arrows take no clicks";
  EXPECT_FALSE(arrows.AcceptFocus());
  EXPECT_EQ(arrows.Widget()->focusPolicy(), Qt::NoFocus);
  // The design has tabStop false, so accepting focus gives ClickFocus and not a place in the Tab
  // order.
  arrows.SetAcceptFocus(true);
  EXPECT_EQ(arrows.Widget()->focusPolicy(), Qt::ClickFocus);
}

TEST(Timer, ItsActionIsPostedAndNeverRunsInsideAnotherHandler) {
  ControlsRun r;
  auto& timer = r.Place<Timer>("Timer1", TimerDesign{.mode = 2, .period = 1000});
  auto& button = r.Place<PushButton>(
      "button", PushButtonDesign{.control = {.width = 80, .height = 20}, .caption = "Go"});
  std::vector<std::string> events;
  timer.OnAction([&](Timer& me) { events.push_back("Action " + me.Name()); });
  button.OnAction([&](PushButton&) {
    events.push_back("click begins");
    r.ui.FireTimer(timer);  // expires while the click's handler runs
    r.ui.FireTimer(timer);  // and again: still one Action waiting
    events.push_back("click ends");
  });
  r.ui.Click(button);
  // The Action is already in the list when Click returns, and two expiries inside the handler have
  // left one entry.
  EXPECT_EQ(events, (std::vector<std::string>{"click begins", "click ends", "Action Timer1"}));
  EXPECT_EQ(timer.Mode(), 2);
  EXPECT_EQ(timer.Period(), 1000);
  EXPECT_EQ(timer.Widget(), nullptr) << "no view";
  EXPECT_EQ(testing::internals::QtTimerOf(timer).interval(), 1000);
}

TEST(Timer, ModeDecidesWhetherAndHowOftenItFires) {
  struct Case {
    int mode;
    int actions;  // after three expiries
    int modeAfter;
  };
  // In mode 1 the first expiry raises the Action and sets the mode to 0, so the other two raise
  // nothing; mode 2 raises all three and stays 2.
  for (Case c : std::vector<Case>{{0, 0, 0}, {1, 1, 0}, {2, 3, 2}}) {
    ControlsRun r;
    auto& timer = r.Place<Timer>("Timer1", TimerDesign{.mode = c.mode, .period = 50});
    int actions = 0;
    timer.OnAction([&](Timer&) { ++actions; });
    for (int i = 0; i < 3; ++i) r.ui.FireTimer(timer);
    EXPECT_EQ(actions, c.actions) << "mode " << c.mode;
    EXPECT_EQ(timer.Mode(), c.modeAfter) << "mode " << c.mode;
  }
}

}  // namespace
}  // namespace platform
