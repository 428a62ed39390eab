/*
 * Checks the two menu bars and the commands their items run. Rows flattens a live bar into plain
 * Row values, and ExpectRows compares those with tables put together by Join from constants that
 * both bars share. The later tests call Startup through a TestRuntime and then act on the main
 * window through a UiDriver, so the runtime has to exist and be started before any bar or window
 * is asked for. They follow object addresses as well as values, because a rebuilt bar with equal
 * contents would pass a comparison by value.
 */
#include "shell/menu_bars.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "mainwindow/layout/main_window.h"
#include "shell/app.h"
#include "shell_support.h"
#include "windows/aqua_about_box.h"
#include "windows/preferences.h"

namespace cyclora::testing {
namespace {

enum class Kind { Item, Quit, Application };

struct Row {
  std::string menu;  // "" for a top-level menu
  std::string name;
  Kind kind;
  std::string text;
  std::string shortcut;
  bool autoEnable;
};

// The dynamic type decides and the first match wins; an item that is neither of the two special
// classes counts as a plain Item.
Kind KindOf(const platform::MenuItem& item) {
  if (dynamic_cast<const platform::QuitMenuItem*>(&item) != nullptr) return Kind::Quit;
  if (dynamic_cast<const platform::AppleMenuItem*>(&item) != nullptr) return Kind::Application;
  return Kind::Item;
}

// Depth first: each top-level menu is followed at once by its own items, so the position of a row
// checks both the order of the menus and the order inside them.
std::vector<Row> Rows(const platform::MenuBar& bar) {
  std::vector<Row> rows;
  for (int m = 0; m < bar.Count(); ++m) {
    const platform::MenuItem& menu = bar.Item(m);
    rows.push_back({"", menu.Name(), KindOf(menu), menu.Text(), menu.KeyboardShortcut(), menu.AutoEnable()});
    for (int i = 0; i < menu.Count(); ++i) {
      const platform::MenuItem& item = menu.Item(i);
      // Only two levels are flattened. A submenu would be missing from the rows, so it is reported
      // here instead of going unnoticed.
      EXPECT_EQ(item.Count(), 0) << item.Name();
      rows.push_back(
          {menu.Name(), item.Name(), KindOf(item), item.Text(), item.KeyboardShortcut(), item.AutoEnable()});
    }
  }
  return rows;
}

void ExpectRows(const std::vector<Row>& actual, const std::vector<Row>& expected) {
  // The fatal check leaves this function before the loop can index past the end of a shorter
  // actual list; the calling test still goes on.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Row& a = actual[i];
    const Row& e = expected[i];
    EXPECT_EQ(a.menu, e.menu) << e.name;
    // Labelled by index, since after one misplaced item the names no longer say which row is
    // meant.
    EXPECT_EQ(a.name, e.name) << "row " << i;
    EXPECT_EQ(a.kind, e.kind) << e.name;
    EXPECT_EQ(a.text, e.text) << e.name;
    EXPECT_EQ(a.shortcut, e.shortcut) << e.name;
    EXPECT_EQ(a.autoEnable, e.autoEnable) << e.name;
  }
}

const Row kFile{"", "FileMenu", Kind::Item, "&File", "", false};
const Row kClose{"FileMenu", "FileClose", Kind::Item, "Close", "Cmd+W", true};
const Row kQuit{"FileMenu", "FileQuit", Kind::Quit, "Quit", "Cmd+Q", true};
const Row kPageSetup{"FileMenu", "FilePSetup", Kind::Item, "Page Setup...", "", false};
const Row kEdit{"", "EditMenu", Kind::Item, "&Edit", "", false};
// The separator is a row like the others: it has a name of its own and the text "-".
const std::vector<Row> kEditItems{
    {"EditMenu", "EditUndo", Kind::Item, "Undo", "Cmd+Z", false},
    {"EditMenu", "UntitledMenu0", Kind::Item, "-", "", false},
    {"EditMenu", "EditCut", Kind::Item, "Cut", "Cmd+X", false},
    {"EditMenu", "EditCopy", Kind::Item, "Copy", "Cmd+C", false},
    {"EditMenu", "EditPaste", Kind::Item, "Paste", "Cmd+V", false},
    {"EditMenu", "EditClear", Kind::Item, "Clear", "", false},
};
const std::vector<Row> kHelp{{"", "HelpMenu", Kind::Item, "Help", "", true},
                             {"HelpMenu", "MyAppHelp", Kind::Item, "Cycloran Calculator Help", "", false}};
// Ends in the single ellipsis character, while "Page Setup..." has three full stops; the
// comparison is exact, so the two are not interchangeable.
const char kAbout[] = "About Cyclora Calculator\u2026";

std::vector<Row> Join(std::vector<std::vector<Row>> parts) {
  std::vector<Row> rows;
  for (auto& part : parts) rows.insert(rows.end(), part.begin(), part.end());
  return rows;
}

TEST(MenuBars, HoldTheirMenusAndItemsInOrder) {
  TestRuntime run;
  ExpectRows(Rows(MenuBar1_()),
             Join({{kFile, kClose, kQuit, kPageSetup},
                   {{"FileMenu", "AppleAbout", Kind::Application, kAbout, "", true},
                    {"FileMenu", "ckupdt", Kind::Application, "Check for Updates", "", true},
                    kEdit},
                   kEditItems,
                   kHelp}));
  // The same 15 rows in number, but AppleAbout and ckupdt close the Edit menu here instead of the
  // File menu, and AppleAbout has autoEnable false.
  ExpectRows(Rows(MenuBar2_()),
             Join({{kFile, kClose, kQuit, kPageSetup, kEdit},
                   kEditItems,
                   {{"EditMenu", "AppleAbout", Kind::Application, kAbout, "", false},
                    {"EditMenu", "ckupdt", Kind::Application, "Check for Updates", "", true}},
                   kHelp}));
}

TEST(MenuBars, EachIsMadeOnce) {
  TestRuntime run;
  run.Start(Startup);
  MenuBar1& first = MenuBar1_();
  EXPECT_EQ(App_().MenuBar(), &first);
  EXPECT_EQ(MainWindow::main_().MenuBar(), &first);
  MenuBar2& second = MenuBar2_();
  MainWindow::main_().SetMenuBar(&MenuBar2_());
  MainWindow::main_().SetMenuBar(&MenuBar1_());
  // Showing the bars in turn must neither replace nor refill them: the addresses stay, and a
  // second filling would raise the count above 3.
  EXPECT_EQ(&MenuBar1_(), &first);
  EXPECT_EQ(&MenuBar2_(), &second);
  EXPECT_EQ(first.Count(), 3);
  EXPECT_EQ(second.Count(), 3);
}

// The items of both bars without the separator UntitledMenu0.
const std::vector<std::string> kChildren{"FileClose", "FileQuit",  "FilePSetup", "AppleAbout",
                                         "ckupdt",    "EditUndo",  "EditCut",    "EditCopy",
                                         "EditPaste", "EditClear", "MyAppHelp"};

TEST(MenuBars, EnableTheirItemsWhicheverBarTheMainWindowShows) {
  struct Case {
    const char* bar;
    // A function rather than a reference, because the table is built before the runtime starts;
    // the bar is fetched only inside the loop.
    platform::MenuBar& (*give)();
    std::set<std::string> enabled;
  };
  const Case cases[] = {
      {"MenuBar1",
       []() -> platform::MenuBar& { return MenuBar1_(); },
       {"FileClose", "FileQuit", "FilePSetup", "AppleAbout", "ckupdt", "MyAppHelp"}},
      {"MenuBar2", []() -> platform::MenuBar& { return MenuBar2_(); }, {"FileClose", "FileQuit", "ckupdt"}},
  };
  TestRuntime run;
  run.Start(Startup);
  UiDriver ui;
  MainWindow& window = MainWindow::main_();
  for (const Case& c : cases) {
    platform::MenuBar& bar = c.give();
    window.SetMenuBar(&bar);
    for (const std::string& name : kChildren) {
      // Checks both directions: a name absent from the set must be disabled. With MenuBar2 shown,
      // "AppleAbout" counts 0, so an enabled item fails.
      EXPECT_EQ(ui.IsMenuItemEnabled(window, name), c.enabled.count(name) == 1) << c.bar << " " << name;
    }
    // The application's item accessors always answer from its own bar, the window's from the one it shows.
    EXPECT_EQ(&MyAppHelp(), MenuBar1_().FindItem("MyAppHelp")) << c.bar;
    EXPECT_EQ(&FilePSetup(), MenuBar1_().FindItem("FilePSetup")) << c.bar;
    EXPECT_EQ(&FileQuit(), MenuBar1_().FindItem("FileQuit")) << c.bar;
    // All 15 names, the three menus and the separator included. On the second pass each accessor
    // has to return the item of MenuBar2, not its namesake in MenuBar1.
    const std::pair<const char*, platform::MenuItem& (MainWindow::*)() const> accessors[] = {
        {"HelpMenu", &MainWindow::HelpMenu},     {"MyAppHelp", &MainWindow::MyAppHelp},
        {"EditMenu", &MainWindow::EditMenu},     {"EditClear", &MainWindow::EditClear},
        {"EditPaste", &MainWindow::EditPaste},   {"EditCopy", &MainWindow::EditCopy},
        {"EditCut", &MainWindow::EditCut},       {"UntitledMenu0", &MainWindow::UntitledMenu0},
        {"EditUndo", &MainWindow::EditUndo},     {"FileMenu", &MainWindow::FileMenu},
        {"ckupdt", &MainWindow::ckupdt},         {"AppleAbout", &MainWindow::AppleAbout},
        {"FilePSetup", &MainWindow::FilePSetup}, {"FileQuit", &MainWindow::FileQuit},
        {"FileClose", &MainWindow::FileClose},
    };
    for (const auto& [name, accessor] : accessors) {
      EXPECT_EQ(&(window.*accessor)(), bar.FindItem(name)) << c.bar << " " << name;
    }
  }
}

// The Help command is tested with the help window.
TEST(ApplicationCommands, AboutShowsTheAboutBox) {
  TestRuntime run;
  run.Start(Startup);
  UiDriver ui;
  EXPECT_TRUE(ui.ChooseMenu(MainWindow::main_(), "AppleAbout"));
  ASSERT_NE(AquaAboutBox::IfExists(), nullptr);
  // Exact in number and order, so a second about box or any other extra window fails too.
  EXPECT_EQ(
      run.GetRuntime().Windows(),
      (std::vector<platform::Window*>{&MainWindow::main_(), preferences::IfExists(), AquaAboutBox::IfExists()}));
  EXPECT_EQ(MainWindow::main_().MenuBar(), &MenuBar1_());
  // The result is not checked, only that both windows outlast the command.
  ui.ChooseMenu(MainWindow::main_(), "FileClose");
  EXPECT_NE(AquaAboutBox::IfExists(), nullptr) << "only the about box answers Close";
  EXPECT_TRUE(MainWindow::main_().Visible());
}

TEST(ApplicationCommands, PageSetupKeepsTheLastConfirmedSetup) {
  struct Answer {
    bool accepted;
    const char* setup;
  };
  struct Case {
    const char* what;
    std::vector<Answer> answers;
    const char* kept;
  };
  const Case cases[] = {
      {"confirmed twice", {{true, "paper=A4"}, {true, "paper=Letter"}}, "paper=Letter"},
      {"confirmed then cancelled", {{true, "paper=A4"}, {false, ""}}, "paper=A4"},
      {"cancelled", {{false, ""}}, ""},
  };
  for (const Case& c : cases) {
    // A fresh runtime for each case, so that Runs() below counts this case's dialogs alone.
    TestRuntime run;
    run.Start(Startup);
    UiDriver ui;
    for (const Answer& answer : c.answers) {
      // The answer must be queued before the command is chosen, as the command is what runs the
      // dialog.
      run.PageSetup().Queue(answer.accepted, answer.setup);
      // Choosing the command succeeds even when the dialog is then cancelled.
      EXPECT_TRUE(ui.ChooseMenu(MainWindow::main_(), "FilePSetup")) << c.what;
    }
    // In the second case "paper=A4" is accepted, then a cancel arrives with an empty setup; the
    // kept value stays "paper=A4" and is not overwritten by the empty one.
    EXPECT_EQ(App_().PageSettings, c.kept) << c.what;
    ASSERT_EQ(run.PageSetup().Runs().size(), c.answers.size()) << c.what;
    // Holds for the second dialog too: after "paper=A4" was confirmed, the next one is still given
    // an empty setup, not the kept one.
    for (const auto& made : run.PageSetup().Runs())
      EXPECT_EQ(made.given, "") << "each dialog has a new setup";
  }
}

}  // namespace
}  // namespace cyclora::testing
