#include <gtest/gtest.h>

#include <QWidget>

#include "controls_support.h"
#include "platform/testing/screen_check.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/painting_layer.h"
#include "platform/widgets/shapes.h"
#include "widgets_support.h"

namespace platform {
namespace {

using tests::ControlsRun;
using tests::Swatch;
using tests::SwatchDesign;

Rectangle& Box(ControlsRun& r, const std::string& name, int left, int top, std::uint32_t fill) {
  return r.Place<Rectangle>(name, RectangleDesign{.control = {.left = left, .top = top, .width = 40, .height = 40},
                                                  .fillColor = Color::FromRgb(fill),
                                                  .borderWidth = 0});
}

int WidgetsOn(QWidget* surface) {
  int count = 0;
  for (QObject* child : surface->children()) count += child->isWidgetType() ? 1 : 0;
  return count;
}

// red, green | a blue swatch of its own | yellow, overlapping in a diagonal from the top left.
struct Runs : ControlsRun {
  Rectangle& red = Box(*this, "red", 10, 10, 0xFF0000);
  Rectangle& green = Box(*this, "green", 30, 30, 0x00FF00);
  Swatch& blue = Place<Swatch>(
      "blue", SwatchDesign{.control = {.left = 50, .top = 50, .width = 40, .height = 40}, .color = Qt::blue});
  Rectangle& yellow = Box(*this, "yellow", 70, 70, 0xFFFF00);
};

TEST(PaintingLayer, ConsecutiveControlsShareOneWidgetAndKeepTheCreationOrder) {
  Runs r;
  EXPECT_EQ(WidgetsOn(r.window.ContentWidget()), 3) << "two layers and the swatch's own widget";
  EXPECT_EQ(r.red.Layer(), r.green.Layer());
  EXPECT_NE(r.red.Layer(), r.yellow.Layer());
  QImage image = r.ui.ContentSnapshot(r.window);
  EXPECT_EQ(image.pixelColor(35, 35), QColor(Qt::green)) << "green above red";
  EXPECT_EQ(image.pixelColor(55, 55), QColor(Qt::blue)) << "the swatch above the first run";
  EXPECT_EQ(image.pixelColor(75, 75), QColor(Qt::yellow)) << "the second run above the swatch";

  // Asking for green's widget puts it between red and whatever came after it.
  r.green.Widget();
  r.ui.Drain();
  EXPECT_EQ(WidgetsOn(r.window.ContentWidget()), 4);
  image = r.ui.ContentSnapshot(r.window);
  EXPECT_EQ(image.pixelColor(35, 35), QColor(Qt::green));
  EXPECT_EQ(image.pixelColor(15, 15), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(55, 55), QColor(Qt::blue));
  EXPECT_EQ(image.pixelColor(75, 75), QColor(Qt::yellow));
}

TEST(PaintingLayer, ThePointerReachesTheTopmostMemberThereAndPassesBesideTheMembers) {
  ControlsRun r;
  Swatch& below = r.Place<Swatch>(
      "below", SwatchDesign{.control = {.left = 0, .top = 0, .width = 200, .height = 100}, .color = Qt::gray});
  auto canvas = [&](const std::string& name, int left) -> Canvas& {
    return r.Place<Canvas>(name, CanvasDesign{.control = {.left = left, .top = 10, .width = 40, .height = 40}});
  };
  Canvas& lower = canvas("lower", 10);
  Canvas& upper = canvas("upper", 30);  // over lower's right half
  std::vector<std::string> presses;
  for (Canvas* c : {&lower, &upper}) {
    c->OnMouseDown([&presses](Canvas& me, int x, int) {
      presses.push_back(me.Name() + " " + std::to_string(x));
      return false;
    });
  }
  r.ui.Drain();
  QWidget* surface = r.window.ContentWidget();
  PaintingLayer* layer = lower.Layer();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(surface->childAt(15, 15), layer);
  EXPECT_EQ(surface->childAt(100, 50), below.Widget()) << "beside the members the widget below is reached";
  EXPECT_EQ(layer->MemberAt(QPoint(35, 15)), &upper) << "the later one lies above";

  r.ui.Click(lower, QPoint(25, 5));  // under upper
  r.ui.Click(lower, QPoint(5, 5));
  r.ui.Click(upper, QPoint(30, 5));
  EXPECT_EQ(presses, (std::vector<std::string>{"lower 25", "lower 5", "upper 30"}))
      << "a control under another is driven through a widget of its own";

  upper.SetVisible(false);
  r.ui.Drain();
  EXPECT_EQ(surface->childAt(65, 15), below.Widget()) << "a hidden member no longer holds the pointer";
}

// The screen follows every change of the members: what a member covered comes back when it is hidden
// or moves away, and a member moved under a later view stays under it.
TEST(PaintingLayer, TheScreenFollowsItsMembersShownHiddenAndMoved) {
  Runs r;
  r.window.Show();
  testing::WalkOnScreen(r.ui, {{"green hidden", [&] { r.green.SetVisible(false); }},
                               {"green shown", [&] { r.green.SetVisible(true); }},
                               {"green moved over red", [&] { r.green.SetLeft(15); }},
                               {"green moved under the swatch",
                                [&] {
                                  r.green.SetLeft(40);
                                  r.green.SetTop(60);
                                }},
                               {"red moved over yellow, of a layer above",
                                [&] {
                                  r.red.SetLeft(80);
                                  r.red.SetTop(60);
                                }},
                               {"red recoloured", [&] { r.red.SetFillColor(Color::FromRgb(0x800000)); }},
                               {"yellow, alone in its layer, hidden", [&] { r.yellow.SetVisible(false); }},
                               {"yellow shown", [&] { r.yellow.SetVisible(true); }}});
}

}  // namespace
}  // namespace platform
