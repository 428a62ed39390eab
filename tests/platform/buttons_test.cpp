/*
 * Checks push buttons, check boxes and radio buttons both through the program's own calls and
 * through the Qt widgets behind them. Controls are placed from designs in a ControlsRun, then
 * clicked, typed at or set by code, while handlers note which Actions came and in what order. The
 * order in which controls are placed and the parent named in a design matter here: they decide
 * which button Return pushes and which radio buttons exclude one another.
 */
#include "platform/widgets/buttons.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <string>
#include <vector>

#include "controls_support.h"
#include "platform/widgets/group_box.h"
#include "platform/widgets/text_field.h"

namespace platform {
namespace {

using tests::ControlsRun;

// Reads the text that Qt holds, which differs from Caption() once an ampersand is in it. The cast
// is unchecked, so the control's widget has to be a QAbstractButton.
QString Shown(const Control& button) {
  return static_cast<QAbstractButton*>(button.Widget())->text();
}

// Qt takes a single ampersand in a button's text as the mark of a shortcut letter and shows a
// doubled one as "&". So "&Boy" has to reach the widget as "&&Boy", while Caption() still gives
// back what the design said.
TEST(Buttons, CaptionsShowAmpersandsAsWritten) {
  ControlsRun r;
  auto& push = r.Place<PushButton>(
      "push", PushButtonDesign{.control = {.width = 80, .height = 20}, .caption = "Save & Quit"});
  auto& check =
      r.Place<CheckBox>("check", CheckBoxDesign{.control = {.width = 80, .height = 20}, .caption = "A & B"});
  auto& radio = r.Place<RadioButton>(
      "radio", RadioButtonDesign{.control = {.width = 80, .height = 20}, .caption = "&Boy"});
  EXPECT_EQ(push.Caption(), "Save & Quit");
  EXPECT_EQ(Shown(push), QStringLiteral("Save && Quit"));
  EXPECT_EQ(Shown(check), QStringLiteral("A && B"));
  EXPECT_EQ(Shown(radio), QStringLiteral("&&Boy"));
}

TEST(PushButton, PushRunsTheActionAsAClickDoesAlsoWhileDisabled) {
  ControlsRun r;
  auto& button = r.Place<PushButton>(
      "calcular",
      PushButtonDesign{.control = {.width = 80, .height = 20}, .caption = "Calculate", .isDefault = true});
  int actions = 0;
  button.OnAction([&](PushButton& me) {
    EXPECT_EQ(&me, &button);
    ++actions;
  });
  r.ui.Click(button);
  EXPECT_EQ(actions, 1);
  button.SetEnabled(false);
  r.ui.Click(button);
  EXPECT_EQ(actions, 1) << "the user cannot click a disabled button";
  // Push goes to the Action without asking whether the button is enabled, so the count rises to 2
  // where the click before it changed nothing.
  button.Push();
  EXPECT_EQ(actions, 2) << "code can push it";
  EXPECT_TRUE(button.Default());
  EXPECT_FALSE(button.Cancel());
}

// Three default buttons made in this order; Return pushes the last made of those shown and enabled.
TEST(PushButton, ReturnPushesTheLastMadeShownAndEnabledDefaultButton) {
  struct Case {
    const char* what;
    bool hidePanel, disableOk, hideAgree;
    std::string pushed;
  };
  // The order made is Calculate, Ok, Agree. With Agree hidden the choice falls back to Ok; with Ok
  // disabled too it falls back to Calculate. Hiding the panel takes away Ok, which lies in it, but
  // Agree was made later and wins anyway.
  for (const Case& c : std::vector<Case>{{"all up", false, false, false, "Agree"},
                                         {"last hidden", false, false, true, "Ok"},
                                         {"panel hidden", true, false, false, "Agree"},
                                         {"last two gone", false, true, true, "Calculate"}}) {
    ControlsRun r;
    std::vector<std::string> pushed;
    auto make = [&](const std::string& name, const std::string& caption, const std::string& parent) {
      auto& b = r.Place<PushButton>(
          name, PushButtonDesign{.control = {.width = 80, .height = 16, .initialParent = parent},
                                 .caption = caption,
                                 .isDefault = true});
      b.OnAction([&pushed](PushButton& me) { pushed.push_back(me.Caption()); });
      return &b;
    };
    // Not a default button, so Return must pass it by in all four cases.
    r.Place<PushButton>("help", PushButtonDesign{.control = {.width = 80, .height = 16}, .caption = "Help"});
    make("calcular", "Calculate", "");
    auto& panel = r.Place<GroupBox>("panel", GroupBoxDesign{.control = {.width = 200, .height = 100}});
    // The panel has to exist by now, since the design names it as the parent.
    PushButton* ok = make("ok", "Ok", "panel");
    PushButton* agree = make("agree", "Agree", "");
    if (c.hidePanel) panel.SetVisible(false);
    if (c.disableOk) ok->SetEnabled(false);
    if (c.hideAgree) agree->SetVisible(false);
    r.ui.PressReturn(r.window);
    // Comparing the whole list also shows that one Return pushes one button and no more.
    EXPECT_EQ(pushed, std::vector<std::string>{c.pushed}) << c.what;
  }
}

TEST(PushButton, ReturnInAFieldComesAsItsKeyDownFirstAndTrueKeepsItFromTheDefaultButton) {
  ControlsRun r;
  auto& button = r.Place<PushButton>(
      "calcular", PushButtonDesign{.control = {.width = 80, .height = 20}, .isDefault = true});
  auto& field =
      r.Place<TextField>("field", TextFieldDesign{.control = {.top = 40, .width = 80, .height = 20}});
  std::vector<std::string> events;
  bool refuse = false;
  button.OnAction([&](PushButton&) { events.push_back("Action"); });
  // The handler's result decides what becomes of the key: false lets it go on to the default
  // button, true uses it up. The flag is captured by reference, so the test can change the answer
  // between two keystrokes.
  field.OnKeyDown([&](TextField&, const std::string& key) {
    events.push_back(key == "\r" ? "KeyDown CR" : "KeyDown " + key);
    return refuse;
  });
  r.ui.Click(field);
  r.ui.TypeText(field, "\r");
  EXPECT_EQ(events, (std::vector<std::string>{"KeyDown CR", "Action"}));
  events.clear();
  refuse = true;
  r.ui.TypeText(field, "\r");
  EXPECT_EQ(events, std::vector<std::string>{"KeyDown CR"});
}

// Action only when the value really changes, by a click or by SetValue.
TEST(CheckBox, ActionOnlyOnARealChange) {
  // One step of a sequence run on a single box. A click ignores the value field, and actions is
  // the running total after the step, not the number the step itself raised.
  struct Step {
    const char* what;
    bool click;
    bool value;  // for SetValue
    bool expected;
    int actions;
  };
  ControlsRun r;
  auto& box = r.Place<CheckBox>("box", CheckBoxDesign{.control = {.width = 120, .height = 20},
                                                      .caption = "Always show this alert.",
                                                      .value = false});
  int actions = 0;
  box.OnAction([&](CheckBox&) { ++actions; });
  // The steps depend on their order, as each starts from the value the last one left. "Set on
  // again" finds the box on and keeps the total at 1; "click off" then turns it off and makes it
  // 2.
  for (const Step& s : std::vector<Step>{{"set to what it holds", false, false, false, 0},
                                         {"set on", false, true, true, 1},
                                         {"set on again", false, true, true, 1},
                                         {"click off", true, false, false, 2},
                                         {"click on", true, false, true, 3},
                                         {"set off", false, false, false, 4}}) {
    if (s.click) {
      r.ui.Click(box);
    } else {
      box.SetValue(s.value);
    }
    EXPECT_EQ(box.Value(), s.expected) << s.what;
    EXPECT_EQ(box.State(), s.expected ? 1 : 0) << s.what;
    EXPECT_EQ(actions, s.actions) << s.what;
    // The widget's own check mark is compared as well, since SetValue has to carry the value over
    // to Qt.
    EXPECT_EQ(static_cast<QAbstractButton*>(box.Widget())->isChecked(), s.expected) << s.what;
  }
}

// Two boxes that copy each other's value: the exchange ends because an unchanged value raises nothing.
TEST(CheckBox, TwoBoxesMirroringEachOtherSettle) {
  ControlsRun r;
  auto& here = r.Place<CheckBox>(
      "here", CheckBoxDesign{.control = {.width = 80, .height = 20}, .caption = "Show disclaimer"});
  auto& there = r.Place<CheckBox>(
      "there", CheckBoxDesign{.control = {.top = 30, .width = 80, .height = 20}, .caption = "Always show"});
  int actions = 0;
  here.OnAction([&](CheckBox& me) {
    ++actions;
    there.SetValue(me.Value());
  });
  there.OnAction([&](CheckBox& me) {
    ++actions;
    here.SetValue(me.Value());
  });
  // The click turns this box on and raises its Action, which sets the other; that one's Action
  // sets the first to the value it already holds, and there the chain stops. That makes two
  // Actions; if an unchanged value raised one, the handlers would call each other without end.
  r.ui.Click(here);
  EXPECT_TRUE(there.Value());
  EXPECT_EQ(actions, 2);
}

// Three radio buttons in a panel and one outside it. The members are built in the order written:
// the run first, then the panel that the buttons name as their parent, then the buttons.
struct Goals {
  ControlsRun r;
  GroupBox& panel = r.Place<GroupBox>("GroupBox3", GroupBoxDesign{.control = {.width = 175, .height = 150}});
  RadioButton& concebir = Make("rbconcebir", 10, true);
  RadioButton& nino = Make("rbnino", 30, false);
  RadioButton& nina = Make("rbnina", 50, false);
  RadioButton& other = r.Place<RadioButton>(
      "elsewhere", RadioButtonDesign{.control = {.left = 200, .width = 90, .height = 20}, .value = true});
  std::vector<std::string> actions;

