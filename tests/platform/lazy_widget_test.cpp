#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QWidget>
#include <functional>
#include <vector>

#include "controls_support.h"
#include "platform/widgets/group_box.h"
#include "platform/widgets/lists.h"
#include "platform/widgets/text_field.h"

namespace platform {
namespace {

using tests::ControlsRun;

int WidgetsOn(QWidget* surface) {
  int count = 0;
  for (QObject* child : surface->children()) count += child->isWidgetType() ? 1 : 0;
  return count;
}

// A popup's or a list's widget is made once it can be seen: in its window once shown, inside the content area. It
// then lies in its creation-order place, in the stacking and in the Tab order, with the rows, selection
// and font that were set before.
TEST(LazyWidget, APopupGetsItsWidgetWhenItCanFirstBeSeenInItsCreationPlace) {
  ControlsRun r;
  r.window.SetVisible(false);
  auto field = [&](const std::string& name, int left) -> TextField& {
    return r.Place<TextField>(name, TextFieldDesign{.control = {.left = left, .top = 10, .width = 60, .height = 22}});
  };
  TextField& before = field("before", 10);
  PopupMenu& popup = r.Place<PopupMenu>(
      "popup", PopupMenuDesign{.control = {.left = 60, .top = 10, .width = 60, .height = 22}, .textSize = 20});
  ListBox& list = r.Place<ListBox>(
      "list", ListBoxDesign{.control = {.left = 10, .top = 100, .width = 60, .height = 40}});
  TextField& after = field("after", 100);  // over the popup's right end
  PopupMenu& below = r.Place<PopupMenu>(
      "below", PopupMenuDesign{.control = {.left = 10, .top = 250, .width = 60, .height = 22}});
  popup.AddRow("3");
  popup.AddRow("4");
  popup.SetListIndex(1);
  QWidget* surface = r.window.ContentWidget();
  EXPECT_EQ(WidgetsOn(surface), 2) << "the window is hidden: no popup widget yet";

  r.window.SetVisible(true);
  r.ui.Drain();
  EXPECT_EQ(WidgetsOn(surface), 4) << "the popup below the content area stays without one";
  EXPECT_EQ(surface->childAt(110, 20), after.Widget()) << "the field made after it lies above it";
  EXPECT_EQ(surface->childAt(70, 20), popup.Widget());
  QApplication::setActiveWindow(r.window.FrameWidget());
  before.Widget()->setFocus(Qt::TabFocusReason);
  r.ui.PressKey(r.window, "Tab");
  EXPECT_EQ(QApplication::focusWidget(), list.Widget()) << "Tab follows the creation order";
  r.ui.PressKey(r.window, "Tab");
  EXPECT_EQ(QApplication::focusWidget(), after.Widget());
  auto* combo = static_cast<QComboBox*>(popup.Widget());
  EXPECT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->currentIndex(), 1);
  EXPECT_EQ(combo->font().pixelSize(), 20);
  EXPECT_EQ(below.ListIndex(), -1);
}

// What a popup, a list or a group box is told before its widget exists shows on the widget made later.
TEST(LazyWidget, WhatWasSetBeforeTheWidgetWasMadeShowsOnIt) {
  const ControlDesign place{.left = 10, .top = 10, .width = 80, .height = 40};
  struct Case {
    const char* what;
    std::function<Control&(ControlsRun&)> make;
  };
  for (const Case& c : std::vector<Case>{
           {"popup", [&](ControlsRun& r) -> Control& { return r.Place<PopupMenu>("popup", PopupMenuDesign{place}); }},
           {"list", [&](ControlsRun& r) -> Control& { return r.Place<ListBox>("list", ListBoxDesign{place}); }},
           {"group box",
            [&](ControlsRun& r) -> Control& {
              return r.Place<GroupBox>("box", GroupBoxDesign{.control = place, .caption = "Days"});
            }},
       }) {
    ControlsRun r;
    r.window.SetVisible(false);
    Control& control = c.make(r);
    control.SetEnabled(false);
    control.SetHelpTag("Tip");
    control.SetMouseCursor(MouseCursor::FingerPointer);
    ASSERT_EQ(control.Widget(), nullptr) << c.what << ": the window is hidden";

    r.window.SetVisible(true);
    r.ui.Drain();
    ASSERT_NE(control.Widget(), nullptr) << c.what;
    EXPECT_FALSE(control.Widget()->isEnabled()) << c.what << " shows disabled";
    EXPECT_EQ(control.Widget()->toolTip(), QStringLiteral("Tip")) << c.what;
    r.ui.Hover(control);
    EXPECT_EQ(r.ui.PointerCursor(), Qt::PointingHandCursor) << c.what;
  }
}

}  // namespace
}  // namespace platform
