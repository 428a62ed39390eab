/*
 * Checks that the simulated user can do what a person at the screen could and no more: acting on
 * something covered, hidden, outside the window, without the focus or behind a modal window must
 * be refused and must have no effect. The controls write what reaches them into counters, local
 * lists or the shared tests::Log(), so a refused action that still got through would show. The
 * largest test is a table whose rows raise an obstacle, try an action, remove the obstacle and try
 * again. Points in the refusals are a control's left and top plus the offset within it, or plus
 * half its size when the test gives no offset.
 */
#include "platform/testing/ui_driver.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "controls_support.h"
#include "platform/core/exceptions.h"
#include "platform/testing/screen_check.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/lists.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/static_text.h"
#include "platform/widgets/text_field.h"
#include "platform/widgets/timer.h"
#include "platform/widgets/up_down_arrows.h"
#include "widgets_support.h"

namespace platform {
namespace {

// The message of the action's refusal, or "" when the driver took it.
std::string RefusalOf(const std::function<void()>& act) {
  // Only a RuntimeException counts as a refusal. An exception of another type passes through and
  // fails the test, instead of being taken for an answer of the driver.
  try {
    act();
  } catch (const RuntimeException& refused) {
    return refused.Message();
  }
  return "";
}

using tests::ControlsRun;

// As the preferences window: shown within another window, modal to it.
class Sheet : public Window {
 protected:
  // The title is part of the refusals the tests compare word for word, so a change here has to be
  // made there too.
  void Layout() override { SetProperties(WindowDesign{.width = 200, .height = 100, .title = "Sheet"}); }
  // Leaves the trace that the CloseBox row for the hidden sheet waits for once the sheet is shown.
  void HandleClose() override { tests::Log().Add("Close Sheet"); }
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

// Puts a push button on any window and counts its actions in the caller's variable. The handler
// keeps a reference to that variable, so it must live as long as the button can still be pushed.
template <class W>
PushButton& ButtonOn(W& window, int& pushes) {
  // The word template is needed because the type of the window is a parameter here: without it the
  // compiler would read the < after New as a comparison.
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
  // The button, at the default place and 20 high, and the field, from 40 down, do not overlap, so
  // a refusal in this test can't come from one covering the other.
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

  // First shows that nothing is refused while no window is modal. The click also gives the field
  // the focus, so the later refusals to type and select cannot be put down to a missing focus.
  r.ui.Click(button);
  r.ui.Click(field);
  r.ui.TypeText(field, "a");
  EXPECT_EQ(mine, 1);
  // From here on r.window is blocked, and with it the help window above it. The other window is of
  // no family of r.window and stays within reach.
  sheet.ShowWithin(r.window);
  EXPECT_THROW(r.ui.Click(button), RuntimeException);
  EXPECT_THROW(r.ui.TypeText(field, "b"), RuntimeException);
  EXPECT_THROW(r.ui.SelectText(field, 0, 1), RuntimeException);
  EXPECT_THROW(r.ui.PressKey(r.window, "Return"), RuntimeException);
  EXPECT_THROW(r.ui.Click(helpButton), RuntimeException) << "a window above the blocked one";
  // The checks above accept any RuntimeException; this one compares the whole message, which has
  // to name the control, its window and the window that blocks it.
  EXPECT_EQ(RefusalOf([&] { r.ui.Click(button); }),
            "No user could reach the control button in the window \"Controls\": the modal window \"Sheet\" "
            "blocks it.");
  // A refusal must come before anything is delivered: the count is still the 1 from the click made
  // before the sheet opened, and the b did not get into the field.
  EXPECT_EQ(mine, 1);
  EXPECT_EQ(floating, 0);
  EXPECT_EQ(field.Text(), "a");
  // The sheet itself and the unrelated window must still take clicks, otherwise a driver that
  // refused everything would pass.
  r.ui.Click(sheetButton);
  r.ui.Click(otherButton);
  EXPECT_EQ(sheets, 1);
  EXPECT_EQ(others, 1);

  // Hiding the sheet is enough to lift the block. The same two buttons that were refused now count
  // one more push each.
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
  // Set before the window is shown, because Qt ignores a change of modality on a window that is
  // already visible.
  other.FrameWidget()->setWindowModality(Qt::ApplicationModal);
  other.Show();
  // The two windows are not related. Under a window modal sheet that was enough to stay reachable;
  // under an application modal window it is not.
  EXPECT_THROW(r.ui.Click(button), RuntimeException);
  r.ui.Click(otherButton);
  EXPECT_EQ(mine, 0);
  EXPECT_EQ(others, 1);
}

// The screen keeps what was last painted: a look changed without a repaint shows there only once the
// control asks for one, while a fresh render has it at once. Looking fires no timer, even a due one.
TEST(UiDriver, ScreenShowsWhatWasLastPaintedUntilTheRepaint) {
  ControlsRun r;
  // The swatch covers 40 by 30 pixels from 10, 20, and both the pixel that is read and the region
  // expected below follow from these numbers.
  auto& swatch = r.Place<tests::Swatch>(
      "swatch",
      tests::SwatchDesign{.control = {.left = 10, .top = 20, .width = 40, .height = 30}, .color = Qt::blue});
  int expiries = 0;
  // With a period of 0 the timer is due from the start, so a look at the screen that ran the event
  // loop would be noticed by its expiry.
  r.Place<Timer>("timer", TimerDesign{.mode = 2, .period = 0}).OnAction([&expiries](Timer&) { ++expiries; });
  r.window.Show();
  // The images show the frame, while the swatch is placed within the content, so its corner has to
  // be converted. Numbers written out here would break with the height of whatever lies above the
  // content.
  const QPoint at = r.window.ContentWidget()->mapTo(r.window.FrameWidget(), QPoint(10, 20));
  EXPECT_EQ(testing::ScreenDiffers(r.ui), "");
  EXPECT_EQ(r.ui.Screen(r.window).pixelColor(at), QColor(Qt::blue));

  // Changes the look without asking for a repaint. The screen must still be blue and a fresh
  // render red, and it is this gap between the two that ScreenDiffers reports.
  swatch.SetColorUnseen(Qt::red);
  EXPECT_EQ(r.ui.Screen(r.window).pixelColor(at), QColor(Qt::blue));
  EXPECT_EQ(r.ui.Snapshot(r.window).pixelColor(at), QColor(Qt::red));
  // The whole swatch went from blue to red, so all 40 x 30 = 1200 pixels differ, in a region that
  // starts at its corner. An empty answer, as before and after this, means no difference.
  EXPECT_EQ(testing::ScreenDiffers(r.ui), "Controls: 1200 pixels differ within 40x30 at " +
                                              std::to_string(at.x()) + "," + std::to_string(at.y()));

  // The colour is red already, so what this call adds is the repaint, after which the screen has
  // caught up.
  swatch.SetColor(Qt::red);  // now with its repaint
  EXPECT_EQ(testing::ScreenDiffers(r.ui), "");
  EXPECT_EQ(r.ui.Screen(r.window).pixelColor(at), QColor(Qt::red));
  // Screen, Snapshot and ScreenDiffers were all used by now, and the due timer must not have run
  // in any of them.
  EXPECT_EQ(expiries, 0);
}

// A label half under a later one, a field beside them and a picture out of the window: the pointer
// reaches only what lies on top at its point, whatever the test names.
TEST(UiDriver, RefusesAPointerWhosePointReachesAnotherControl) {
  ControlsRun r;
  auto label = [&](const std::string& name, int left) -> StaticText& {
    return r.Place<StaticText>(
        name,
        StaticTextDesign{.control = {.left = left, .top = 10, .width = 40, .height = 20}, .text = name});
  };
  // Lower covers 10 to 50 and upper 40 to 80, so they share 40 to 50. Upper is made later and
  // therefore lies on top there; making them in the other order would turn the expected refusals
  // round.
  StaticText& lower = label("lower", 10);
  StaticText& upper = label("upper", 40);  // over lower's right quarter
  auto& field = r.Place<TextField>(
      "field", TextFieldDesign{.control = {.left = 100, .top = 10, .width = 60, .height = 20}});
  // Its left edge at 400 puts it beyond the window, where no pointer can go.
  auto& away =
      r.Place<Canvas>("away", CanvasDesign{.control = {.left = 400, .top = 10, .width = 20, .height = 20}});
  std::vector<std::string> events;
  for (StaticText* t : {&lower, &upper}) {
    t->OnMouseDown([&events](StaticText& me, int, int) {
      events.push_back("Down " + me.Name());
      return true;
    });
    t->OnMouseEnter([&events](StaticText& me) { events.push_back("Enter " + me.Name()); });
  }
  // The offset 35, 5 from lower's corner at 10, 10 is the point 45, 15 of the refusals, inside the
  // strip that both labels share.
  const QPoint covered(35, 5);  // of lower: under upper
  struct Case {
    const char* what;
    std::function<void()> act;
    std::string refusal;
  };
  const std::string underUpper =
      "No user could reach the control lower at 45, 15: the control upper lies there.";
  // The field ends at 160, so the offset 70 gives 170, just beside it. The middle of away is 400 +
  // 10, 10 + 10. An offset outside the named control is not refused as such: the refusal says what
  // lies at the point.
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
              // This press is accepted, since it lands on upper itself, and it is still held when
              // the drag names lower. A drag belongs to the control that was pressed.
              r.ui.Press(upper, QPoint(5, 5));
              r.ui.DragTo(lower, QPoint(5, 5));
            },
            "The press was made on another control than lower."},
       }) {
    EXPECT_EQ(RefusalOf(c.act), c.refusal) << c.what;
  }
  // Ends the press that the last row left held, so that the hover and click below start with the
  // button up.
  r.ui.Release(upper, QPoint(5, 5));
  // The refused hover must not have raised an Enter on either label, nor the refused click and
  // press a Down.
  EXPECT_EQ(events, std::vector<std::string>{"Down upper"}) << "only the press on upper reached a control";
  // The middle of lower is at 10 + 20 = 30, left of upper's edge at 40. Naming a partly covered
  // control is thus no reason to refuse: the point decides.
  r.ui.Hover(lower);  // its middle lies beside upper
  r.ui.Click(upper, QPoint(5, 5));
  EXPECT_EQ(events, (std::vector<std::string>{"Down upper", "Enter lower", "Down upper"}));
}

