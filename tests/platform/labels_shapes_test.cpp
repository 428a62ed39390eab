/*
 * Places labels, group boxes, shapes and lines in a test window and checks two sides of them: the
 * values their getters give back, and what reaches the Qt widget or the pixels. Each test builds
 * its own ControlsRun, so nothing carries over from one test to the next. The pixel tests place
 * their controls first, take one snapshot of the window's content and then sample it, by exact
 * points or by counting the pixels that differ from the background.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QRect>
#include <vector>

#include "controls_support.h"
#include "platform/widgets/group_box.h"
#include "platform/widgets/shapes.h"
#include "platform/widgets/static_text.h"

namespace platform {
namespace {

using tests::ControlsRun;
using tests::Rgb;

// Pixels in the area that differ from the window's background.
int Ink(const QImage& image, QRect area) {
  // The bottom right pixel stands for the background, so a test that uses Ink must leave that
  // corner of the window uncovered. With a control there, the empty areas would count as ink.
  QColor background = image.pixelColor(image.width() - 1, image.height() - 1);
  int ink = 0;
  // QRect's bottom and right are the last row and column inside it, hence <=. The area {0, 0, 40,
  // 20} covers x 0 to 39 and y 0 to 19, 800 pixels.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) ink += image.pixelColor(x, y) != background ? 1 : 0;
  }
  return ink;
}

// The values are picked to show a loss on the way: 12.5 would become 12 in an integer, and
// 0x000001 is one step from black, so a rounded colour would equal 0x000000.
TEST(StaticText, ValuesReadBackExactlyAsSet) {
  ControlsRun r;
  auto& label = r.Place<StaticText>(
      "label", StaticTextDesign{.control = {.left = 10, .top = 10, .width = 90, .height = 38},
                                .text = "Avoid Sex\r(Unprotected)",
                                .textFont = "SmallSystem",
                                .textSize = 12.5,
                                .textColor = Color::FromRgb(0x000001),
                                .bold = true,
                                .multiline = true,
                                .textAlign = 2});
  EXPECT_EQ(label.Text(), "Avoid Sex\r(Unprotected)");
  EXPECT_EQ(label.TextFont(), "SmallSystem");
  EXPECT_EQ(label.TextSize(), 12.5);
  EXPECT_EQ(label.TextColor(), Color::FromRgb(0x000001));
  EXPECT_NE(label.TextColor(), Color::FromRgb(0x000000)) << "the empty-cell marker is not black";
  EXPECT_TRUE(label.Bold());
  EXPECT_FALSE(label.Italic());
  EXPECT_TRUE(label.Multiline());
  EXPECT_EQ(label.TextAlign(), 2);
  label.SetEnabled(false);
  EXPECT_EQ(label.TextColor(), Color::FromRgb(0x000001)) << "a disabled label keeps its colour";
}

// The labels are much wider than their text, so alignment shows as ink at one place and none at
// another. The areas keep a distance from the expected edges of the text, because the exact glyph
// widths depend on the font.
TEST(StaticText, AlignmentAndWrappingShowInThePixels) {
  ControlsRun r;
  StaticTextDesign base{.text = "MW", .textSize = 14};
  // Copies the base design, so that the three labels differ only in name, top and alignment: 0 is
  // left, 1 centre and 2 right.
  auto make = [&](const std::string& name, int top, int align) {
    StaticTextDesign d = base;
    d.control = {.left = 0, .top = top, .width = 120, .height = 20};
    d.textAlign = align;
    r.Place<StaticText>(name, d);
  };
  make("left", 0, 0);
  make("centre", 30, 1);
  make("right", 60, 2);
  // This label and the next have the same text and size and differ in multiline alone, so wrapping
  // must come from that flag.
  r.Place<StaticText>("wrapped",
                      StaticTextDesign{.control = {.left = 150, .top = 0, .width = 90, .height = 38},
                                       .text = "Avoid Sex (Unprotected)",
                                       .multiline = true});
  r.Place<StaticText>("single",
                      StaticTextDesign{.control = {.left = 150, .top = 50, .width = 90, .height = 38},
                                       .text = "Avoid Sex (Unprotected)"});
  QImage image = r.ui.ContentSnapshot(r.window);
  EXPECT_GT(Ink(image, {0, 0, 40, 20}), 0);
  EXPECT_EQ(Ink(image, {80, 0, 40, 20}), 0);
  // The centred text must leave both ends free, x 0 to 34 here and 85 to 119 below, and show in
  // the middle, x 45 to 74.
  EXPECT_EQ(Ink(image, {0, 30, 35, 20}), 0);
  EXPECT_EQ(Ink(image, {85, 30, 35, 20}), 0);
  EXPECT_GT(Ink(image, {45, 30, 30, 20}), 0);
  EXPECT_EQ(Ink(image, {0, 60, 40, 20}), 0);
  EXPECT_GT(Ink(image, {80, 60, 40, 20}), 0);
  // Only the lower half of each 38 pixel label is counted: y 19 to 37 for the one at top 0, and y
  // 69 to 87 for the one at top 50.
  EXPECT_GT(Ink(image, {150, 19, 90, 19}), 0) << "wraps to a second line";
  EXPECT_EQ(Ink(image, {150, 69, 90, 19}), 0) << "a single line does not wrap";
}

// A size of 0 asks for the face's own default, 11 pixels for SmallSystem and 13 for the others
// here; another size is taken as pixels. The two system names match in any of the letter cases
// tried, and other names go to Qt as they are.
TEST(Fonts, SystemFacesAreTheApplicationFontAtThirteenAndElevenPixels) {
  struct Case {
    std::string face;
    double size;
    bool applicationFamily;
    int pixels;
  };
  ControlsRun r;
  const QString application = QApplication::font().family();
  for (const Case& c : std::vector<Case>{{"System", 0, true, 13},
                                         {"SmallSystem", 0, true, 11},
                                         {"smallSystem", 0, true, 11},
                                         {"SYSTEM", 24, true, 24},
                                         {"SmallSystem", 12, true, 12},
                                         {"genevacy", 0, false, 13},
                                         {"Helvetica,", 10, false, 10}}) {
    // A group box serves as the carrier, since its widget's font can be read directly.
    GroupBox& box = r.window.New<GroupBox>();
    r.window.SetProperties(
        box, GroupBoxDesign{.control = {.width = 50, .height = 50}, .textFont = c.face, .textSize = c.size});
    QFont font = box.Widget()->font();
    EXPECT_EQ(font.pixelSize(), c.pixels) << c.face;
    if (c.applicationFamily) {
      EXPECT_EQ(font.family(), application) << c.face;
    } else {
      // Compares the family asked for, not the one Qt finds, so the test does not need these fonts
      // installed. The comma in "Helvetica," must stay part of the name. value(0) gives an empty
      // string if the list is empty, which fails here without reading out of range.
      EXPECT_EQ(font.families().value(0), QString::fromStdString(c.face)) << "asked for by name";
    }
    // The getters keep the request, not the result: size 0 reads back as 0 though the font has 11
    // or 13 pixels.
    EXPECT_EQ(box.TextFont(), c.face);
    EXPECT_EQ(box.TextSize(), c.size);
  }
}

// Qt takes a single & in a group box title as the mark of a shortcut letter and shows && as one &.
// The control therefore doubles it for the widget, while Caption keeps the text as set.
TEST(GroupBox, CaptionsShowAmpersandsAsWrittenAndAnEmptyOneShowsNone) {
  ControlsRun r;
  auto& box = r.Place<GroupBox>(
      "box",
      GroupBoxDesign{.control = {.width = 100, .height = 60}, .caption = "Fertile & Days", .bold = true});
  auto* view = static_cast<QGroupBox*>(box.Widget());
  EXPECT_EQ(box.Caption(), "Fertile & Days");
  EXPECT_EQ(view->title(), QStringLiteral("Fertile && Days"));
  box.SetCaption("");
  EXPECT_TRUE(view->title().isEmpty());
  EXPECT_TRUE(box.Bold());
}

TEST(Shapes, ValuesReadBackExactlyAsSet) {
  ControlsRun r;
  auto& oval = r.Place<Oval>("oval", OvalDesign{.control = {.width = 20, .height = 20},
                                                .fillColor = Color::FromRgb(0xFDFFC9),
                                                .borderColor = Color::FromRgb(0x8F8F8F),
                                                .borderWidth = 3});
  EXPECT_EQ(oval.FillColor(), Color::FromRgb(0xFDFFC9));
  EXPECT_EQ(oval.BorderColor(), Color::FromRgb(0x8F8F8F));
  EXPECT_EQ(oval.BorderWidth(), 3);
  auto& band = r.Place<RoundRectangle>(
      "band",
      RoundRectangleDesign{
          .control = {.width = 42, .height = 15}, .borderWidth = 0, .ovalWidth = 16, .ovalHeight = 12});
  EXPECT_EQ(band.OvalWidth(), 16);
  EXPECT_EQ(band.OvalHeight(), 12);
  EXPECT_EQ(band.BorderWidth(), 0);
  EXPECT_EQ(band.FillColor(), Color::FromRgb(0xFFFFFF)) << "the default fill";
  auto& cell = r.Place<Rectangle>("cell", RectangleDesign{.control = {.width = 44, .height = 36},
                                                          .borderColor = Color::FromRgb(0x123456)});
  // The fallback works for each edge by itself: once the top left is set to 0xBCBCBC, the bottom
  // right still gives the border's 0x123456.
  EXPECT_EQ(cell.TopLeftColor(), Color::FromRgb(0x123456)) << "an edge never set takes the border colour";
  cell.SetTopLeftColor(Color::FromRgb(0xBCBCBC));
  EXPECT_EQ(cell.TopLeftColor(), Color::FromRgb(0xBCBCBC));
  EXPECT_EQ(cell.BottomRightColor(), Color::FromRgb(0x123456));
}

// The cell at 10, 10 of 44 by 36 covers x 10 to 53 and y 10 to 45, so its last column is 53 and
// its last row 45. The edges are sampled near their middles, away from the corners where two
// colours meet.
TEST(Shapes, RectangleEdgesTakeTheirOwnColours) {
  ControlsRun r;
  r.Place<Rectangle>("cell", RectangleDesign{.control = {.left = 10, .top = 10, .width = 44, .height = 36},
                                             .fillColor = Color::FromRgb(0xFFF3C7),
                                             .topLeftColor = Color::FromRgb(0xBCBCBC),
                                             .bottomRightColor = Color::FromRgb(0x8B8B8B),
                                             .borderWidth = 1});
  r.Place<Rectangle>("flat", RectangleDesign{.control = {.left = 60, .top = 10, .width = 20, .height = 13},
                                             .fillColor = Color::FromRgb(0x4C533C),
                                             .borderWidth = 0});
  QImage image = r.ui.ContentSnapshot(r.window);
  EXPECT_EQ(image.pixelColor(30, 10), Rgb(0xBCBCBC)) << "top";
  EXPECT_EQ(image.pixelColor(10, 30), Rgb(0xBCBCBC)) << "left";
  EXPECT_EQ(image.pixelColor(30, 45), Rgb(0x8B8B8B)) << "bottom";
  EXPECT_EQ(image.pixelColor(53, 30), Rgb(0x8B8B8B)) << "right";
  EXPECT_EQ(image.pixelColor(30, 30), Rgb(0xFFF3C7));
  // The flat one covers x 60 to 79 and y 10 to 22. Its first and last pixels must have the fill
  // colour, so a width of 0 leaves no outline at all.
  EXPECT_EQ(image.pixelColor(60, 10), Rgb(0x4C533C)) << "no border drawn";
  EXPECT_EQ(image.pixelColor(79, 22), Rgb(0x4C533C));
}

// Both end points belong to the line: from y 57 to y 157 it colours 101 pixels though its height
// is 100. The samples avoid 66, 92, where the two lines cross.
TEST(Line, LinesOfZeroWidthOrHeightAreDrawnAlongTheirPoints) {
  ControlsRun r;
  auto& vertical =
      r.Place<Line>("v", LineDesign{.control = {.left = 66, .top = 57, .width = 0, .height = 100},
                                    .x1 = 66,
                                    .y1 = 57,
                                    .x2 = 66,
                                    .y2 = 157,
                                    .lineColor = Color::FromRgb(0x818181),
                                    .borderWidth = 1});
  // No borderWidth is given, so this one also checks that the default leaves the row below the
  // line free.
  r.Place<Line>("h", LineDesign{.control = {.left = 23, .top = 92, .width = 200, .height = 0},
                                .x1 = 23,
                                .y1 = 92,
                                .x2 = 223,
                                .y2 = 92,
                                .lineColor = Color::FromRgb(0xA9A9A9)});
  EXPECT_EQ(vertical.Width(), 0) << "the view is wider, the control is not";
  // A rectangle of zero width contains no point, so finding the line here cannot rest on the
  // control's own bounds.
  EXPECT_EQ(r.ui.ControlUnder(r.window, QPoint(66, 100)), &vertical) << "the pointer reaches it";
  QImage image = r.ui.ContentSnapshot(r.window);
  EXPECT_EQ(image.pixelColor(66, 57), Rgb(0x818181));
  EXPECT_EQ(image.pixelColor(66, 157), Rgb(0x818181));
  EXPECT_NE(image.pixelColor(65, 100), Rgb(0x818181));
  EXPECT_NE(image.pixelColor(67, 100), Rgb(0x818181));
  EXPECT_EQ(image.pixelColor(23, 92), Rgb(0xA9A9A9));
  EXPECT_EQ(image.pixelColor(223, 92), Rgb(0xA9A9A9));
  EXPECT_NE(image.pixelColor(120, 93), Rgb(0xA9A9A9));
}

// Left and Top are tied to the first point, but differently: SetX1 moves one end and stretches the
// line, while SetTop moves the whole line, taking both ends from 92 to 100.
TEST(Line, TheFirstPointIsLeftAndTopAndMovesWithTheLine) {
  ControlsRun r;
  auto& line = r.Place<Line>(
      "line", LineDesign{.control = {.left = 23, .top = 92}, .x1 = 23, .y1 = 92, .x2 = 328, .y2 = 92});
  EXPECT_EQ(line.Left(), 23);
  line.SetX1(30);
  EXPECT_EQ(line.Left(), 30);
  EXPECT_EQ(line.X2(), 328) << "setting one point leaves the other";
  line.SetTop(100);  // as when its design parent moves
  EXPECT_EQ(line.Y1(), 100);
  EXPECT_EQ(line.Y2(), 100);
  EXPECT_EQ(line.X2(), 328);
}

}  // namespace
}  // namespace platform
