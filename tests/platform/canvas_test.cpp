/*
 * Draws canvases over a blue window backdrop and reads pixels back from a snapshot of the window's
 * content. Pixel positions are in window coordinates, so a canvas at (10, 10) shows its own pixel
 * (2, 2) at (12, 12). Other tests follow an exception thrown while painting, the stored flags and
 * the mouse coordinates handed to a handler.
 */
#include "platform/widgets/canvas.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QWidget>
#include <vector>

#include "controls_support.h"
#include "platform/core/exceptions.h"

namespace platform {
namespace {

using tests::ControlsRun;

// The format has an alpha channel, so a colour's own transparency is kept.
PicturePtr Filled(int w, int h, QColor color) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(color);
  return std::make_shared<Picture>(image);
}

// A window whose backdrop is blue, so that what a canvas leaves transparent shows blue.
struct CanvasRun : ControlsRun {
  CanvasRun() { window.SetBackdrop(Filled(300, 200, Qt::blue)); }
  Canvas& Make(const std::string& name, int left, int top, int width, int height,
               PicturePtr backdrop = nullptr) {
    return Place<Canvas>(name,
                         CanvasDesign{.control = {.left = left, .top = top, .width = width, .height = height},
                                      .backdrop = std::move(backdrop)});
  }
};

TEST(Canvas, TheBackdropIsDrawnAtItsOwnSizeWithItsMaskAndTransparency) {
  CanvasRun r;
  PicturePtr masked = Filled(20, 10, Qt::red);
  QImage mask(20, 10, QImage::Format_ARGB32);
  mask.fill(Qt::white);
  // Columns 0 to 4 of the mask are black and opaque, 5 to 9 mid-grey, 10 to 19 white and clear. On
  // screen they begin at x = 10, so x = 12, 17 and 25 sample one of each.
  for (int x = 0; x < 10; ++x) {
    for (int y = 0; y < 10; ++y) mask.setPixelColor(x, y, x < 5 ? Qt::black : QColor(128, 128, 128));
  }
  masked->Mask(true)->Graphics().DrawPicture(std::make_shared<Picture>(mask), 0, 0);
  r.Make("masked", 10, 10, 40, 20, masked);  // larger than its backdrop: not stretched

  PicturePtr icon = Filled(10, 10, Qt::white);
  icon->Graphics().DrawPicture(Filled(4, 4, Qt::green), 3, 3);
  // White becomes transparent, so the icon's corner shows the window's blue while the green square
  // from (3, 3) to (6, 6) stays.
  icon->SetTransparent(1);
  r.Make("icon", 60, 10, 10, 10, icon);

  QImage screen = r.ui.ContentSnapshot(r.window);
  EXPECT_EQ(screen.pixelColor(12, 12), QColor(Qt::red)) << "opaque mask";
  QColor half = screen.pixelColor(17, 12);
  EXPECT_NEAR(half.red(), 128, 2) << "grey mask: half red over the blue";
  EXPECT_NEAR(half.blue(), 127, 2);
  EXPECT_EQ(screen.pixelColor(25, 12), QColor(Qt::blue)) << "white mask";
  // This is (30, 15) in the canvas: inside its 40 by 20, but outside the 20 by 10 picture.
  EXPECT_EQ(screen.pixelColor(40, 25), QColor(Qt::blue)) << "beyond the backdrop's own size";
  EXPECT_EQ(screen.pixelColor(61, 11), QColor(Qt::blue)) << "white made transparent";
  EXPECT_EQ(screen.pixelColor(64, 14), QColor(Qt::green));
}

TEST(Canvas, GraphicsInsidePaintIsTheScreenAndOutsideALayerAboveTheBackdrop) {
  CanvasRun r;
  Canvas& canvas = r.Make("frame", 10, 10, 30, 20, Filled(30, 20, Qt::yellow));
  int paints = 0;
  canvas.OnPaint([&](Canvas& me, Graphics& g) {
    ++paints;
    EXPECT_EQ(&me.Graphics(), &g) << "the canvas's own surface while it paints";
    EXPECT_EQ(g.Width(), me.Width());
    me.Graphics().DrawPicture(Filled(5, 5, Qt::green), 0, 0);
  });
  // Drawn once into a layer that outlasts the call, whereas the green square is drawn anew by the
  // handler at each paint.
  canvas.Graphics().DrawPicture(Filled(5, 5, Qt::red), 10, 0);  // outside a paint
  QImage screen = r.ui.ContentSnapshot(r.window);
  EXPECT_GE(paints, 1);
  EXPECT_EQ(screen.pixelColor(11, 11), QColor(Qt::green));
  EXPECT_EQ(screen.pixelColor(21, 11), QColor(Qt::red)) << "the layer lies above the backdrop";
  EXPECT_EQ(screen.pixelColor(31, 25), QColor(Qt::yellow));

  // Even one pixel more in width is a new size, so the red square must be gone and the yellow
  // backdrop show there again.
  canvas.SetWidth(31);  // the layer is dropped with the old size
  screen = r.ui.ContentSnapshot(r.window);
  EXPECT_EQ(screen.pixelColor(21, 11), QColor(Qt::yellow));
}

TEST(Canvas, AnExceptionInPaintNeverLeavesThePaintTheDispatcherReportsIt) {
  CanvasRun r;
  Canvas& canvas = r.Make("rcanvas", 10, 10, 30, 20, Filled(30, 20, Qt::yellow));
  canvas.OnPaint([](Canvas& me, Graphics&) { me.Graphics().DrawPicture(nullptr, 0, 0); });
  // Has to be announced before the snapshot, because taking the snapshot runs the paint handler
  // that throws.
  r.run.ExpectUnhandledException();
  QImage screen = r.ui.ContentSnapshot(r.window);
  EXPECT_EQ(screen.pixelColor(15, 15), QColor(Qt::yellow)) << "the backdrop was drawn before";
  r.ui.Drain();
  ASSERT_FALSE(r.messages->UnhandledExceptions().empty());
  EXPECT_EQ(r.messages->UnhandledExceptions().front().className, "NilObjectException");
}

// A canvas is drawn by its window's painting layer, which takes no focus, whatever AcceptFocus says.
TEST(Canvas, FlagsAreStoredAndACanvasTakesNoFocus) {
  CanvasRun r;
  Canvas& canvas = r.Place<Canvas>(
      "Canvas3", CanvasDesign{.control = {.left = 10, .top = 10, .width = 24, .height = 24, .tabStop = false},
                              .acceptFocus = false,
                              .acceptTabs = true,
                              .useFocusRing = false,
                              .doubleBuffer = true,
                              .eraseBackground = false});
  EXPECT_FALSE(canvas.AcceptFocus());
  EXPECT_TRUE(canvas.AcceptTabs());
  EXPECT_FALSE(canvas.UseFocusRing());
  EXPECT_TRUE(canvas.DoubleBuffer());
  EXPECT_FALSE(canvas.EraseBackground());
  canvas.SetAcceptFocus(true);
  EXPECT_TRUE(canvas.AcceptFocus());
  r.ui.Drain();
  // The point lies inside the canvas, which covers 10 to 33 both ways, so this finds the widget
  // that shows it.
  QWidget* view = r.window.ContentWidget()->childAt(20, 20);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(canvas.Backdrop(), nullptr);

  std::vector<QPoint> presses;
  canvas.OnMouseDown([&](Canvas&, int x, int y) {
    presses.emplace_back(x, y);
    return false;
  });
  // The handler receives the point relative to the canvas, (3, 20), and not the window's (13, 30).
  r.ui.Click(canvas, QPoint(3, 20));
  EXPECT_EQ(presses, std::vector<QPoint>{QPoint(3, 20)});
}

}  // namespace
}  // namespace platform