// One menu, File, with the item Go (Ctrl+G).
struct DeskMenus {
  MenuBar bar;
  // Builds from the inside out: an item is filled in first and then handed to its parent with
  // std::move, after which the local pointer is empty and must not be used.
  DeskMenus() {
    auto file = std::make_unique<MenuItem>();
    file->SetName("FileMenu");
    file->SetText("&File");
    auto go = std::make_unique<MenuItem>();
    // The name ties three things together: AddMenuHandler in Desk, FindItem and ChooseMenu in the
    // table below all look for Go.
    go->SetName("Go");
    go->SetText("Go");
    go->SetKeyboardShortcut("Cmd+G");
    // The table switches this off to get a disabled item, and on again to let the item be chosen.
    go->SetAutoEnable(true);
    file->Append(std::move(go));
    bar.Append(std::move(file));
  }
};

class Desk : public Window {
 protected:
  void Layout() override {
    // The menu bar is the one in the program global, so the table can reach the same item through
    // ProgramGlobal without going through the window.
    SetMenuBar(&ProgramGlobal<DeskMenus>().bar);
    SetProperties(WindowDesign{.width = 300, .height = 200, .title = "Desk"});
  }
  void AddMenuHandlers() override {
    // Choosing the item and pressing its shortcut are both expected to end here, so the rows for
    // ChooseMenu and PressKey wait for the same entry.
    AddMenuHandler("Go", [] {
      tests::Log().Add("Go");
      return true;
    });
  }
  void HandleClose() override { tests::Log().Add("Close Desk"); }
};

