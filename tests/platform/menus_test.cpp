/*
 * Checks which menu items are enabled and which handler answers a command, when an application and
 * its windows share menu bars. StartApp registers an application with its handlers, the windows
 * come from their program-wide slots, and a UiDriver asks for item states, chooses items and
 * presses keys. The handlers write to a shared log, which shows who ran and in what order. Tests
 * clear that log before they read it, since showing a window may already have written to it.
 */
#include "platform/widgets/menus.h"

#include <gtest/gtest.h>

#include "platform/core/exceptions.h"
#include "platform/testing/test_runtime.h"
#include "platform/testing/ui_driver.h"
#include "platform/widgets/application.h"
#include "platform/widgets/window.h"
#include "widgets_support.h"

namespace platform {
namespace {

using tests::Log;

struct ItemRow {
  const char* name;
  const char* text;
  const char* shortcut;
  bool autoEnable;
};

std::unique_ptr<MenuItem> Item(const ItemRow& row) {
  auto item = std::make_unique<MenuItem>();
  item->SetName(row.name);
  item->SetText(row.text);
  item->SetKeyboardShortcut(row.shortcut);
  item->SetAutoEnable(row.autoEnable);
  return item;
}

// The top item must be appended before its children, because they are hung on it by looking its
// name up in the bar. Child gives null for a name that is not there, and the result is used
// unchecked.
void AddMenu(MenuBar& bar, const ItemRow& top, const std::vector<ItemRow>& children) {
  bar.Append(Item(top));
  for (const ItemRow& child : children) bar.Child(top.name)->Append(Item(child));
}

// Two bars that differ in where the about item sits and whether it enables itself.
struct Bars {
  MenuBar first, second;
  Bars() {
    AddMenu(first, {"FileMenu", "&File", "", false},
            {{"FileClose", "Close", "Cmd+W", true},
             {"FileQuit", "Quit", "Cmd+Q", true},
             {"FilePSetup", "Page Setup...", "", false},
             {"AppleAbout", "About", "", true}});
    AddMenu(first, {"EditMenu", "&Edit", "", false},
            {{"EditUndo", "Undo", "Cmd+Z", false}, {"Sep", "-", "", false}});
    AddMenu(first, {"HelpMenu", "Help", "", true}, {{"MyAppHelp", "Help", "", false}});
    AddMenu(second, {"FileMenu", "&File", "", false},
            {{"FileClose", "Close", "Cmd+W", true},
             {"FileQuit", "Quit", "Cmd+Q", true},
             {"FilePSetup", "Page Setup...", "", false}});
    // The about item has auto-enable off here, so it stays disabled under this bar even though the
    // application has a handler for it.
    AddMenu(second, {"EditMenu", "&Edit", "", false},
            {{"EditUndo", "Undo", "Cmd+Z", false}, {"AppleAbout", "About", "", false}});
    AddMenu(second, {"HelpMenu", "Help", "", true}, {{"MyAppHelp", "Help", "", false}});
  }
};

// The application enables three items of its own bar, the first one, whichever bar a window shows.
class TestApp : public Application {
 protected:
  void HandleEnableMenuItems() override {
    Log().Add("app EnableMenuItems");
    // FindItem's result is used unchecked, so these three names must exist in the application's
    // bar.
    for (const char* name : {"MyAppHelp", "FilePSetup", "FileQuit"})
      MenuBar()->FindItem(name)->SetEnabled(true);
  }
};

class BarWindow : public Window {
 protected:
  void Layout() override {
    SetMenuBar(&ProgramGlobal<Bars>().first);
    SetProperties(WindowDesign{.width = 300, .height = 100});
  }
  void AddMenuHandlers() override {
    // Returning false does not pass the command on: the application has a FileQuit handler too,
    // yet only this one runs when the window is asked.
    AddMenuHandler("FileQuit", [] {
      Log().Add("window FileQuit");
      return false;
    });
  }
  void HandleEnableMenuItems() override { Log().Add("window EnableMenuItems"); }
};

// No bar of its own, as the about box: it answers the application bar's shortcuts.
class BarlessWindow : public Window {
 protected:
  void Layout() override { SetProperties(WindowDesign{.width = 100, .height = 100, .frame = 3}); }
  void AddMenuHandlers() override {
    // Closes the very window that received the command, so the window must survive until its
    // handler has returned.
    AddMenuHandler("FileClose", [this] {
      Close();
      return false;
    });
  }
  void HandleClose() override { Log().Add("barless Close"); }
};

// Sets the bar and the handlers first and registers last, as registering moves the application
// away and leaves app null.
void StartApp() {
  auto app = std::make_unique<TestApp>();
  app->SetMenuBar(&ProgramGlobal<Bars>().first);
  app->AddMenuHandler("FileQuit", [] {
    Log().Add("app FileQuit");
    return false;
  });
  app->AddMenuHandler("AppleAbout", [] {
    Log().Add("app AppleAbout");
    return true;
  });
  // This handler should not run in these tests: EditUndo has auto-enable off in both bars, and
  // nothing else enables it.
  app->AddMenuHandler("EditUndo", [] {
    Log().Add("app EditUndo");
    return true;
  });
  app->AddMenuHandler("MyAppHelp", [] {  // switches the bar of the window that delivered it
    ProgramGlobal<WindowSlot<BarWindow>>().Get().SetMenuBar(&ProgramGlobal<Bars>().second);
    return false;
  });
  Runtime::Current().RegisterApplication(std::move(app));
}

TEST(Menus, AutoEnableThenWindowThenApplicationWithEitherBar) {
  testing::TestRuntime run;
  run.Start(StartApp);
  BarWindow& window = ProgramGlobal<WindowSlot<BarWindow>>().Get();
  testing::UiDriver ui;
  Log().entries.clear();
  EXPECT_TRUE(ui.IsMenuItemEnabled(window, "FileClose"));
  // Asking for one item's state runs each enabling event once, the window's first, so the
  // application has the last word.
  EXPECT_EQ(Log().entries, (std::vector<std::string>{"window EnableMenuItems", "app EnableMenuItems"}));
  struct Case {
    const char* item;
    bool withFirst, withSecond;
  };
  // FilePSetup and MyAppHelp depend on the application, which enables them in the first bar only,
  // so they are off under the second. AppleAbout differs by its own auto-enable flag. FileClose is
  // on though this window has no handler for it, so auto-enable does not ask for one. An unknown
  // name counts as disabled.
  const std::vector<Case> cases = {{"FileClose", true, true},   {"FileQuit", true, true},
                                   {"FilePSetup", true, false}, {"AppleAbout", true, false},
                                   {"MyAppHelp", true, false},  {"EditUndo", false, false},
                                   {"FileMenu", true, true},    {"EditMenu", false, false},
                                   {"HelpMenu", true, true},    {"NoSuchItem", false, false}};
  for (const Case& c : cases) EXPECT_EQ(ui.IsMenuItemEnabled(window, c.item), c.withFirst) << c.item;
  window.SetMenuBar(&ProgramGlobal<Bars>().second);
  for (const Case& c : cases) EXPECT_EQ(ui.IsMenuItemEnabled(window, c.item), c.withSecond) << c.item;
  // While the window shows the second bar, the application still enables its own items in the
  // first.
  EXPECT_TRUE(ProgramGlobal<Bars>().first.FindItem("MyAppHelp")->Enabled()) << "the application's items";
}

TEST(Menus, OneHandlerPerCommandTheWindowsOwnElseTheApplications) {
  testing::TestRuntime run;
  run.Start(StartApp);
  BarWindow& window = ProgramGlobal<WindowSlot<BarWindow>>().Get();
  testing::UiDriver ui;
  struct Case {
    const char* item;
    bool chosen;
    std::vector<std::string> ran;
  };
  // FileClose is enabled and so can be chosen, but neither the window nor the application handles
  // it: chosen is true and nothing runs. EditUndo has a handler but is disabled, so it is not even
  // chosen.
  for (const Case& c :
       {Case{"FileQuit", true, {"window FileQuit"}}, Case{"AppleAbout", true, {"app AppleAbout"}},
        Case{"FileClose", true, {}}, Case{"EditUndo", false, {}}}) {
    Log().entries.clear();
    EXPECT_EQ(ui.ChooseMenu(window, c.item), c.chosen) << c.item;
    std::vector<std::string> handlers;
    // Drops the entries of the enabling events, so that only the command handlers are compared.
    for (const std::string& entry : Log().entries) {
      if (entry.find("EnableMenuItems") == std::string::npos) handlers.push_back(entry);
    }
    EXPECT_EQ(handlers, c.ran) << c.item << ": a disabled item or one without handler runs nothing";
  }
}

// The handler replaces the bar while that bar's own command is still being delivered, so the
// delivery must not depend on the old bar's views once the handler returns.
TEST(Menus, CommandCanSwitchTheBarOfTheWindowThatDeliveredIt) {
  testing::TestRuntime run;
  run.Start(StartApp);
  BarWindow& window = ProgramGlobal<WindowSlot<BarWindow>>().Get();
  testing::UiDriver ui;
  EXPECT_TRUE(ui.ChooseMenu(window, "MyAppHelp"));
  EXPECT_EQ(window.MenuBar(), &ProgramGlobal<Bars>().second);
  EXPECT_FALSE(ui.IsMenuItemEnabled(window, "AppleAbout"));
  EXPECT_TRUE(ui.ChooseMenu(window, "FileQuit")) << "the new bar delivers commands";
  // Taken while a bar is shown. Removing it must shrink the frame and leave the content at the 300
  // by 100 of the design.
  int height = window.FrameWidget()->height();
  window.SetMenuBar(nullptr);
  EXPECT_LT(window.FrameWidget()->height(), height) << "the frame fits its content without a bar";
  EXPECT_EQ(window.ContentWidget()->size(), QSize(300, 100));
}

// The barless window's Ctrl+W finds FileClose in the application's bar, but it is the window's own
// handler that runs. The items' shortcuts are written with Cmd and pressed here with Ctrl.
TEST(Menus, ShortcutsGoThroughTheBarOrTheHostOfAWindowWithout) {
  testing::TestRuntime run;
  run.Start(StartApp);
  BarWindow& window = ProgramGlobal<WindowSlot<BarWindow>>().Get();
  BarlessWindow& barless = ProgramGlobal<WindowSlot<BarlessWindow>>().Get();
  testing::UiDriver ui;
  Log().entries.clear();
  ui.PressKey(window, "Ctrl+Z");  // a disabled item's shortcut does nothing
  ui.PressKey(window, "Ctrl+Q");
  // Counts single entries and does not compare the whole log, which also takes the entries of the
  // enabling events.
  EXPECT_EQ(std::count(Log().entries.begin(), Log().entries.end(), "window FileQuit"), 1);
  EXPECT_EQ(std::count(Log().entries.begin(), Log().entries.end(), "app EditUndo"), 0);
  EXPECT_EQ(barless.MenuBar(), nullptr);
  ui.PressKey(barless, "Ctrl+W");
  EXPECT_EQ(std::count(Log().entries.begin(), Log().entries.end(), "barless Close"), 1);
  // The slot is empty once the window has closed, so the reference barless must not be used after
  // the key press.
  EXPECT_EQ(ProgramGlobal<WindowSlot<BarlessWindow>>().IfExists(), nullptr);
}

TEST(Menus, ModelTreeFindsItemsAndItsViewsFollowIt) {
  testing::TestRuntime run;
  run.Start(StartApp);
  Bars& bars = ProgramGlobal<Bars>();
  // An ASSERT, since the lines below rely on the three menus being there. Indices run from 0 to 2,
  // so 3 is the first that raises.
  ASSERT_EQ(bars.first.Count(), 3);
  EXPECT_EQ(bars.first.Item(1).Name(), "EditMenu");
  EXPECT_THROW(bars.first.Item(3), OutOfBoundsException);
  EXPECT_EQ(bars.first.Child("MyAppHelp"), nullptr) << "Child looks at direct children only";
  EXPECT_EQ(bars.first.FindItem("MyAppHelp")->Parent(), bars.first.Child("HelpMenu"));
  // The text "-" is what makes an item a separator.
  EXPECT_TRUE(bars.first.FindItem("Sep")->IsSeparator());
  BarWindow& window = ProgramGlobal<WindowSlot<BarWindow>>().Get();
  testing::UiDriver ui;
  // Changes the model after the window has built its menus, so the new text must reach the
  // existing view.
  bars.first.FindItem("AppleAbout")->SetText("About Cyclora Calculator\u2026");
  EXPECT_EQ(ui.MenuAction(window, "AppleAbout")->text(), QStringLiteral("About Cyclora Calculator\u2026"));
  EXPECT_EQ(ui.MenuAction(window, "FileQuit")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
  // Without NoRole, Qt on macOS may move an item with a text such as Quit or About into the
  // application menu.
  EXPECT_EQ(ui.MenuAction(window, "FileQuit")->menuRole(), QAction::NoRole);
  bars.first.Child("HelpMenu")->Append(Item({"Extra", "Extra", "", true}));
  EXPECT_TRUE(ui.IsMenuItemEnabled(window, "Extra")) << "an item appended later is shown";
}

}  // namespace
}  // namespace platform
