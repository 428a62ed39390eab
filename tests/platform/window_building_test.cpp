/*
 * Pins down the order in which a window is built and what its slot holds meanwhile. The windows
 * here write to the run's event log from their hooks, and asking a slot for its window starts the
 * build, so the log shows the sequence afterwards. Further tests close a window, make a build
 * throw and leave a title empty, then ask the slot or the frame what remains. Each test makes its
 * own TestRuntime, on which the slots and the log depend.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>
#include <stdexcept>

#include "platform/core/exceptions.h"
#include "platform/testing/test_runtime.h"
#include "platform/widgets/window.h"
#include "widgets_support.h"

namespace platform {
namespace {

using tests::Log;
using tests::Swatch;
using tests::SwatchDesign;

// Asks the Qt frame itself, so the log shows what is on screen and not the visibility the window
// has stored.
std::string Shown(const Window& window) {
  return window.FrameWidget()->isVisible() ? "shown" : "hidden";
}

class OrderWindow : public Window {
 protected:
  void Layout() override {
    Log().Add("Layout");
    SetProperties(WindowDesign{.width = 120, .height = 80, .visible = true});
    SetVisible(true);  // stored while building
  }
  void CreateControls() override {
    Log().Add("CreateControls");
    // The handlers set here do not run yet: the expected log has AddMenuHandlers before the first
    // control's Open.
    for (const char* name : {"first", "second", "third"}) {
      auto& control = New<Swatch>();
      AddControl(name, control);
      SetProperties(control,
                    SwatchDesign{.control = {.name = name, .left = 1, .top = 1, .width = 5, .height = 5}});
      control.OnOpen([](Swatch& me) { Log().Add("Open " + me.Name() + " " + Shown(me.GetWindow())); });
    }
    // Never passed to AddControl, so its Open must not appear in the log.
    New<Swatch>().OnOpen([](Swatch&) { Log().Add("Open unregistered"); });
  }
  void AddMenuHandlers() override { Log().Add("AddMenuHandlers"); }
  void HandleOpen() override {
    Log().Add("Open window " + Shown(*this));
    // Added when the window's own Open is already running. The log has "Open late" before "late
    // registered", so such a control is opened at once and not after this handler returns. Its
    // handler has to be set before AddControl.
    auto& late = New<Swatch>();
    late.OnOpen([](Swatch&) { Log().Add("Open late"); });
    AddControl("late", late);
    Log().Add("late registered");
  }
};

TEST(WindowBuilding, HooksThenControlOpensInCreationOrderThenWindowOpenThenShown) {
  testing::TestRuntime run;
  OrderWindow& window = ProgramGlobal<WindowSlot<OrderWindow>>().Get();
  EXPECT_EQ(Log().entries,
            (std::vector<std::string>{"Layout", "CreateControls", "AddMenuHandlers", "Open first hidden",
                                      "Open second hidden", "Open third hidden", "Open window hidden",
                                      "Open late", "late registered"}));
  EXPECT_TRUE(window.FrameWidget()->isVisible()) << "shown once built, as the design says";
  EXPECT_EQ(window.ContentWidget()->size(), QSize(120, 80));
}

class SelfReferringWindow : public Window {
 public:
  int opens = 0;

 protected:
  void HandleOpen() override {
    ++opens;
    // Runs while the outer Get is still building. The slot must already hold this window, or this
    // call would begin a second build inside the first.
    bool same = &ProgramGlobal<WindowSlot<SelfReferringWindow>>().Get() == this;
    Log().Add(same ? "slot gives this window" : "slot gives another window");
  }
};

TEST(WindowBuilding, SlotGivesTheWindowBeingBuiltAndBuildsOnce) {
  testing::TestRuntime run;
  auto& slot = ProgramGlobal<WindowSlot<SelfReferringWindow>>();
  // IfExists only looks; unlike Get, it builds nothing.
  EXPECT_EQ(slot.IfExists(), nullptr);
  SelfReferringWindow& first = slot.Get();
  SelfReferringWindow& again = slot.Get();
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(first.opens, 1);
  EXPECT_EQ(Log().entries, std::vector<std::string>{"slot gives this window"});
  EXPECT_EQ(run.GetRuntime().Windows(), std::vector<Window*>{&first});
}

TEST(WindowBuilding, ClosedWindowLeavesItsSlotAndTheNextUseBuildsAnew) {
  testing::TestRuntime run;
  auto& slot = ProgramGlobal<WindowSlot<SelfReferringWindow>>();
  slot.Get().Close();
  // Checked before Drain: the slot and the runtime's list let go of the window as soon as Close
  // returns, without waiting for pending work.
  EXPECT_EQ(slot.IfExists(), nullptr);
  EXPECT_TRUE(run.GetRuntime().Windows().empty());
  run.Drain();
  EXPECT_EQ(slot.Get().opens, 1) << "a fresh window with its own Open";
  EXPECT_EQ(Log().entries.size(), 2u);
}

// Kept as a program global because the flag must outlast the window whose build fails; a member
// would be lost with it.
struct FailingOnce {
  bool failed = false;
};

class FailingWindow : public Window {
 protected:
  void CreateControls() override {
    // exchange returns the old value and stores true: the first build reads false and throws, the
    // second reads true and goes on.
    if (!std::exchange(ProgramGlobal<FailingOnce>().failed, true)) throw OutOfBoundsException("in design");
  }
  void HandleClose() override { Log().Add("Close"); }
};

TEST(WindowBuilding, FailureWhileBuildingReachesTheCallerAndLeavesNoWindow) {
  testing::TestRuntime run;
  auto& slot = ProgramGlobal<WindowSlot<FailingWindow>>();
  EXPECT_THROW(slot.Get(), OutOfBoundsException);
  EXPECT_EQ(slot.IfExists(), nullptr);
  EXPECT_TRUE(run.GetRuntime().Windows().empty());
  run.Drain();
  EXPECT_NE(&slot.Get(), nullptr) << "the next use builds it again";
  EXPECT_TRUE(Log().entries.empty()) << "a window that never opened raises no Close";
}

class UntitledWindow : public Window {
 protected:
  void Layout() override {
    // Visible, so that the native window exists and windowHandle() is not null when the titles are
    // compared.
    SetProperties(WindowDesign{.width = 60, .height = 40, .frame = 3, .visible = true});
  }
};

// Qt shows the application's name, the executable's, where a window has no title: the program's name
// stands there instead, as Qt's widget and the platform window have it, while Title stays what the
// program set. A run that is given no name leaves the title empty.
TEST(WindowBuilding, AWindowWithoutATitleShowsTheProgramsName) {
  // Compares the title of the Qt widget with that of its platform window, then returns the
  // widget's.
  auto shown = [](const Window& window) {
    const QWidget* frame = window.FrameWidget();
    EXPECT_EQ(frame->windowHandle()->title(), frame->windowTitle());
    return frame->windowTitle().toStdString();
  };
  {
    testing::TestRuntime run(testing::FakeServices{}, ProgramNames{.name = "Some Program"});
    UntitledWindow& window = ProgramGlobal<WindowSlot<UntitledWindow>>().Get();
    ASSERT_NE(window.FrameWidget()->windowHandle(), nullptr);
    EXPECT_EQ(window.Title(), "");
    EXPECT_EQ(shown(window), "Some Program");
    window.SetTitle("Help");
    EXPECT_EQ(shown(window), "Help");
    // Going back to an empty title must bring the program's name back, so the fallback has to work
    // on later changes too and not just at the build.
    window.SetTitle("");
    EXPECT_EQ(window.Title(), "");
    EXPECT_EQ(shown(window), "Some Program");
  }
  // The braces above end the named run before this one starts.
  testing::TestRuntime nameless;
  UntitledWindow& window = ProgramGlobal<WindowSlot<UntitledWindow>>().Get();
  EXPECT_EQ(shown(window), "");
}

}  // namespace
}  // namespace platform