// A popup whose widget is no list, as a class derived from it might make.
class NotAList : public PopupMenu {
 protected:
  // A bare widget in place of the popup's usual one: it can be placed and pointed at like any
  // popup, but has no rows.
  QWidget* MakeWidget() override { return new QWidget(); }
};

// A window with one control of each kind the driver acts on, all writing what reaches them into the log,
// and a cover: a label made last, so that it lies above whatever it is laid over.
struct Desktop {
  // The order of these members matters. The runtime comes first and the window next, as the
  // controls are made on it by their initialisers, and the order of the controls decides which
  // lies on top and where Tab goes next.
  testing::TestRuntime run;
  Desk& desk = ProgramGlobal<WindowSlot<Desk>>().Get();
  testing::UiDriver ui;
  // Being the default button makes it answer to Return, which is how the PressReturn row gets its
  // Action button.
  PushButton& button = Place<PushButton>(
      "button",
      PushButtonDesign{.control = {.left = 10, .top = 10, .width = 80, .height = 20}, .isDefault = true});
  StaticText& label = Place<StaticText>(
      "label", StaticTextDesign{.control = {.left = 10, .top = 40, .width = 60, .height = 20}});
  // A second label with the same handlers, for the DragTo row to press before it tries to drag the
  // first one.
  StaticText& other = Place<StaticText>(
      "other", StaticTextDesign{.control = {.left = 100, .top = 40, .width = 60, .height = 20}});
  // The first tab stop: it has the focus once the window is active.
  TextField& first = Place<TextField>(
      "first", TextFieldDesign{.control = {.left = 200, .top = 100, .width = 80, .height = 20}});
  // Comes right after first, so one Tab from there must lead here; a text field put between them
  // would break the row that relies on Tab.
  TextField& field = Place<TextField>(
      "field", TextFieldDesign{.control = {.left = 10, .top = 70, .width = 80, .height = 20}});
  // Clicks aim at the middle of the upper and lower halves: x is 100 + 13 / 2 = 106, rounded down,
  // and y is 70 + 6 = 76 for up and 70 + 18 = 88 for down.
  UpDownArrows& arrows = Place<UpDownArrows>(
      "arrows", UpDownArrowsDesign{.control = {.left = 100, .top = 70, .width = 13, .height = 24}});
  // Three rows, numbered from 0, so choosing row 2 picks c and is logged as Change 2.
  PopupMenu& popup = Place<PopupMenu>(
      "popup", PopupMenuDesign{.control = {.left = 10, .top = 100, .width = 80, .height = 22},
                               .initialValue = "a\rb\rc"});
  // Hidden until a row needs it and without handlers of its own, so it writes nothing into the log
  // when the pointer finds it.
  StaticText& cover = Place<StaticText>("cover", StaticTextDesign{.control = {.visible = false}});