  RadioButton& Make(const std::string& name, int top, bool value) {
    auto& b = r.Place<RadioButton>(
        name,
        RadioButtonDesign{
            .control = {.left = 8, .top = top, .width = 120, .height = 20, .initialParent = "GroupBox3"},
            .caption = name,
            .value = value});
    // Attached after the design has set the starting value. The list it writes to is declared
    // after the buttons, so it does not exist yet while they are being made.
    b.OnAction([this](RadioButton& me) { actions.push_back(me.Name()); });
    return b;
  }
  std::vector<bool> Values() const { return {concebir.Value(), nino.Value(), nina.Value(), other.Value()}; }
};

TEST(RadioButton, GroupsFollowTheDesignParentAndMayHaveNoneOn) {
  Goals g;
  EXPECT_EQ(g.Values(), (std::vector<bool>{true, false, false, true})) << "two groups, one on in each";
  // Setting one button on turns off the one that was on in the same panel. That one raises no
  // Action for going off, so the list names rbnino alone.
  g.nino.SetValue(true);
  EXPECT_EQ(g.Values(), (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(g.actions, std::vector<std::string>{"rbnino"});
  g.nino.SetValue(false);
  EXPECT_EQ(g.Values(), (std::vector<bool>{false, false, false, true})) << "none on in the panel";
  EXPECT_EQ(g.actions, std::vector<std::string>{"rbnino"}) << "no Action for False";
  // An exclusive group in Qt does not let its checked button be unchecked, so the widgets are
  // asked too: they must agree with the values that none is on.
  for (const RadioButton* b : {&g.concebir, &g.nino, &g.nina}) {
    EXPECT_FALSE(static_cast<QAbstractButton*>(b->Widget())->isChecked()) << b->Name();
  }
}

TEST(RadioButton, AClickAlwaysSetsTrueAndRaisesActionOnlyWhenItBecomesTrue) {
  Goals g;
  g.r.ui.Click(g.nina);
  EXPECT_EQ(g.Values(), (std::vector<bool>{false, false, true, true}));
  g.r.ui.Click(g.nina);
  EXPECT_TRUE(g.nina.Value()) << "a click on the selected button keeps it on";
  EXPECT_TRUE(static_cast<QAbstractButton*>(g.nina.Widget())->isChecked());
  EXPECT_EQ(g.actions, std::vector<std::string>{"rbnina"});
  // This button was on from the design and belongs to the window's group, so clicking it leaves
  // the panel's choice alone.
  g.r.ui.Click(g.other);
  EXPECT_TRUE(g.nina.Value()) << "another group";
}

}  // namespace
}  // namespace platform
