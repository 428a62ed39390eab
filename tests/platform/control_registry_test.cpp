/*
 * Checks how a window files its controls under a name, and for arrays under an index, and how they
 * are found again. RegistryWindow registers seven controls under three names; the tests look them
 * up with Find, which gives null for a miss, or with Get, which throws, and walk them by number
 * with MemberName and ControlAt. Further controls are made at run time through the same New,
 * AddControl and SetProperties calls. AddControl files a control by the index it already carries,
 * so SetIndex has to come first.
 */
#include <gtest/gtest.h>

#include "platform/core/exceptions.h"
#include "platform/testing/test_runtime.h"
#include "platform/widgets/window.h"
#include "widgets_support.h"

namespace platform {
namespace {

using tests::Swatch;
using tests::SwatchDesign;

// Used only as a wrong type to ask for: "label" exists but is a Swatch.
class Plain : public Control {};  // a control class without a widget

// A single control, an array with a gap (members 0 to 2 and 5, 6) and another single control.
class RegistryWindow : public Window {
 protected:
  // The order here fixes the numbers used by ControlAt: 0 is GroupBox2, 1 to 5 are Cansex 0, 1, 2,
  // 5 and 6, and 6 is label.
  void CreateControls() override {
    Add("GroupBox2", kNotInArray);
    for (int index : {0, 1, 2, 5, 6}) Add("Cansex", index);
    Add("label", kNotInArray);
  }