  // The handlers capture nothing and find their control through the argument. All of them write
  // into the one log that Desk and Sheet use too, so a row can compare the effect of any action in
  // the same way.
  Desktop() {
    button.OnAction([](PushButton& me) { tests::Log().Add("Action " + me.Name()); });
    for (StaticText* text : {&label, &other}) {
      text->OnMouseDown([](StaticText& me, int, int) {
        tests::Log().Add("Down " + me.Name());
        return true;
      });
      text->OnMouseUp([](StaticText& me, int, int) { tests::Log().Add("Up " + me.Name()); });
      text->OnMouseDrag([](StaticText& me, int, int) { tests::Log().Add("Drag " + me.Name()); });
      text->OnMouseEnter([](StaticText& me) { tests::Log().Add("Enter " + me.Name()); });
    }
    field.OnTextChange([](TextField& me) { tests::Log().Add("Text " + me.Text()); });
    field.OnSelChange([](TextField& me) {
      tests::Log().Add("Sel " + std::to_string(me.SelStart()) + "," + std::to_string(me.SelLength()));
    });
    arrows.OnUp([](UpDownArrows&) { tests::Log().Add("Up"); });
    arrows.OnDown([](UpDownArrows&) { tests::Log().Add("Down"); });
    popup.OnChange([](PopupMenu& me) { tests::Log().Add("Change " + std::to_string(me.ListIndex())); });
  }
  template <class T, class D>
  T& Place(const std::string& name, const D& design) {
    return tests::Place<T>(desk, name, design);
  }
  // Lays the label exactly over the control, so that whatever point the driver aims at within it
  // is covered. It is shown last, when it is already in place.
  void Cover(const Control& control) {
    cover.SetLeft(control.Left());
    cover.SetTop(control.Top());
    cover.SetWidth(control.Width());
    cover.SetHeight(control.Height());
    cover.SetVisible(true);
  }
  void Uncover() { cover.SetVisible(false); }
  Sheet& TheSheet() { return ProgramGlobal<WindowSlot<Sheet>>().Get(); }
  // The same sheet is used to block and to unblock, so UnblockDesk has to be called on the Desktop
  // whose desk was blocked.
  void BlockDesk() { TheSheet().ShowWithin(desk); }
  void UnblockDesk() { TheSheet().SetVisible(false); }
  // Empties the log as it reads it. The log is shared by the whole program, so what is left in it
  // would be counted to the next check.
  std::vector<std::string> Taken() { return std::exchange(tests::Log().entries, {}); }
};

