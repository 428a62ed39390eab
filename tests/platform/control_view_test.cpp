/*
 * Tests how controls behave in their window: visibility, position, stacking, focus, flags, the
 * Return key, and the backdrop and back colour behind them. Small window classes build coloured
 * swatches from designs, and the tests compare the controls' own values with those of their Qt
 * widgets or with pixels of a snapshot. A design parent is a relation by name: it governs showing
 * and moving, but does not clip a child or disable it.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <QWidget>
#include <memory>

#include "controls_support.h"
#include "platform/testing/test_runtime.h"
#include "platform/testing/ui_driver.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/window.h"
#include "widgets_support.h"

namespace platform {
namespace {

using tests::Swatch;
using tests::SwatchDesign;

// frame (hidden in the design) holds field, which holds mark; sibling lies beside them.
class NestedWindow : public Window {
 protected:
  void Layout() override { SetProperties(WindowDesign{.width = 200, .height = 120}); }
  void CreateControls() override {
    // Positions are given in the window's coordinates, also for controls inside another: field
    // lies at (20, 20) in the window, which is (10, 10) within the frame.
    Make("frame", {.name = "frame", .left = 10, .top = 10, .width = 100, .height = 80, .visible = false},
         Qt::red);
    Make("field",
         {.name = "field", .left = 20, .top = 20, .width = 40, .height = 30, .initialParent = "frame"},
         Qt::green);
    Make("mark", {.name = "mark", .left = 25, .top = 25, .width = 5, .height = 5, .initialParent = "field"},
         Qt::blue);
    Make("sibling", {.name = "sibling", .left = 150, .top = 10, .width = 20, .height = 20}, Qt::yellow);
  }

 private:
  // Makes the control, enters it under its name, then applies the design. The design refers to its
  // parent by name, so a parent has to be made before its children.
  void Make(const std::string& name, ControlDesign design, QColor color) {
    auto& control = New<Swatch>();
    AddControl(name, control);
    SetProperties(control, SwatchDesign{.control = design, .color = color});
  }
};

struct Shown {
  bool frame, field, mark;
};

Shown ShownState(NestedWindow& window) {
  // isVisibleTo asks whether the widget would be seen if the content area were, so the answer does
  // not depend on the window being on screen.
  return {window.Get<Swatch>("frame").Widget()->isVisibleTo(window.ContentWidget()),
          window.Get<Swatch>("field").Widget()->isVisibleTo(window.ContentWidget()),
          window.Get<Swatch>("mark").Widget()->isVisibleTo(window.ContentWidget())};
}

TEST(ControlView, ChildrenAreSeenOnlyWhileTheirParentsAre) {
  testing::TestRuntime run;
  NestedWindow& window = ProgramGlobal<WindowSlot<NestedWindow>>().Get();
  auto& frame = window.Get<Swatch>("frame");
  auto& field = window.Get<Swatch>("field");
  auto& mark = window.Get<Swatch>("mark");
  EXPECT_EQ(field.ParentControl(), &frame);

  Shown hidden = ShownState(window);
  EXPECT_FALSE(hidden.frame || hidden.field || hidden.mark);
  EXPECT_TRUE(field.Visible()) << "the own flag stays as the design set it";
  EXPECT_FALSE(field.IsShown());

  frame.SetVisible(true);
  Shown opened = ShownState(window);
  EXPECT_TRUE(opened.frame && opened.field && opened.mark);
  EXPECT_TRUE(mark.IsShown());

  // The frame goes off and on again while field's own flag is off. Showing the frame must not
  // switch field back on, and mark stays unseen because its parent is, although its own flag is
  // still on.
  field.SetVisible(false);
  frame.SetVisible(false);
  frame.SetVisible(true);
  Shown partly = ShownState(window);
  EXPECT_TRUE(partly.frame);
  EXPECT_FALSE(partly.field) << "showing the parent shows only children whose own flag is on";
  EXPECT_FALSE(partly.mark);
  EXPECT_TRUE(mark.Visible());
}

TEST(ControlView, MovingAControlMovesTheControlsInsideItResizingMovesNothing) {
  testing::TestRuntime run;
  NestedWindow& window = ProgramGlobal<WindowSlot<NestedWindow>>().Get();
  auto& frame = window.Get<Swatch>("frame");
  auto& mark = window.Get<Swatch>("mark");
  // The frame moves from 10 to 730, that is by 720, and takes field from 20 to 740 and mark, two
  // levels down, from 25 to 745. Setting the top from 10 to 0 brings mark from 25 to 15.
  frame.SetLeft(730);  // out of the window and back, as a panel is put away
  frame.SetTop(0);
  EXPECT_EQ(window.Get<Swatch>("field").Left(), 740);
  EXPECT_EQ(mark.Left(), 745);
  EXPECT_EQ(mark.Top(), 15);
  // The widget's geometry has the same numbers as the control's position, so it too is counted
  // from the content area and not from the design parent.
  EXPECT_EQ(mark.Widget()->geometry(), QRect(745, 15, 5, 5));
  frame.SetLeft(10);
  frame.SetWidth(30);
  frame.SetHeight(200);
  // Back at its old left but still at top 0, hence 15. The new width and height of the frame have
  // changed neither the place nor the size of mark.
  EXPECT_EQ(mark.Widget()->geometry(), QRect(25, 15, 5, 5));
  EXPECT_EQ(window.Get<Swatch>("sibling").Left(), 150) << "not inside the frame";
  mark.SetLeft(26);
  EXPECT_EQ(window.Get<Swatch>("field").Left(), 20) << "moving a child leaves its parent";
}

// Three overlapping swatches: later ones lie above earlier ones, across design parents.
class StackWindow : public Window {
 protected:
  void Layout() override { SetProperties(WindowDesign{.width = 100, .height = 100}); }
  void CreateControls() override {
    Make("below", {.name = "below", .left = 0, .top = 0, .width = 60, .height = 60}, Qt::red);
    Make("middle", {.name = "middle", .left = 20, .top = 20, .width = 60, .height = 60}, Qt::green);
    // inside the lowest one, made last: above the middle one all the same
    Make("top", {.name = "top", .left = 40, .top = 40, .width = 50, .height = 50, .initialParent = "below"},
         Qt::blue);
  }

 private:
  void Make(const std::string& name, ControlDesign design, QColor color) {
    auto& control = New<Swatch>();
    AddControl(name, control);
    SetProperties(control, SwatchDesign{.control = design, .color = color});
  }
};

TEST(ControlView, LaterControlsLieAboveEarlierOnes) {
  testing::TestRuntime run;
  StackWindow& window = ProgramGlobal<WindowSlot<StackWindow>>().Get();
  testing::UiDriver ui;
  // Of the points read, (10, 10) lies in the lowest swatch alone, (30, 30) in the lower two and
  // (50, 50) in all three. (85, 85) is in the top one, which runs from 40 to 90, well past its
  // parent's edge at 60.
  QImage image = ui.ContentSnapshot(window);
  EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(30, 30), QColor(Qt::green));
  EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::blue));
  EXPECT_EQ(image.pixelColor(85, 85), QColor(Qt::blue)) << "not clipped to its design parent";
  // Takes the top swatch away with its parent, so the middle one, a child of neither, is what
  // remains at (50, 50).
  window.Get<Swatch>("below").SetVisible(false);
  image = ui.ContentSnapshot(window);
  EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::green)) << "hidden with its parent";
}

// A swatch that accepts the keyboard; whether Tab reaches it still depends on tabStop and on its
// place in the window.
class FocusSwatch : public Swatch {
 protected:
  bool TakesFocus() const override { return true; }
};

class FocusWindow : public Window {
 protected:
  void Layout() override { SetProperties(WindowDesign{.width = 100, .height = 100}); }
  void CreateControls() override {
    Make<FocusSwatch>("field", {.name = "field", .left = 10, .top = 10, .width = 20, .height = 20});
    // The window is 100 wide, so 730 puts this control outside the content area.
    Make<FocusSwatch>("model", {.name = "model", .left = 730, .top = 10, .width = 20, .height = 20});
    Make<FocusSwatch>(
        "clickOnly",
        {.name = "clickOnly", .left = 40, .top = 10, .width = 20, .height = 20, .tabStop = false});
    Make<Swatch>("picture", {.name = "picture", .left = 70, .top = 10, .width = 20, .height = 20});
  }

 private:
  template <class T>
  void Make(const std::string& name, ControlDesign design) {
    auto& control = New<T>();
    AddControl(name, control);
    SetProperties(control, SwatchDesign{.control = design});
  }
};

TEST(ControlView, KeyboardFocusOnlyForControlsThatTakeItInsideTheWindow) {
  testing::TestRuntime run;
  FocusWindow& window = ProgramGlobal<WindowSlot<FocusWindow>>().Get();
  auto policy = [&](const std::string& name) { return window.Get<Swatch>(name).Widget()->focusPolicy(); };
  EXPECT_EQ(policy("field"), Qt::StrongFocus);
  EXPECT_EQ(policy("model"), Qt::NoFocus) << "outside the content area nobody sees it";
  EXPECT_EQ(policy("clickOnly"), Qt::ClickFocus);
  EXPECT_EQ(policy("picture"), Qt::NoFocus);
  // The focus policy has to be worked out again on every move: at 50 the control is inside the
  // window and becomes a Tab stop.
  window.Get<Swatch>("model").SetLeft(50);
  EXPECT_EQ(policy("model"), Qt::StrongFocus);
}

TEST(ControlView, FlagsReadBackAsSetAndReachTheWidget) {
  testing::TestRuntime run;
  NestedWindow& window = ProgramGlobal<WindowSlot<NestedWindow>>().Get();
  auto& frame = window.Get<Swatch>("frame");
  auto& field = window.Get<Swatch>("field");
  frame.SetEnabled(false);
  // Disabling the frame must not grey out what lies in it. Qt disables the children of a disabled
  // widget, so the field's widget is asked as well as its flag.
  EXPECT_TRUE(field.Enabled()) << "not inherited";
  EXPECT_TRUE(field.Widget()->isEnabledTo(window.ContentWidget()));
  // The program's line break is a carriage return and Qt's tool tip wants a line feed. The text is
  // converted for the widget only; HelpTag() gives back what was set.
  field.SetHelpTag("Line one\rLine two");
  EXPECT_EQ(field.HelpTag(), "Line one\rLine two");
  EXPECT_EQ(field.Widget()->toolTip(), QStringLiteral("Line one\nLine two"));
  field.SetMouseCursor(MouseCursor::FingerPointer);
  EXPECT_EQ(field.Widget()->cursor().shape(), Qt::PointingHandCursor);
  // WA_SetCursor tells whether a widget has a cursor of its own. Going back to the standard
  // pointer has to clear it, not set an arrow.
  EXPECT_FALSE(frame.Widget()->testAttribute(Qt::WA_SetCursor)) << "only over that control";
  field.SetMouseCursor(MouseCursor::StandardPointer);
  EXPECT_FALSE(field.Widget()->testAttribute(Qt::WA_SetCursor));
}

// Default buttons stand in as swatches that answer the Return key.
class DefaultSwatch : public Swatch {
 protected:
  bool AnswersReturn() const override { return true; }
  // Writes to the log shared by the tests' helpers, where the order of entries shows which button
  // answered each Return.
  void AnswerReturn() override { tests::Log().Add("pushed " + Name()); }
};

class DefaultsWindow : public Window {
 protected:
  void Layout() override {
    SetProperties(WindowDesign{.width = 100, .height = 100});
    auto backdrop = QImage(100, 100, QImage::Format_ARGB32);
    backdrop.fill(Qt::magenta);
    SetBackdrop(std::make_shared<Picture>(backdrop));
  }
  void CreateControls() override {
    // The order matters: ok is the last default made, so it would answer Return first, then agree,
    // then calcular. The plain swatch comes after them and does not answer Return, so being last
    // must not make it the choice.
    for (const char* name : {"calcular", "agree", "ok", "plain"}) {
      // The two branches have different types, so one is cast to the common base. The cast back to
      // Swatch below holds because DefaultSwatch is a Swatch too.
      Control& control =
          std::string(name) == "plain" ? static_cast<Control&>(New<Swatch>()) : New<DefaultSwatch>();
      AddControl(name, control);
      SetProperties(
          static_cast<Swatch&>(control),
          SwatchDesign{.control = {.name = name, .left = 10, .top = 10, .width = 20, .height = 20}});
    }
  }
};

TEST(ControlView, ReturnPushesTheLastMadeDefaultThatIsShownAndEnabled) {
  testing::TestRuntime run;
  DefaultsWindow& window = ProgramGlobal<WindowSlot<DefaultsWindow>>().Get();
  testing::UiDriver ui;
  // With ok hidden, Return goes to agree; with agree disabled, to calcular. Once that is disabled
  // as well the third Return finds no default, so the log has two entries for three keys.
  window.Get<Swatch>("ok").SetVisible(false);
  ui.PressReturn(window);
  window.Get<Swatch>("agree").SetEnabled(false);
  ui.PressReturn(window);
  window.Get<Swatch>("calcular").SetEnabled(false);
  ui.PressReturn(window);
  EXPECT_EQ(tests::Log().entries, (std::vector<std::string>{"pushed agree", "pushed calcular"}));
}

TEST(ControlView, BackdropLiesBehindEveryControl) {
  testing::TestRuntime run;
  DefaultsWindow& window = ProgramGlobal<WindowSlot<DefaultsWindow>>().Get();
  testing::UiDriver ui;
  // (5, 5) is beside the controls, which start at 10, and shows the backdrop; (15, 15) is inside
  // them and shows a swatch.
  QImage image = ui.ContentSnapshot(window);
  EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::magenta));
  EXPECT_EQ(image.pixelColor(15, 15), QColor(Qt::gray));
}

// The backdrop on screen is Qt's drawing of the picture's composite over the back colour, pixel for
// pixel: every alpha of a translucent picture, a mask's grey levels, and the picture as it is when it
// is set again after a change.
TEST(ControlView, BackdropIsOnScreenAsQtDrawsItsCompositeOverTheBackColor) {
  tests::ControlsRun r;
  r.window.SetProperties(WindowDesign{.hasBackColor = true, .backColor = Color::FromRgb(0x3080C0)});
  QImage translucent(256, 200, QImage::Format_ARGB32);
  for (int y = 0; y < 200; ++y) {
    // Column x has alpha x, so the 256 columns go through every alpha from 0 to 255, with colours
    // that differ from row to row.
    for (int x = 0; x < 256; ++x) translucent.setPixel(x, y, qRgba(y, 255 - y, (x * 7) & 255, x));
  }
  translucent.setPixel(255, 0, qRgba(250, 10, 20, 255));
  auto picture = std::make_shared<Picture>(translucent);
  QImage mask(256, 200, QImage::Format_ARGB32);
  mask.fill(Qt::black);
  // The last row of the mask runs from black at x = 0 to white at x = 255. At its right end the
  // picture is opaque but the mask hides it, so the back colour must show.
  for (int x = 0; x < 256; ++x) mask.setPixelColor(x, 199, QColor(x, x, x));
  picture->Mask(true)->Graphics().DrawPicture(std::make_shared<Picture>(mask), 0, 0);
  r.window.SetBackdrop(picture);
  r.window.Show();

  // Takes the picture of the whole window and cuts out the content area, whose offset within the
  // frame comes from mapTo.
  const auto content = [&r] {
    const QImage screen = r.ui.Screen(r.window);
    QWidget* surface = r.window.ContentWidget();
    return screen.copy(QRect(surface->mapTo(r.window.FrameWidget(), QPoint()), surface->size()));
  };
  // Images of different formats do not compare equal, so the expected one is made in the format of
  // the one read from the screen. Composite() is called afresh each time, so a later change to the
  // mask is taken in.
  const auto qtDraws = [&r, &picture](QImage::Format format) {
    QImage expected(r.window.ContentWidget()->size(), format);
    expected.fill(QColor(0x30, 0x80, 0xC0));
    QPainter painter(&expected);
    painter.drawImage(0, 0, picture->Composite());
    return expected;
  };
  QImage shown = content();
  EXPECT_EQ(shown, qtDraws(shown.format()));
  EXPECT_EQ(shown.pixelColor(255, 0), QColor(250, 10, 20)) << "opaque";
  EXPECT_EQ(shown.pixelColor(0, 100), QColor(0x30, 0x80, 0xC0)) << "alpha 0";
  EXPECT_EQ(shown.pixelColor(255, 199), QColor(0x30, 0x80, 0xC0)) << "white in the mask";
  EXPECT_EQ(shown.pixelColor(280, 100), QColor(0x30, 0x80, 0xC0)) << "beside the picture";

  QImage white(1, 1, QImage::Format_ARGB32);
  white.fill(Qt::white);
  // A single white pixel is drawn into the mask at (255, 0), the spot that showed the opaque
  // colour before; it must now show the back colour.
  picture->Mask(true)->Graphics().DrawPicture(std::make_shared<Picture>(white), 255, 0);  // hides that pixel
  r.window.SetBackdrop(picture);
  shown = content();
  EXPECT_EQ(shown, qtDraws(shown.format()));
  EXPECT_EQ(shown.pixelColor(255, 0), QColor(0x30, 0x80, 0xC0));
}

TEST(ControlView, BackColorIsPaintedOnlyWhileTheWindowHasOne) {
  testing::TestRuntime run;
  DefaultsWindow& window = ProgramGlobal<WindowSlot<DefaultsWindow>>().Get();
  // The window's own backdrop is as large as its content and opaque, so it has to go before the
  // back colour can be seen.
  window.SetBackdrop(nullptr);
  // The colour is stored although the window is told not to use it; switching the flag on later is
  // enough to paint it.
  window.SetProperties(WindowDesign{.hasBackColor = false, .backColor = Color::FromRgb(0xEEE7D1)});
  testing::UiDriver ui;
  EXPECT_NE(ui.ContentSnapshot(window).pixelColor(5, 5), QColor(0xEE, 0xE7, 0xD1));
  window.SetHasBackColor(true);
  EXPECT_EQ(ui.ContentSnapshot(window).pixelColor(5, 5), QColor(0xEE, 0xE7, 0xD1));
  EXPECT_EQ(window.BackColor(), Color::FromRgb(0xEEE7D1));
}

}  // namespace
}  // namespace platform
