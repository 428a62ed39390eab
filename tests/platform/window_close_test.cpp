/*
 * Covers how windows close and how their design becomes Qt window flags. A request from the close
 * box can be refused while a direct Close still works, and a window closed from its own handler
 * has to stay usable until that handler ends. The event log records the order of closing and
 * destruction. The remaining tests read the flags, sizes and modality of the frame, including
 * changes made through ChangeWindowAttributes.
 */
#include <gtest/gtest.h>

#include <QWindow>

#include "platform/testing/test_runtime.h"
#include "platform/testing/ui_driver.h"
#include "platform/widgets/application.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/window.h"
#include "widgets_support.h"

namespace platform {
namespace {

using tests::Log;

// As the preferences window: no close box.
class BoxlessWindow : public Window {
 protected:
  void Layout() override {
    SetProperties(
        WindowDesign{.width = 266, .height = 304, .frame = 7, .closeButton = false, .minimizeButton = false});
  }
  void HandleClose() override { Log().Add("Close boxless"); }
};

TEST(WindowClose, CloseRequestIsRefusedWithoutACloseBoxButCloseStillWorks) {
  testing::TestRuntime run;
  BoxlessWindow& window = ProgramGlobal<WindowSlot<BoxlessWindow>>().Get();
  testing::UiDriver ui;
  EXPECT_FALSE(window.FrameWidget()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  // Plays the user's request. It must leave no trace: no Close event, the window still visible and
  // still listed by the runtime.
  ui.CloseBox(window);
  EXPECT_TRUE(Log().entries.empty());
  EXPECT_TRUE(window.FrameWidget()->isVisible());
  EXPECT_EQ(run.GetRuntime().Windows(), std::vector<Window*>{&window});
  // From here on just the log and the runtime's list are read, because a closed window may be gone
  // once the delivered call has ended.
  run.GetDispatcher().Deliver([&window] { window.Close(); });
  EXPECT_EQ(Log().entries, std::vector<std::string>{"Close boxless"});
  EXPECT_TRUE(run.GetRuntime().Windows().empty());
}

// As the about box: closes itself from its own menu handler and goes on using itself.
class SelfClosingWindow : public Window {
 public:
  ~SelfClosingWindow() override { Log().Add("destroyed"); }

 protected:
  void Layout() override { SetProperties(WindowDesign{.frame = 3, .title = "About"}); }
  void AddMenuHandlers() override {
    AddMenuHandler("FileClose", [this] {
      Close();
      // The second call must do nothing: the expected log holds a single "Close".
      Close();
      // Reads the window's own members after Close, which is valid only because destruction waits
      // for this handler to return. The window is already hidden by now, but its title is intact.
      Log().Add("after Close, title " + Title() + (FrameWidget()->isVisible() ? ", shown" : ", hidden"));
      return false;
    });
  }
  void HandleClose() override { Log().Add("Close"); }
};

TEST(WindowClose, WindowIsDestroyedOnlyAfterTheHandlerThatClosedIt) {
  auto bar = std::make_unique<MenuBar>();  // outlives the run, as the program's bars do
  auto file = std::make_unique<MenuItem>();
  file->SetName("FileMenu");
  auto close = std::make_unique<MenuItem>();
  // The name ties things together: the window's AddMenuHandler and ChooseMenu below both use
  // "FileClose".
  close->SetName("FileClose");
  close->SetKeyboardShortcut("Cmd+W");
  close->SetAutoEnable(true);
  file->Append(std::move(close));
  bar->Append(std::move(file));
  testing::TestRuntime run;
  run.Start([&bar] {
    Runtime::Current().RegisterApplication(std::make_unique<Application>());
    // The application is given a plain pointer; the bar, which owns its menus and their items,
    // stays with the test.
    CurrentApplication().SetMenuBar(bar.get());
  });
  SelfClosingWindow& window = ProgramGlobal<WindowSlot<SelfClosingWindow>>().Get();
  testing::UiDriver ui;
  EXPECT_TRUE(ui.ChooseMenu(window, "FileClose"));
  EXPECT_EQ(Log().entries,
            (std::vector<std::string>{"Close", "after Close, title About, hidden", "destroyed"}));
  // The reference window is dangling by now, as "destroyed" is in the log, so the slot is asked
  // instead.
  EXPECT_EQ(ProgramGlobal<WindowSlot<SelfClosingWindow>>().IfExists(), nullptr);
}

TEST(WindowClose, FrameFollowsTheDesignCodes) {
  testing::TestRuntime run;
  BoxlessWindow& boxless = ProgramGlobal<WindowSlot<BoxlessWindow>>().Get();
  // Both windows are open in the same run, since one is later shown within the other. Their frame
  // codes differ, 7 and 3, and are expected to give Qt::Dialog and Qt::Tool.
  SelfClosingWindow& floating = ProgramGlobal<WindowSlot<SelfClosingWindow>>().Get();
  Qt::WindowFlags dialog = boxless.FrameWidget()->windowFlags();
  EXPECT_EQ(dialog & Qt::WindowType_Mask, Qt::Dialog);
  EXPECT_FALSE(dialog.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_EQ(floating.FrameWidget()->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_TRUE(floating.FrameWidget()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_EQ(boxless.ContentWidget()->size(), QSize(266, 304));
  // Only the height may change: 266 by 304 becomes 266 by 200.
  boxless.SetHeight(200);
  EXPECT_EQ(boxless.FrameWidget()->size(), QSize(266, 200)) << "no bar: the frame is the content";
  boxless.ShowWithin(floating);
  EXPECT_EQ(boxless.FrameWidget()->windowModality(), Qt::WindowModal);
  EXPECT_EQ(boxless.FrameWidget()->windowHandle()->transientParent(), floating.FrameWidget()->windowHandle());
}

// The collapse box is bit 3; the other bits mean nothing here. The status is always 0.
TEST(WindowClose, ChangeWindowAttributesTurnsTheMinimiseButtonOnAndOff) {
  struct Case {
    bool before;
    std::uint32_t set, clear;
    bool after;
  };
  // Bit 3 has the value 8. Clearing 8 or all bits turns the button off. 0xFFFFFFF7 is every bit
  // except that one, so clearing it leaves the button on in the third row and setting it leaves
  // the button off in the last.
  const Case cases[] = {{true, 0, 8, false},
                        {true, 0, 0xFFFFFFFF, false},
                        {true, 0, 0xFFFFFFF7, true},
                        {false, 8, 0, true},
                        {false, 0xFFFFFFF7, 0, false}};
  for (const Case& c : cases) {
    // A new run for each row, so the slot builds a new window and no flags carry over from the row
    // before.
    testing::TestRuntime run;
    SelfClosingWindow& window = ProgramGlobal<WindowSlot<SelfClosingWindow>>().Get();
    window.SetProperties(WindowDesign{.minimizeButton = c.before});
    EXPECT_EQ(ChangeWindowAttributes(window, c.set, c.clear), 0);
    EXPECT_EQ(window.MinimizeButton(), c.after) << c.set << " " << c.clear;
    EXPECT_EQ(window.FrameWidget()->windowFlags().testFlag(Qt::WindowMinimizeButtonHint), c.after);
    // The close button has to survive whatever happens to the minimise button.
    EXPECT_TRUE(window.FrameWidget()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  }
}

}  // namespace
}  // namespace platform
