/*
 * Checks how controls that have no widget of their own are painted together on shared layers,
 * while a control that does have one splits the run. The tests look at the same result from three
 * sides: the child widgets of the window's content widget, the pixels on screen, and the control
 * that the pointer reaches. ControlsRun holds the window and the driver, and Runs adds a fixed
 * stack of overlapping controls. Changes go in through the controls' own setters, and queued work
 * is mostly drained before the outcome is read.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "controls_support.h"
#include "platform/core/exceptions.h"
#include "platform/testing/screen_check.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/group_box.h"
#include "platform/widgets/painting_layer.h"
#include "platform/widgets/shapes.h"
#include "widgets_support.h"

namespace platform {
namespace {

using tests::ControlsRun;
using tests::Swatch;
using tests::SwatchDesign;

// With no border, a pixel read anywhere in the 40 by 40 square should be the fill colour itself,
// which lets the tests compare colours exactly.
Rectangle& Box(ControlsRun& r, const std::string& name, int left, int top, std::uint32_t fill) {
  return r.Place<Rectangle>(name, RectangleDesign{.control = {.left = left, .top = top, .width = 40, .height = 40},
                                                  .fillColor = Color::FromRgb(fill),
                                                  .borderWidth = 0});
}

// Counts direct children only, whether shown or hidden. children() can also list objects that are
// not widgets, hence the type check.
int WidgetsOn(QWidget* surface) {
  int count = 0;
  for (QObject* child : surface->children()) count += child->isWidgetType() ? 1 : 0;
  return count;
}

// red, green | a group box hidden by its design | a blue swatch of its own | yellow, overlapping in a
// diagonal from the top left.
struct Runs : ControlsRun {
  // Returns the box it was given, so that the design can be applied inside the initialiser of a
  // reference member, before the next control is placed.
  GroupBox& Hidden(GroupBox& box) {
    window.SetProperties(
        box, GroupBoxDesign{.control = {.left = 20, .top = 20, .width = 80, .height = 80, .visible = false}});
    return box;
  }
  // Members are initialised in the order they are declared, so these lines also set the creation
  // order and with it the stacking. Moving one changes which control lies on top. The squares
  // start at 10, 30, 50 and 70 and are 40 wide, so each covers a 20 pixel corner of the one
  // before.
  Rectangle& red = Box(*this, "red", 10, 10, 0xFF0000);
  Rectangle& green = Box(*this, "green", 30, 30, 0x00FF00);
  GroupBox& frame = Hidden(window.New<GroupBox>());
  Swatch& blue = Place<Swatch>(
      "blue", SwatchDesign{.control = {.left = 50, .top = 50, .width = 40, .height = 40}, .color = Qt::blue});
  Rectangle& yellow = Box(*this, "yellow", 70, 70, 0xFFFF00);
};

TEST(PaintingLayer, ConsecutiveControlsShareOneWidgetAndKeepTheCreationOrder) {
  Runs r;
  QWidget* surface = r.window.ContentWidget();
  r.ui.Drain();
  EXPECT_EQ(WidgetsOn(surface), 3) << "two layers and the swatch's own widget; the hidden box has none yet";
  // (15, 15) lies in red alone and (35, 35) in both red and green. (75, 75) lies in the swatch and
  // yellow, where the later layer is found.
  EXPECT_EQ(surface->childAt(15, 15), surface->childAt(35, 35)) << "red and green on one layer";
  EXPECT_NE(surface->childAt(15, 15), surface->childAt(75, 75));
  QImage image = r.ui.ContentSnapshot(r.window);
  EXPECT_EQ(image.pixelColor(35, 35), QColor(Qt::green)) << "green above red";
  EXPECT_EQ(image.pixelColor(55, 55), QColor(Qt::blue)) << "the swatch above the first run";
  EXPECT_EQ(image.pixelColor(75, 75), QColor(Qt::yellow)) << "the second run above the swatch";

  // The box's widget, made once it is shown, lies between green and whatever came after it.
  r.frame.SetVisible(true);
  EXPECT_EQ(WidgetsOn(surface), 4);
  EXPECT_EQ(r.ui.ControlUnder(r.window, QPoint(15, 15)), &r.red);
  // The box spans 20 to 100, so it covers (35, 35) but not (15, 15). The swatch and yellow were
  // created after it and stay above it at the two points below.
  EXPECT_EQ(r.ui.ControlUnder(r.window, QPoint(35, 35)), &r.frame);
  EXPECT_EQ(r.ui.ControlUnder(r.window, QPoint(55, 55)), &r.blue);
  EXPECT_EQ(r.ui.ControlUnder(r.window, QPoint(75, 75)), &r.yellow);
  image = r.ui.ContentSnapshot(r.window);
  EXPECT_EQ(image.pixelColor(15, 15), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(55, 55), QColor(Qt::blue));
  EXPECT_EQ(image.pixelColor(75, 75), QColor(Qt::yellow));
}

TEST(PaintingLayer, ThePointerReachesTheTopmostMemberThereAndPassesBesideTheMembers) {
  ControlsRun r;
  Swatch& below = r.Place<Swatch>(
      "below", SwatchDesign{.control = {.left = 0, .top = 0, .width = 200, .height = 100}, .color = Qt::gray});
  // The return type is spelled out because plain deduction would drop the reference and try to
  // return a Canvas by value.
  auto canvas = [&](const std::string& name, int left) -> Canvas& {
    return r.Place<Canvas>(name, CanvasDesign{.control = {.left = left, .top = 10, .width = 40, .height = 40}});
  };
  Canvas& lower = canvas("lower", 10);
  Canvas& upper = canvas("upper", 30);  // over lower's right half
  std::vector<std::string> presses;
  for (Canvas* c : {&lower, &upper}) {
    // The handler logs x as the canvas receives it, measured from its own left edge, so one window
    // point gives different numbers for the two canvases.
    c->OnMouseDown([&presses](Canvas& me, int x, int) {
      presses.push_back(me.Name() + " " + std::to_string(x));
      return false;
    });
  }
  r.ui.Drain();
  QWidget* surface = r.window.ContentWidget();
  // The cast gives null for any other kind of widget, and the assertion then ends the test before
  // the pointer is used.
  auto* layer = dynamic_cast<PaintingLayer*>(surface->childAt(15, 15));
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(surface->childAt(45, 15), layer) << "one layer for both";
  EXPECT_EQ(surface->childAt(100, 50), below.Widget()) << "beside the members the widget below is reached";
  EXPECT_EQ(layer->MemberAt(QPoint(35, 15)), &upper) << "the later one lies above";

  // Lower starts at (10, 10), so its (25, 5) is (35, 15) in the window, inside upper, which starts
  // at x 30. The refused click leaves no entry in presses.
  EXPECT_THROW(r.ui.Click(lower, QPoint(25, 5)), RuntimeException) << "under upper: no user reaches it";
  r.ui.Click(upper, QPoint(5, 5));  // the same point
  r.ui.Click(lower, QPoint(5, 5));
  r.ui.Click(upper, QPoint(30, 5));
  EXPECT_EQ(presses, (std::vector<std::string>{"upper 5", "lower 5", "upper 30"}));

  upper.SetVisible(false);
  r.ui.Drain();
  // x 65 is past lower's right edge at 50, so with upper hidden no member is left at that point.
  EXPECT_EQ(surface->childAt(65, 15), below.Widget()) << "a hidden member no longer holds the pointer";
}

// The screen follows every change of the members: what a member covered comes back when it is hidden
// or moves away, and a member moved under a later view stays under it.
TEST(PaintingLayer, TheScreenFollowsItsMembersShownHiddenAndMoved) {
  Runs r;
  r.window.Show();
  // The steps build on one another: each is written for the positions and visibility that the
  // earlier ones leave behind, so their order matters.
  testing::WalkOnScreen(r.ui, {{"green hidden", [&] { r.green.SetVisible(false); }},
                               {"green shown", [&] { r.green.SetVisible(true); }},
                               {"green moved over red", [&] { r.green.SetLeft(15); }},
                               {"green moved under the swatch",
                                [&] {
                                  // Green now spans 40 to 80 across and 60 to 100 down, so it
                                  // shares 50 to 80 by 60 to 90 with the swatch.
                                  r.green.SetLeft(40);
                                  r.green.SetTop(60);
                                }},
                               {"red moved over yellow, of a layer above",
                                [&] {
                                  // Red now spans 80 to 120 by 60 to 100 and overlaps yellow,
                                  // which starts at (70, 70).
                                  r.red.SetLeft(80);
                                  r.red.SetTop(60);
                                }},
                               {"red recoloured", [&] { r.red.SetFillColor(Color::FromRgb(0x800000)); }},
                               {"yellow, alone in its layer, hidden", [&] { r.yellow.SetVisible(false); }},
                               {"yellow shown", [&] { r.yellow.SetVisible(true); }}});
}

// As Qt does for widgets: a member that comes to lie under the resting pointer gets Enter, one that
// leaves it Exit, whether it is shown, hidden, moved or covered, and a move of the pointer off it too.
TEST(PaintingLayer, AMemberThatComesUnderOrLeavesTheRestingPointerGetsEnterAndExit) {
  ControlsRun r;
  Swatch& below = r.Place<Swatch>(
      "below", SwatchDesign{.control = {.left = 0, .top = 0, .width = 200, .height = 100}, .color = Qt::gray});
  Canvas& spot = r.Place<Canvas>(
      "spot", CanvasDesign{.control = {.left = 80, .top = 30, .width = 40, .height = 40, .visible = false}});
  Swatch& cover = r.Place<Swatch>(
      "cover", SwatchDesign{.control = {.left = 90, .top = 40, .width = 20, .height = 20, .visible = false}});
  std::vector<std::string> log;
  spot.OnMouseEnter([&log](Canvas&) { log.push_back("Enter"); });
  spot.OnMouseExit([&log](Canvas&) { log.push_back("Exit"); });
  // The pointer is put in place before the steps, so most of the events logged later come from
  // controls changing beneath it. Spot spans 80 to 120 by 30 to 70, and cover 90 to 110 by 40 to
  // 60, so both contain (100, 50).
  r.ui.Hover(below);  // at 100, 50
  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> expected;
  };
  // Each step starts from the state left by the last. After the pointer goes to (20, 40), for
  // example, spot has to move to left 0 to lie under it.
  for (const Step& step : std::vector<Step>{
           {"shown under the pointer", [&] { spot.SetVisible(true); }, {"Enter"}},
           {"moved away", [&] { spot.SetLeft(150); }, {"Exit"}},
           {"moved back", [&] { spot.SetLeft(80); }, {"Enter"}},
           {"a later control shown over it there", [&] { cover.SetVisible(true); }, {"Exit"}},
           {"that control hidden", [&] { cover.SetVisible(false); }, {"Enter"}},
           {"hidden", [&] { spot.SetVisible(false); }, {"Exit"}},
           {"shown again", [&] { spot.SetVisible(true); }, {"Enter"}},
           {"the pointer moves off it", [&] { r.ui.MoveTo(below, QPoint(20, 40)); }, {"Exit"}},
           {"moved under the resting pointer", [&] { spot.SetLeft(0); }, {"Enter"}},
           {"the pointer leaves the window", [&] { r.ui.Unhover(below); }, {"Exit"}},
           {"hidden and shown while the pointer is away",
            [&] {
              spot.SetVisible(false);
              // Draining here lets the hiding take effect before the showing, so neither change
              // may produce an event on its own.
              r.ui.Drain();
              spot.SetVisible(true);
            },
            {}},
       }) {
    // Cleared before each step, so that a step is compared only with the events it caused itself.
    log.clear();
    step.act();
    r.ui.Drain();
    EXPECT_EQ(log, step.expected) << step.what;
  }
}

}  // namespace
}  // namespace platform
