/*
 * Tests the pairing of a frame, a RoundedEditFieldCanvas, with the edit field that lies inside it.
 * The frame's Open event calls for the pairing, which places and sizes the field from the frame
 * and sets the frame's height; from then on the field moves with its frame. The field learns its
 * frame only when a key is typed. Further tests read pixels from a snapshot of the window to see
 * which border pieces are drawn, with and without their masks.
 */
#include "mainwindow/layout/rounded_edit_field.h"

#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "layout_support.h"

namespace cyclora::testing {
namespace {

RoundedEditFieldCanvas& Frame(const MainWindow& window, const char* name) {
  return window.Get<RoundedEditFieldCanvas>(name);
}

RoundedEditFieldField& Field(const MainWindow& window, const char* name) {
  return window.Get<RoundedEditFieldField>(name);
}

// For luteo the numbers follow from its frame, rcanvas2, at 523,244 and 92 x 20: the field starts
// 10 to the right and 2 down, at 533,246, and is 92 - 20 = 72 wide and 17 high.
TEST(RoundedEditField, TheFramesOpenEventsPutTheFieldsInsideThem) {
  TestRuntime run;
  MainWindow& window = StartProgram(run);
  struct Case {
    const char* field;
    int left, top, width, height;
  };
  for (const Case& c : std::vector<Case>{{"durciclo", 533, 202, 72, 17}, {"luteo", 533, 246, 72, 17}}) {
    const RoundedEditFieldField& field = Field(window, c.field);
    EXPECT_EQ(field.Left(), c.left) << c.field;
    EXPECT_EQ(field.Top(), c.top) << c.field;
    EXPECT_EQ(field.Width(), c.width) << c.field;
    EXPECT_EQ(field.Height(), c.height) << c.field;
    EXPECT_EQ(field.BackColor(), platform::RGB(255, 255, 255)) << c.field;
    EXPECT_EQ(field.MyCanvas(), nullptr) << "until the first key";
  }
  // durciclo is paired twice; the later pairing, with its own frame, decides its place.
  EXPECT_EQ(Frame(window, "rcanvas").MyEditfield(), &Field(window, "durciclo"));
  // Both frames point to the same field, so a frame's MyEditfield does not tell which frame the
  // field was last laid out by.
  EXPECT_EQ(Frame(window, "rcanvas1").MyEditfield(), &Field(window, "durciclo"));
  EXPECT_EQ(Frame(window, "rcanvas2").MyEditfield(), &Field(window, "luteo"));
  for (const char* frame : {"rcanvas", "rcanvas1", "rcanvas2"}) EXPECT_EQ(Frame(window, frame).Height(), 20);
  const platform::Control& date = window.Get<platform::TextField>("fechamens1");
  EXPECT_EQ(date.Left(), 534) << "the date field is never paired";
  EXPECT_EQ(date.Top(), 159);
}

TEST(RoundedEditField, AFieldMovesWithItsFrame) {
  TestRuntime run;
  MainWindow& window = StartProgram(run);
  struct Case {
    const char* frame;
    const char* field;
  };
  for (const Case& c :
       std::vector<Case>{{"rcanvas", "fechamens1"}, {"rcanvas1", "durciclo"}, {"rcanvas2", "luteo"}}) {
    platform::Control& frame = window.Get<platform::Control>(c.frame);
    const platform::Control& field = window.Get<platform::Control>(c.field);
    // Measured at run time, because fechamens1 is placed by the design and not by a pairing. For
    // luteo it is 533 - 523 = 10, so a frame at 730 puts the field at 740.
    const int offset = field.Left() - frame.Left(), top = field.Top();
    frame.SetLeft(730);  // out of the window, as while the mini calendar is open
    EXPECT_EQ(field.Left(), 730 + offset) << c.field;
    // Looks at the real widget as well, since the control's Left alone could change while the
    // widget stays in view.
    EXPECT_FALSE(field.Widget()->geometry().intersects(window.ContentWidget()->rect())) << c.field;
    frame.SetLeft(528);
    EXPECT_EQ(field.Left(), 528 + offset) << c.field;
    EXPECT_EQ(field.Top(), top) << c.field;
  }
}

TEST(RoundedEditField, EveryKeyReachesTheFieldWhichLearnsItsFrame) {
  TestRuntime run;
  MainWindow& window = StartProgramFree(run);
  UiDriver ui;
  struct Case {
    const char* field;
    const char* frame;
    const char* typed;
  };
  for (const Case& c : std::vector<Case>{{"durciclo", "rcanvas1", "285"}, {"luteo", "rcanvas2", "146"}}) {
    RoundedEditFieldField& field = Field(window, c.field);
    ui.Click(field, QPoint(field.Width() - 2, field.Height() / 2));  // after the text
    // Only the third character is typed, as the field already holds the first two: typing 5 after
    // "28" gives "285". Backspace then has to bring back "28".
    ui.TypeText(field, std::string(1, c.typed[2]));
    EXPECT_EQ(field.Text(), c.typed) << c.field;
    EXPECT_EQ(field.MyCanvas(), &Frame(window, c.frame)) << c.field;
    ui.PressKey(window, "Backspace");
    EXPECT_EQ(field.Text(), std::string(c.typed, 2)) << c.field;
    EXPECT_EQ(field.MyCanvas(), &Frame(window, c.frame)) << c.field;
  }
}

TEST(RoundedEditField, FocusOnlyMovesHasFocusWithoutARoundedRing) {
  TestRuntime run;
  MainWindow& window = StartProgramFree(run);
  UiDriver ui;
  RoundedEditFieldField& durciclo = Field(window, "durciclo");
  RoundedEditFieldField& luteo = Field(window, "luteo");
  ui.Click(luteo);
  EXPECT_TRUE(luteo.HasFocus());
  ui.Click(durciclo);
  EXPECT_TRUE(durciclo.HasFocus());
  EXPECT_FALSE(luteo.HasFocus());
  // Checked while durciclo has the focus, when a ring would be drawn.
  EXPECT_FALSE(durciclo.UseRoundedFocusRing());
}

TEST(RoundedEditField, PairingLaysTheFieldOutFromTheFramesGeometryAtThatMoment) {
  TestRuntime run;
  MainWindow& window = StartProgram(run);
  RoundedEditFieldCanvas& frame = Frame(window, "rcanvas2");
  RoundedEditFieldField& luteo = Field(window, "luteo");
  // Changing the frame does not lay the field out again; the new size and locks count only when
  // SetEditField is called.
  frame.SetHeight(30);
  frame.SetWidth(120);
  frame.SetLockRight(true);
  frame.SetLockTop(true);
  frame.SetEditField(luteo);
  EXPECT_EQ(luteo.Top(), 246);
  // The width is again the frame's less 20, here 120 - 20. The height does not carry over: the
  // frame goes back from 30 to 20, and the field's top stays at 246.
  EXPECT_EQ(luteo.Width(), 100);
  EXPECT_EQ(frame.Height(), 20);
  EXPECT_TRUE(luteo.LockRight());
  EXPECT_TRUE(luteo.LockTop());
  EXPECT_FALSE(luteo.LockLeft());
  // Ends the pairing on the frame's side only.
  frame.KillEditfield();
  EXPECT_EQ(frame.MyEditfield(), nullptr);
  EXPECT_EQ(luteo.Width(), 100) << "the field stays as it is";
}

TEST(RoundedEditField, TheFocusOutlineIsAsWideAsTheFrameAndTwoPixelsTaller) {
  TestRuntime run;
  MainWindow& window = StartProgram(run);
  // Starts out null and is filled by the call, so it must be checked before its size is read.
  platform::PicturePtr outline;
  Field(window, "luteo").DrawFocusInPicture(outline);
  ASSERT_NE(outline, nullptr);
  EXPECT_EQ(outline->Width(), 92);
  EXPECT_EQ(outline->Height(), 22);
}

// The three pieces in plain colours, each 20 pixels high, and their masks.
constexpr QRgb kLeft = 0xFFFF0000, kMiddle = 0xFF00FF00, kRight = 0xFF0000FF;

// Fixed at 20 pixels high, the height that a paired frame has.
QImage Solid(int width, QRgb colour) {
  QImage image(width, 20, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

// Opaque but for its first pixel column (left) or its top row (middle).
QImage Mask(int width, bool clearFirstColumn, bool clearTopRow) {
  QImage mask = Solid(width, 0xFF000000);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < width; ++x) {
      if ((clearFirstColumn && x == 0) || (clearTopRow && y == 0)) mask.setPixel(x, y, 0xFFFFFFFF);
    }
  }
  return mask;
}

struct PaintCase {
  std::string name;
  // leftPiece counts only when pieces is true; masks is independent, so masks can be there without
  // the piece they belong to.
  bool pieces, leftPiece, masks;
};

class RoundedFramePainting : public ::testing::TestWithParam<PaintCase> {};

// rcanvas2 lies at 523,244, 92 x 20, with luteo over x 10 to 81 and y 2 to 18 of it.
TEST_P(RoundedFramePainting, DrawsThePiecesThereAreAndNeverFails) {
  const PaintCase& c = GetParam();
  TestRuntime run;
  // The pictures go into the folder before the program starts, so they are there by the time the
  // window is painted.
  if (c.pieces) {
    if (c.leftPiece) run.Folders().PutPicture("REFLeftPic.gif", Solid(10, kLeft));
    run.Folders().PutPicture("REFMiddlePic1.gif", Solid(1, kMiddle));
    run.Folders().PutPicture("REFRightPic.gif", Solid(10, kRight));
  }
  if (c.masks) {
    run.Folders().PutPicture("REFLeftMask.gif", Mask(10, true, false));
    // Mind the names: REFMiddlePic.gif is the mask, and REFMiddlePic1.gif is the piece.
    run.Folders().PutPicture("REFMiddlePic.gif", Mask(1, false, true));
    run.Folders().PutPicture("REFRightMask.gif", Mask(10, false, false));
  }
  MainWindow& window = StartProgram(run);
  UiDriver ui;
  const QImage painted = ui.ContentSnapshot(window);
  // With the frame hidden, the second snapshot gives the colours to expect wherever nothing was
  // drawn.
  Frame(window, "rcanvas2").SetVisible(false);
  const QImage beneath = ui.ContentSnapshot(window);
  // Takes x and y relative to the frame's top left corner. The points used below all miss the
  // field: 5 and 86 lie beside it, and rows 0 and 19 lie above and below it.
  auto at = [](const QImage& image, int x, int y) { return image.pixel(523 + x, 244 + y); };

  const bool left = c.pieces && c.leftPiece;
  EXPECT_EQ(at(painted, 5, 10), left ? kLeft : at(beneath, 5, 10));
  EXPECT_EQ(at(painted, 86, 10), c.pieces ? kRight : at(beneath, 86, 10));
  EXPECT_EQ(at(painted, 40, 19), c.pieces ? kMiddle : at(beneath, 40, 19));
  // A white mask pixel leaves the piece out there.
  EXPECT_EQ(at(painted, 0, 10), left && !c.masks ? kLeft : at(beneath, 0, 10));
  EXPECT_EQ(at(painted, 40, 0), c.pieces && !c.masks ? kMiddle : at(beneath, 40, 0));
}

INSTANTIATE_TEST_SUITE_P(Pieces, RoundedFramePainting,
                         ::testing::Values(PaintCase{"AllSix", true, true, true},
                                           PaintCase{"NoPictures", false, false, false},
                                           PaintCase{"NoMasks", true, true, false},
                                           PaintCase{"NoLeftPiece", true, false, true}),
                         [](const auto& info) { return info.param.name; });

// The right piece is the only picture, so its colour shows where the frame takes its right end to
// be.
TEST(RoundedEditField, AnUnpairedFrameMeasuresItself) {
  TestRuntime run;
  run.Folders().PutPicture("REFRightPic.gif", Solid(10, kRight));
  MainWindow& window = StartProgram(run);
  UiDriver ui;
  RoundedEditFieldCanvas& frame = Frame(window, "rcanvas2");
  frame.SetWidth(120);
  // Paired, the piece starts after the field, at 10 + 72 = 82, and covers 82 to 91, so 85 is
  // inside it although the frame is now 120 wide.
  EXPECT_EQ(ui.ContentSnapshot(window).pixel(523 + 85, 254), kRight) << "paired: from the field's width";
  frame.KillEditfield();
  const QImage alone = ui.ContentSnapshot(window);
  // Unpaired, it covers the last 10 of 120 columns, 110 to 119, so 113 is inside it and 85 no
  // longer is.
  EXPECT_EQ(alone.pixel(523 + 113, 254), kRight) << "unpaired: from its own width";
  EXPECT_NE(alone.pixel(523 + 85, 254), kRight);
}

}  // namespace
}  // namespace cyclora::testing