 private:
  // The index is given twice: on the control, so that AddControl files it in the right place, and
  // in the design that is applied afterwards.
  void Add(const std::string& name, int index) {
    auto& control = New<Swatch>();
    control.SetIndex(index);
    AddControl(name, control);
    SetProperties(control, SwatchDesign{.control = {.name = name, .index = index, .width = 4, .height = 4}});
  }
};

TEST(ControlRegistry, LookupByNameAndIndexFindsOnlyWhatIsRegistered) {
  testing::TestRuntime run;
  RegistryWindow& window = ProgramGlobal<WindowSlot<RegistryWindow>>().Get();
  // An empty index means a lookup by name alone, which is not the same as index 0.
  struct Case {
    std::string name;
    std::optional<int> index;
    bool found;
  };
  for (const Case& c : std::vector<Case>{{"GroupBox2", {}, true},
                                         {"Cansex", 0, true},
                                         {"Cansex", 6, true},
                                         {"Cansex", 3, false},   // in the gap
                                         {"Cansex", 7, false},   // beyond the last
                                         {"Cansex", {}, false},  // an array's name alone
                                         {"label", 0, false},    // an index for a single control
                                         {"Label", {}, false},
                                         {"nothing", {}, false}}) {
    Control* found = c.index ? window.Find(c.name, *c.index) : window.Find(c.name);
    // The -1 only serves the failure message when a case has no index.
    EXPECT_EQ(found != nullptr, c.found) << c.name << " " << c.index.value_or(-1);
    if (found != nullptr) {
      EXPECT_EQ(found->Name(), c.name);
      EXPECT_EQ(found->Index(), c.index.value_or(kNotInArray));
    }
  }
  EXPECT_EQ(&window.Get<Swatch>("Cansex", 5), window.Find("Cansex", 5));
  // Unlike Find, Get never hands back null: an unknown key and a wrong type raise different
  // exceptions, so a caller can tell them apart.
  EXPECT_THROW(window.Get<Swatch>("Cansex", 4), NilObjectException);
  EXPECT_THROW(window.Get<Swatch>("nothing"), NilObjectException);
  EXPECT_THROW(window.Get<Plain>("label"), TypeMismatchException);
}

TEST(ControlRegistry, MembersInRegistrationOrderControlsInCreationOrder) {
  testing::TestRuntime run;
  RegistryWindow& window = ProgramGlobal<WindowSlot<RegistryWindow>>().Get();
  // An array counts as one member however many controls it has, hence 3 members but 7 controls.
  ASSERT_EQ(window.MemberCount(), 3);
  EXPECT_EQ(window.MemberName(0), "GroupBox2");
  EXPECT_EQ(window.MemberName(1), "Cansex");
  EXPECT_EQ(window.MemberName(2), "label");
  EXPECT_THROW(window.MemberName(3), OutOfBoundsException);
  ASSERT_EQ(window.ControlCount(), 7);
  EXPECT_EQ(&window.ControlAt(3), window.Find("Cansex", 2));
  EXPECT_EQ(&window.ControlAt(6), window.Find("label"));
  // Valid numbers run from 0 to the count less one; both sides of that range are tried.
  EXPECT_THROW(window.ControlAt(-1), OutOfBoundsException);
  EXPECT_THROW(window.ControlAt(7), OutOfBoundsException);
}

TEST(ControlRegistry, MemberMadeAtRunTimeTakesTheNextIndexOfItsArray) {
  testing::TestRuntime run;
  RegistryWindow& window = ProgramGlobal<WindowSlot<RegistryWindow>>().Get();
  // The highest index in the array is 6, so the copies get 7 and then 8. The gap at 3 and 4 is not
  // filled.
  for (int expected : {7, 8}) {
    auto& copy = window.New<Swatch>();
    window.SetProperties(copy,
                         SwatchDesign{.control = {.name = "Cansex", .index = 0, .width = 4, .height = 4}});
    // Index 0 is taken already. For an existing array that is no error: AddControl gives the
    // newcomer another index and writes it back to the control.
    copy.SetIndex(0);
    window.AddControl("Cansex", copy);
    EXPECT_EQ(copy.Index(), expected);
    EXPECT_EQ(window.Find("Cansex", expected), &copy);
  }
  EXPECT_EQ(&window.Get<Swatch>("Cansex", 0), &window.ControlAt(1)) << "member 0 is still the design's";
  EXPECT_EQ(window.MemberCount(), 3);
  // The seven from the window plus two copies; the names stay at three because both joined an
  // existing array.
  EXPECT_EQ(window.ControlCount(), 9);
}

TEST(ControlRegistry, AMemberOfAnArrayHoldsControlsNamedByNameAndIndex) {
  testing::TestRuntime run;
  RegistryWindow& window = ProgramGlobal<WindowSlot<RegistryWindow>>().Get();
  // The parent is written as name and index in brackets, and is resolved when the properties are
  // set.
  auto& inside = window.New<Swatch>();
  window.AddControl("band", inside);
  window.SetProperties(
      inside,
      SwatchDesign{.control = {.name = "band", .width = 2, .height = 2, .initialParent = "Cansex(5)"}});
  EXPECT_EQ(inside.ParentControl(), window.Find("Cansex", 5));
  // Neither design gives a left, so both start at the same one and the child ends at 30 as well.
  window.Get<Swatch>("Cansex", 5).SetLeft(30);
  EXPECT_EQ(inside.Left(), 30) << "it moves with its holder";
  // In turn: an index in the gap, no index, an index that is no number, an index on a single
  // control, and a bracket left open. The last must fail too, although Cansex 5 exists.
  for (const char* missing : {"Cansex(3)", "Cansex()", "Cansex(x)", "label(0)", "Cansex(5"}) {
    auto& orphan = window.New<Swatch>();
    EXPECT_THROW(
        window.SetProperties(orphan, SwatchDesign{.control = {.name = "o", .initialParent = missing}}),
        NilObjectException)
        << missing;
  }
}

TEST(ControlRegistry, RegisteringTwiceUnderOneKeyFails) {
  testing::TestRuntime run;
  RegistryWindow& window = ProgramGlobal<WindowSlot<RegistryWindow>>().Get();
  // With no index set, the control asks for the bare name, which is taken. The second attempt has
  // an index, but that does not turn a single control into an array.
  auto& single = window.New<Swatch>();
  EXPECT_THROW(window.AddControl("label", single), RuntimeException);
  auto& member = window.New<Swatch>();
  member.SetIndex(3);
  EXPECT_THROW(window.AddControl("label", member), RuntimeException) << "a single control is no array";
  // The refused attempts leave the first registration in place.
  EXPECT_EQ(window.Find("label"), &window.ControlAt(6));
}

}  // namespace
}  // namespace platform