// What came of an action: the message of its refusal, or "" when the driver took it.
std::function<std::string(Desktop&)> Act(std::function<void(Desktop&)> act) {
  // The table is built before there is any Desktop, so the action is wrapped to receive one when
  // the row runs. The init capture moves the action in, so the wrapper owns it after the parameter
  // is gone.
  return [act = std::move(act)](Desktop& d) { return RefusalOf([&] { act(d); }); };
}

// Every action of the driver, on a control, a window or a menu item that no user could reach that way,
// then on the same one once a user could. Unhover (the pointer can always leave) and FireTimer (no user
// makes a timer expire) refuse nothing.
TEST(UiDriver, RefusesEachActionWhereNoUserCouldActAndTakesItOnceOneCould) {
  // One row is one obstacle to one action. The same act runs twice: after block it must give the
  // refusal, after unblock an empty string and the effect in the log.
  struct Row {
    const char* action;
    const char* unreachable;
    std::function<void(Desktop&)> block, unblock;
    std::function<std::string(Desktop&)> act;
    std::string refusal;
    std::vector<std::string> effect;
  };
  // The common ends of the refusals; a row puts the subject before them, such as the control
  // button, the key Return or the menu item Go.
  const std::string blocked = "in the window \"Desk\": the modal window \"Sheet\" blocks it.";
  const std::string covered = ": the control cover lies there.";
  const std::string nothing = ": no control lies there.";
  const std::string unfocused = ": it does not have the keyboard focus.";
  // The points follow from the layout of Desktop: the button at 10, 10 with size 80 by 20 has its
  // middle at 50, 20, and moved to 320 it is at 360, outside the window of width 300. The two
  // ChooseMenu rows that give not chosen test the result of the call, as there the driver returns
  // false and does not throw.
  const std::vector<Row> rows = {
      {"Click",
       "covered",
       [](Desktop& d) { d.Cover(d.button); },
       [](Desktop& d) { d.Uncover(); },
       Act([](Desktop& d) { d.ui.Click(d.button); }),
       "No user could reach the control button at 50, 20" + covered,
       {"Action button"}},
      {"Click",
       "out of the window",
       [](Desktop& d) { d.button.SetLeft(320); },
       [](Desktop& d) { d.button.SetLeft(10); },
       Act([](Desktop& d) { d.ui.Click(d.button); }),
       "No user could reach the control button at 360, 20" + nothing,
       {"Action button"}},
      {"Click",
       "hidden",
       [](Desktop& d) { d.button.SetVisible(false); },
       [](Desktop& d) { d.button.SetVisible(true); },
       Act([](Desktop& d) { d.ui.Click(d.button); }),
       "No user could reach the control button at 50, 20" + nothing,
       {"Action button"}},
      {"Click",
       "behind a modal window",
       [](Desktop& d) { d.BlockDesk(); },
       [](Desktop& d) { d.UnblockDesk(); },
       Act([](Desktop& d) { d.ui.Click(d.button); }),
       "No user could reach the control button " + blocked,
       {"Action button"}},
      {"Press",
       "covered",
       [](Desktop& d) { d.Cover(d.label); },
       [](Desktop& d) { d.Uncover(); },
       Act([](Desktop& d) { d.ui.Press(d.label); }),
       "No user could reach the control label at 40, 50" + covered,
       {"Down label"}},
      {"Release",
       "covered, with no press made",
       [](Desktop& d) { d.Cover(d.label); },
       [](Desktop& d) {
         // A release needs a press before it, and the press can only be made once the cover is
         // gone. Its Down label is cleared from the log before the release is tried.
         d.Uncover();
         d.ui.Press(d.label);
       },
       Act([](Desktop& d) { d.ui.Release(d.label); }),
       "No user could reach the control label at 40, 50" + covered,
       {"Up label"}},
      {"DragTo",
       "after a press on another control",
       [](Desktop& d) { d.ui.Press(d.other); },
       [](Desktop& d) {
         // The press on the other label has to end before a new one can begin on label. The drag
         // then goes to 10 + 100, 40 + 5, which lies over the other label, and must still be
         // reported by the one that was pressed.
         d.ui.Release(d.other);
         d.ui.Press(d.label);
       },
       Act([](Desktop& d) { d.ui.DragTo(d.label, QPoint(100, 5)); }),
       "The press was made on another control than label.",
       {"Drag label"}},
      {"Hover",
       "covered",
       [](Desktop& d) { d.Cover(d.label); },
       [](Desktop& d) { d.Uncover(); },
       Act([](Desktop& d) { d.ui.Hover(d.label); }),
       "No user could reach the control label at 40, 50" + covered,
       {"Enter label"}},
      {"MoveTo",
       "out of the window",
       [](Desktop& d) { d.label.SetLeft(320); },
       [](Desktop& d) { d.label.SetLeft(10); },
       Act([](Desktop& d) { d.ui.MoveTo(d.label, QPoint(5, 5)); }),
       "No user could reach the control label at 325, 45" + nothing,
       {"Enter label"}},
      {"ChooseRow",
       "covered",
       [](Desktop& d) { d.Cover(d.popup); },
       [](Desktop& d) { d.Uncover(); },
       Act([](Desktop& d) { d.ui.ChooseRow(d.popup, 2); }),
       "No user could reach the control popup at 50, 111" + covered,
       {"Change 2"}},
      {"ClickUp",
       "covered",
       [](Desktop& d) { d.Cover(d.arrows); },
       [](Desktop& d) { d.Uncover(); },
       Act([](Desktop& d) { d.ui.ClickUp(d.arrows); }),
       "No user could reach the control arrows at 106, 76" + covered,
       {"Up"}},
      {"ClickDown",
       "covered",
       [](Desktop& d) { d.Cover(d.arrows); },
       [](Desktop& d) { d.Uncover(); },
       Act([](Desktop& d) { d.ui.ClickDown(d.arrows); }),
       "No user could reach the control arrows at 106, 88" + covered,
       {"Down"}},
      {"TypeText",
       "without the focus, which a click gives",
       [](Desktop& d) { d.ui.Click(d.first); },
       [](Desktop& d) { d.ui.Click(d.field); },
       Act([](Desktop& d) { d.ui.TypeText(d.field, "ab"); }),
       "No user could type into the field field" + unfocused,
       {"Text a", "Sel 1,0", "Text ab", "Sel 2,0"}},
      {"TypeText",
       "without the focus, which Tab gives",
       [](Desktop& d) { d.ui.Click(d.first); },
       [](Desktop& d) { d.ui.PressKey(d.desk, "Tab"); },
       Act([](Desktop& d) { d.ui.TypeText(d.field, "ab"); }),
       "No user could type into the field field" + unfocused,
       {"Text a", "Sel 1,0", "Text ab", "Sel 2,0"}},
      {"TypeText",
       "covered, so that no click gives it the focus",
       [](Desktop& d) {
         // The click must really be refused, which the non-empty message shows; otherwise the
         // field would have the focus and the row would prove nothing. The refusal to type then
         // speaks of the focus and not of the cover.
         d.Cover(d.field);
         EXPECT_NE(Act([](Desktop& d) { d.ui.Click(d.field); })(d), "");
       },
       [](Desktop& d) {
         // Taking the cover away does not give the focus back, so the click is needed as well, and
         // it works only in this order.
         d.Uncover();
         d.ui.Click(d.field);
       },
       Act([](Desktop& d) { d.ui.TypeText(d.field, "ab"); }),
       "No user could type into the field field" + unfocused,
       {"Text a", "Sel 1,0", "Text ab", "Sel 2,0"}},
      {"SelectText",
       "without the focus",
       [](Desktop& d) {
         // The field needs some text for 0 to 2 to be selectable. Clicking the first field
         // afterwards makes sure the focus is elsewhere.
         d.field.SetText("Hello");
         d.ui.Click(d.first);
       },
       [](Desktop& d) { d.ui.Click(d.field); },
       Act([](Desktop& d) { d.ui.SelectText(d.field, 0, 2); }),
       "No user could select in the field field" + unfocused,
       {"Sel 0,2"}},
      {"PressKey",
       "behind a modal window",
       [](Desktop& d) { d.BlockDesk(); },
       [](Desktop& d) { d.UnblockDesk(); },
       Act([](Desktop& d) { d.ui.PressKey(d.desk, "Ctrl+G"); }),
       "No user could reach the key Ctrl+G " + blocked,
       {"Go"}},
      {"PressReturn",
       "behind a modal window",
       [](Desktop& d) { d.BlockDesk(); },
       [](Desktop& d) { d.UnblockDesk(); },
       Act([](Desktop& d) { d.ui.PressReturn(d.desk); }),
       "No user could reach the key Return " + blocked,
       {"Action button"}},
      {"ChooseMenu",
       "a disabled item",
       [](Desktop&) { ProgramGlobal<DeskMenus>().bar.FindItem("Go")->SetAutoEnable(false); },
       [](Desktop&) { ProgramGlobal<DeskMenus>().bar.FindItem("Go")->SetAutoEnable(true); },
       [](Desktop& d) -> std::string { return d.ui.ChooseMenu(d.desk, "Go") ? "" : "not chosen"; },
       "not chosen",
       {"Go"}},
      {"ChooseMenu",
       "in a hidden window",
       [](Desktop& d) { d.desk.SetVisible(false); },
       [](Desktop& d) { d.desk.Show(); },
       [](Desktop& d) -> std::string { return d.ui.ChooseMenu(d.desk, "Go") ? "" : "not chosen"; },
       "not chosen",
       {"Go"}},
      {"ChooseMenu",
       "behind a modal window",
       [](Desktop& d) { d.BlockDesk(); },
       [](Desktop& d) { d.UnblockDesk(); },
       Act([](Desktop& d) { d.ui.ChooseMenu(d.desk, "Go"); }),
       "No user could reach the menu item Go " + blocked,
       {"Go"}},
      {"CloseBox",
       "behind a modal window",
       [](Desktop& d) { d.BlockDesk(); },
       [](Desktop& d) { d.UnblockDesk(); },
       Act([](Desktop& d) { d.ui.CloseBox(d.desk); }),
       "No user could reach the close box " + blocked,
       {"Close Desk"}},
      {"CloseBox",
       "hidden",
       [](Desktop& d) { d.TheSheet().SetVisible(false); },
       [](Desktop& d) { d.TheSheet().Show(); },
       Act([](Desktop& d) { d.ui.CloseBox(d.TheSheet()); }),
       "No user could reach the close box of the window \"Sheet\": it is not shown.",
       {"Close Sheet"}},
  };
  for (const Row& row : rows) {
    // Failures below all come from the same few lines, so the trace names the action and the
    // obstacle of the row.
    SCOPED_TRACE(std::string(row.action) + ", " + row.unreachable);
    // A new Desktop for each row, so a moved control, a held press or the focus of one row does
    // not reach the next through its controls.
    Desktop d;
    row.block(d);
    // Drops what raising the obstacle wrote, such as the Down other of a press or the events of a
    // new text. Without this the check for an empty log would blame the refused action.
    d.Taken();
    EXPECT_EQ(row.act(d), row.refusal);
    EXPECT_EQ(d.Taken(), std::vector<std::string>{}) << "a refused action reaches nothing";
    // Has to bring about all that the action needs, not just remove the obstacle: some rows also
    // click or press here. What that writes is dropped too, before the second try.
    row.unblock(d);
    d.Taken();
    // The same action as before, so the difference can only come from the unblocking. It guards
    // against a driver that refuses in every state.
    EXPECT_EQ(row.act(d), "");
    // The whole log is compared, in order: typing ab has to give a TextChange and a SelChange for
    // each letter, and an extra event fails as much as a missing one.
    EXPECT_EQ(d.Taken(), row.effect);
  }
}

// The pointer reaches a popup's widget there, but it is no list to choose from.
TEST(UiDriver, ChoosesARowOnlyInAList) {
  ControlsRun r;
  auto& popup = r.Place(r.window.New<NotAList>(), "popup",
                        PopupMenuDesign{.control = {.left = 10, .top = 10, .width = 80, .height = 22}});
  // Nothing covers the popup, so the check of the point passes and the refusal comes from the kind
  // of widget found there. The message therefore differs from the one for an unreachable control.
  EXPECT_EQ(RefusalOf([&] { r.ui.ChooseRow(popup, 0); }),
            "No user could choose a row of popup: what the pointer reaches there is no list.");
}

}  // namespace
}  // namespace platform
