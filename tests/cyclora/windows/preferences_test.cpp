/*
 * Takes the preferences window through its life: made hidden, shown within the main window,
 * confirmed with Ok, closed from code or at quit. Most tests get the window through Made or Opened
 * inside a fresh TestRuntime, work it with a UiDriver, then read the controls, BPrefs and the main
 * window. The two windows share the disclaimer tick and the day lists used for the calculation, so
 * many checks look at both sides. Stored settings and catalog texts must be in place before the
 * window is made, because it takes them over then.
 */
#include "windows/preferences.h"

#include <gtest/gtest.h>

#include <QRect>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "cyclora/shell/shell_support.h"
#include "mainwindow/layout/main_window.h"
#include "mainwindow/main_controls_switch.h"
#include "platform/core/color.h"
#include "platform/core/variant.h"
#include "platform/widgets/application.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/group_box.h"
#include "platform/widgets/lists.h"
#include "platform/widgets/shapes.h"
#include "platform/widgets/static_text.h"
#include "platform/widgets/text_field.h"
#include "settings/bprefs.h"
#include "shell/menu_bars.h"
#include "shell/pictures.h"
#include "shell/texts/textos.h"

namespace cyclora::testing {
namespace {

using platform::CheckBox;
using platform::PopupMenu;
using Kind = platform::Variant::Kind;

// The window as its first use makes it.
preferences& Made(TestRuntime& run) {
  // A pointer carries the window out of the lambda. It is dereferenced right after Start, so this
  // relies on Start having run the lambda by the time it returns.
  preferences* made = nullptr;
  run.Start([&made] { made = &preferences::preferences_(); });
  return *made;
}

// The window as the main window's Preferences button leaves it: the main controls off, the main window
// with the second bar, this window shown within it.
preferences& Opened(TestRuntime& run) {
  // Filled inside Start like the pointer in Made, and for the same reason.
  preferences* shown = nullptr;
  run.Start([&shown] {
    MainWindow& window = MainWindow::main_();
    Module1::botonesmain(false);
    window.SetMenuBar(&MenuBar2_());
    shown = &preferences::preferences_();
    // The call has to return with the window still up, since the tests go on to click in it after
    // Start is over.
    shown->ShowWithin(window);
  });
  return *shown;
}

// Reads the rows by index from 0, so that comparing the result checks the order as well as the
// texts. An empty list gives an empty vector.
std::vector<std::string> Rows(const PopupMenu& list) {
  std::vector<std::string> rows;
  for (int i = 0; i < list.ListCount(); ++i) rows.push_back(list.List(i));
  return rows;
}

// The ticks of CheckBox1, CheckBox2 and CheckBox3, each named after the setting that Ok stores it
// under.
struct Boxes {
  bool disclaimer, helptip, ckupdt;
};

// The values go in by position, so the reading order here has to match the field order of Boxes.
// Swapping two of either would still compile.
Boxes BoxesOf(const preferences& prefs) {
  return {prefs.Get<CheckBox>("CheckBox1").Value(), prefs.Get<CheckBox>("CheckBox2").Value(),
          prefs.Get<CheckBox>("CheckBox3").Value()};
}

TEST(PreferencesWindow, IsMadeHiddenWithItsDesign) {
  TestRuntime run;
  // Set before the window is made, because the caption of CheckBox1 is expected to hold this text
  // further down.
  run.Catalog().Set("Textos.k205", "Mostrar aviso al iniciar");
  preferences& prefs = Made(run);

  // Asking again gives the same object: the accessor makes the window once and then hands it out.
  EXPECT_EQ(&preferences::preferences_(), &prefs);
  EXPECT_FALSE(prefs.Visible());
  // The window's own flag and the Qt widget are checked separately, since one could say hidden
  // while the other is on the screen.
  EXPECT_FALSE(prefs.FrameWidget()->isVisible());
  EXPECT_EQ(prefs.Width(), 266);
  EXPECT_EQ(prefs.Height(), 304);
  EXPECT_EQ(prefs.Title(), "Preferences");
  EXPECT_EQ(prefs.Frame(), 7);
  EXPECT_EQ(prefs.Placement(), 1);
  EXPECT_FALSE(prefs.CloseButton());
  EXPECT_FALSE(prefs.Resizeable());
  EXPECT_FALSE(prefs.MinimizeButton());
  EXPECT_FALSE(prefs.MaximizeButton());
  EXPECT_TRUE(prefs.HasBackColor());
  EXPECT_EQ(prefs.BackColor(), platform::Color::FromRgb(0xFFFFFF));
  EXPECT_EQ(prefs.Backdrop(), pictures::backg1());
  EXPECT_EQ(prefs.MenuBar(), &MenuBar2_());

  // Creation order, which is also the index order of ControlAt. Note that fertpost comes before
  // fertpre although its row is the lower one.
  const std::vector<std::string> order{
      "GroupBox1", "StaticText1", "StaticText2", "fertpost",   "fertpre",   "PushButton1", "StaticText3",
      "durmens",   "CheckBox1",   "StaticText4", "PopupMenu1", "CheckBox2", "CheckBox3"};
  // Fatal on purpose of the loop below: with more controls than names, order[i] would read past
  // the end of the vector.
  ASSERT_EQ(prefs.ControlCount(), static_cast<int>(order.size()));
  for (int i = 0; i < prefs.ControlCount(); ++i) EXPECT_EQ(prefs.ControlAt(i).Name(), order[i]) << i;

  // What the user reads, each from its own text (one of them localised).
  EXPECT_EQ(prefs.Get<platform::GroupBox>("GroupBox1").Caption(), "Fertile Days");
  EXPECT_EQ(prefs.Get<platform::StaticText>("StaticText1").Text(), "Pre-ovulation");
  EXPECT_EQ(prefs.Get<platform::StaticText>("StaticText2").Text(), "Post-ovulation");
  EXPECT_EQ(prefs.Get<platform::StaticText>("StaticText3").Text(), "Menses Average Length");
  EXPECT_EQ(prefs.Get<CheckBox>("CheckBox1").Caption(), "Mostrar aviso al iniciar");
  EXPECT_EQ(prefs.Get<CheckBox>("CheckBox2").Caption(), "Enable help tips ballons");
  EXPECT_EQ(prefs.Get<CheckBox>("CheckBox3").Caption(), "Check for updates at startup");
  const auto& ok = prefs.Get<platform::PushButton>("PushButton1");
  EXPECT_EQ(ok.Caption(), "Ok");
  EXPECT_TRUE(ok.Default());

  // The group box holds the two fertile-day rows.
  const platform::Control* group = prefs.Find("GroupBox1");
  for (const char* inside : {"StaticText1", "StaticText2", "fertpost", "fertpre"})
    EXPECT_EQ(prefs.Find(inside)->ParentControl(), group) << inside;
  // The durmens list stands directly in the window, which shows as a null parent.
  EXPECT_EQ(prefs.Find("durmens")->ParentControl(), nullptr);
}

// Each label stands on the line of the list it names, left of it, and no other list is nearer.
TEST(PreferencesWindow, EachLabelStandsBesideItsOwnList) {
  TestRuntime run;
  preferences& prefs = Made(run);
  // Labels are looked up by the text they show and lists by their name, so a text put on the wrong
  // label is caught even if every control keeps its name.
  const struct {
    std::string label;
    const char* list;
  } rows[] = {{Textos::k201(), "durmens"}, {Textos::k203(), "fertpre"}, {Textos::k204(), "fertpost"}};
  for (const auto& r : rows) {
    const platform::StaticText* label = nullptr;
    for (int i = 0; i < prefs.ControlCount(); ++i) {
      // The cast gives null for controls that are not static texts, and those are skipped. If two
      // labels had the same text, the later one would be taken.
      const auto* text = dynamic_cast<const platform::StaticText*>(&prefs.ControlAt(i));
      if (text != nullptr && text->Text() == r.label) label = text;
    }
    ASSERT_NE(label, nullptr) << r.label;
    const platform::Control* beside = nullptr;
    for (const char* name : {"durmens", "fertpre", "fertpost"}) {
      const platform::Control& list = prefs.Get<PopupMenu>(name);
      // A list is on the label's line when its middle falls within the label's height. For
      // durmens, top 23 and height 20 give 33, and its label covers 24 up to but not including 44.
      const int middle = list.Top() + list.Height() / 2;
      if (middle < label->Top() || middle >= label->Top() + label->Height()) continue;
      // Lists that begin before the label's right edge are not to the right of it. The durmens
      // label ends at 20 + 164 = 184 and its list begins at 196, so that one stays in.
      if (list.Left() < label->Left() + label->Width()) continue;
      // Of the lists left over, the one with the smallest left edge is the nearest.
      if (beside == nullptr || list.Left() < beside->Left()) beside = &list;
    }
    ASSERT_NE(beside, nullptr) << r.label;
    EXPECT_EQ(beside->Name(), r.list) << r.label;
  }
}

TEST(PreferencesWindow, FirstStartGivesTheDefaultListsAndTicksEveryBox) {
  TestRuntime run;
  // Startup has to come before the window is made. It provides the disclaimer value; without it
  // and with nothing stored, that box comes up unticked, as the first case of the next test shows.
  run.Start(Startup);
  preferences& prefs = Made(run);

  const auto& durmens = prefs.Get<PopupMenu>("durmens");
  const auto& fertpre = prefs.Get<PopupMenu>("fertpre");
  const auto& fertpost = prefs.Get<PopupMenu>("fertpost");
  EXPECT_EQ(Rows(durmens), (std::vector<std::string>{"3", "4", "5", "6", "7"}));
  EXPECT_EQ(Rows(fertpre), (std::vector<std::string>{"3", "4", "5"}));
  EXPECT_EQ(Rows(fertpost), (std::vector<std::string>{"1", "2", "3"}));
  // Indexes count from 0, so 2, 2 and 1 select "5", "5" and "2" in the rows above.
  EXPECT_EQ(durmens.ListIndex(), 2);
  EXPECT_EQ(fertpre.ListIndex(), 2);
  EXPECT_EQ(fertpost.ListIndex(), 1);
  // The three selected texts joined in one string: "5", "5" and "2" read "552".
  EXPECT_EQ(durmens.Text() + fertpre.Text() + fertpost.Text(), "552");

  const Boxes boxes = BoxesOf(prefs);
  EXPECT_TRUE(boxes.disclaimer) << "the first start's value";
  EXPECT_TRUE(boxes.helptip);
  EXPECT_TRUE(boxes.ckupdt);
  EXPECT_TRUE(MainWindow::main_().Get<CheckBox>("CheckBox1").Value()) << "the two disclaimer boxes agree";
}

// A window made on its own: only the stored Booleans reach its boxes, and never the stored lengths.
TEST(PreferencesWindow, BoxesTakeOnlyStoredBooleans) {
  struct Case {
    const char* what;
    std::initializer_list<std::pair<const char*, platform::Variant>> stored;
    Boxes expected;
  };
  // A value of another kind counts as not stored: the text "True" leaves the disclaimer box
  // unticked and the integer 0 leaves the help box ticked. In the last case fertpre is stored as 0
  // and fertpost as 9, beyond its three rows, yet the lists keep rows 2 and 1.
  const Case cases[] = {
      {"nothing stored, not even the disclaimer", {}, {false, true, true}},
      {"all off", {{"disclaimer", false}, {"helptip", false}, {"ckupdt", false}}, {false, false, false}},
      {"all on", {{"disclaimer", true}, {"helptip", true}, {"ckupdt", true}}, {true, true, true}},
      {"values of other kinds",
       {{"disclaimer", "True"}, {"helptip", std::int32_t{0}}, {"ckupdt", "False"}},
       {false, true, true}},
      {"stored lengths",
       {{"disclaimer", true}, {"durmens", std::int32_t{4}}, {"fertpre", std::int32_t{0}}, {"fertpost", 9}},
       {true, true, true}},
  };
  for (const Case& c : cases) {
    // A new runtime for each case, so that neither settings nor a window made earlier reach the
    // next one.
    TestRuntime run;
    // Has to come before Made, since the boxes read the settings while the window is being made.
    PutSettings(run, c.stored);
    preferences& prefs = Made(run);
    const Boxes boxes = BoxesOf(prefs);
    EXPECT_EQ(boxes.disclaimer, c.expected.disclaimer) << c.what;
    EXPECT_EQ(boxes.helptip, c.expected.helptip) << c.what;
    EXPECT_EQ(boxes.ckupdt, c.expected.ckupdt) << c.what;
    EXPECT_EQ(prefs.Get<PopupMenu>("durmens").ListIndex(), 2) << c.what;
    EXPECT_EQ(prefs.Get<PopupMenu>("fertpre").ListIndex(), 2) << c.what;
    EXPECT_EQ(prefs.Get<PopupMenu>("fertpost").ListIndex(), 1) << c.what;
    // The one window is the preferences window itself. Setting its disclaimer box must not bring
    // up a main window as a side effect of passing the value on.
    EXPECT_EQ(run.GetRuntime().Windows().size(), 1u) << c.what << ": no main window is made";
  }
}

TEST(PreferencesWindow, OkStoresTheSixValuesInMemoryAndGivesTheMainWindowBack) {
  // One way to confirm the window. Both ways have to lead to the same stored values and the same
  // state of the main window.
  struct Way {
    const char* what;
    std::function<void(UiDriver&, preferences&)> confirm;
  };
  const Way ways[] = {
      {"the Ok button",
       [](UiDriver& ui, preferences& p) { ui.Click(p.Get<platform::PushButton>("PushButton1")); }},
      {"the Return key", [](UiDriver& ui, preferences& p) { ui.PressReturn(p); }},
  };
  for (const Way& way : ways) {
    TestRuntime run;
    // Stored before Startup, so that the disclaimer is false here. A first start would tick it,
    // and the false expected below would not come about.
    PutSettings(run, {{"disclaimer", false}});
    run.Start(Startup);
    preferences& prefs = Opened(run);
    MainWindow& window = MainWindow::main_();
    // Confirms that the controls are off to begin with; otherwise finding them enabled after Ok
    // would prove nothing.
    ASSERT_FALSE(window.Get<platform::PushButton>("calcular").Enabled());
    UiDriver ui;
    // Row 4 is "7" and differs from the default row 2, and the click below turns CheckBox3 from
    // ticked to unticked. Both changes can then be told from the defaults in what Ok stores.
    ui.ChooseRow(prefs.Get<PopupMenu>("durmens"), 4);
    ui.Click(prefs.Get<CheckBox>("CheckBox3"));
    // Made after Startup and the choices, so that the count covers what Ok itself does.
    SettingsWrites writes(run.Folders().Preferences());

    way.confirm(ui, prefs);

    // The lists are stored as row indexes and not as days: durmens is 4 for "7", fertpre 2 for "5"
    // and fertpost 1 for "2".
    const struct {
      const char* key;
      Kind kind;
      platform::Variant value;
    } stored[] = {
        {"durmens", Kind::Integer, std::int32_t{4}},
        {"fertpre", Kind::Integer, std::int32_t{2}},
        {"fertpost", Kind::Integer, std::int32_t{1}},
        {"disclaimer", Kind::Boolean, false},
        {"helptip", Kind::Boolean, true},
        {"ckupdt", Kind::Boolean, false},
    };
    for (const auto& s : stored) {
      ASSERT_TRUE(BPrefs::HasKey(s.key)) << way.what << ": " << s.key;
      // The kind matters as much as the value, because a box ignores a stored value that is not a
      // Boolean.
      EXPECT_EQ(BPrefs::Value(s.key).Type(), s.kind) << way.what << ": " << s.key;
      EXPECT_TRUE(KeyEquals(BPrefs::Value(s.key), s.value)) << way.what << ": " << s.key;
    }
    EXPECT_EQ(writes.Count(), 0) << way.what << ": the file waits for the way out";

    EXPECT_TRUE(window.Get<platform::PushButton>("calcular").Enabled()) << way.what;
    EXPECT_TRUE(window.Get<platform::TextField>("fechamens1").Enabled()) << way.what;
    EXPECT_EQ(window.MenuBar(), &MenuBar1_()) << way.what;
    EXPECT_EQ(window.Get<platform::TextField>("ov").Text(), "") << way.what << ": Ok calculates nothing";
    EXPECT_EQ(window.Get<platform::ListBox>("ListBox1").ListCount(), 0) << way.what << ": nothing calculated";

    EXPECT_FALSE(prefs.Visible()) << way.what;
    // IfExists looks without making a window, so it can tell a hidden window from a closed one.
    EXPECT_EQ(preferences::IfExists(), &prefs) << way.what << ": hidden, not closed";
    // Being hidden keeps the choice: the list still shows "7" and not the default "5".
    EXPECT_EQ(prefs.Get<PopupMenu>("durmens").Text(), "7") << way.what;
  }
}

// The two disclaimer boxes, each Action counted on its way to the window's own handler.
// The two disclaimer boxes, the preferences window shown (or left as the start-up made it, hidden).
struct DisclaimerBoxes {
  // With shown false, nothing is shown and the main controls stay as they were. Startup has to
  // have run in both cases, as both tests do first.
  explicit DisclaimerBoxes(TestRuntime& run, bool shown = true)
      : prefs(shown ? Opened(run) : preferences::preferences_()),
        window(MainWindow::main_()),
        mine(prefs.Get<CheckBox>("CheckBox1")),
        theirs(window.Get<CheckBox>("CheckBox1")) {
    // The handlers hold this, so the object must stay where it is for as long as either box can be
    // clicked. Each one calls the window's own handler itself; without that call the value would
    // not cross to the other window.
    mine.OnAction([this](CheckBox& me) {
      ++myActions;
      prefs.CheckBox1_Action(me);
    });
    theirs.OnAction([this](CheckBox& me) {
      ++theirActions;
      window.CheckBox1_Action(me);
    });
  }
  // References are bound in the order they are declared: mine is looked up through prefs and
  // theirs through window, so the windows have to stay ahead of the boxes.
  preferences& prefs;
  MainWindow& window;
  CheckBox& mine;
  CheckBox& theirs;
  int myActions = 0, theirActions = 0;
};

// The copy back into this box finds the value already there, which ends the exchange.
TEST(PreferencesWindow, DisclaimerBoxCarriesIntoTheMainWindowOnce) {
  TestRuntime run;
  run.Start(Startup);
  DisclaimerBoxes boxes(run);
  ASSERT_TRUE(boxes.mine.Value());
  ASSERT_TRUE(boxes.theirs.Value()) << "the Open event's value reached the main window's box";
  UiDriver ui;
  for (bool expected : {false, true}) {
    ui.Click(boxes.mine);
    EXPECT_EQ(boxes.mine.Value(), expected);
    EXPECT_EQ(boxes.theirs.Value(), expected);
  }
  // Two clicks give two Actions on each side. If the copy back raised another Action, myActions
  // would be above 2.
  EXPECT_EQ(boxes.myActions, 2);
  EXPECT_EQ(boxes.theirActions, 2);
  // The third click leaves the box unticked while the stored value is still true, so the two can
  // be told apart.
  ui.Click(boxes.mine);
  EXPECT_TRUE(BPrefs::Value("disclaimer").BooleanValue()) << "only Ok and the main window's Close store it";
}

// The main window's box is there to click under the disclaimer panel, while the preferences window is
// not up (it would block the main window).
TEST(PreferencesWindow, MainWindowsDisclaimerBoxCarriesBackOnce) {
  TestRuntime run;
  run.Start(Startup);
  DisclaimerBoxes boxes(run, false);
  // A box that is not shown could not be clicked by a user, so this has to hold before the click
  // below means anything.
  ASSERT_TRUE(boxes.window.Get<platform::Control>("CheckBox1").IsShown());
  UiDriver ui;
  ui.Click(boxes.theirs);
  EXPECT_FALSE(boxes.mine.Value());
  EXPECT_FALSE(boxes.theirs.Value());
  // One click, one Action in each window: the value crosses over and the copy back changes
  // nothing.
  EXPECT_EQ(boxes.myActions, 1);
  EXPECT_EQ(boxes.theirActions, 1);
}

TEST(PreferencesWindow, UnusedControlsLieOutsideTheContentArea) {
  TestRuntime run;
  run.Start(Startup);
  preferences& prefs = Opened(run);
  // The rectangle of a Qt widget starts at 0, 0 in its own coordinates, so the controls' Left and
  // Top can be compared with it directly.
  const QRect content = prefs.ContentWidget()->rect();
  EXPECT_EQ(content.width(), 266);
  const auto place = [](const platform::Control& c) { return QRect(c.Left(), c.Top(), c.Width(), c.Height()); };
  // With the content 266 wide, StaticText4 at 320 and PopupMenu1 at 417 begin beyond its right
  // edge.
  for (const char* unused : {"StaticText4", "PopupMenu1"}) {
    const platform::Control& control = *prefs.Find(unused);
    EXPECT_GE(control.Left(), prefs.Width()) << unused;
    EXPECT_FALSE(content.intersects(place(control))) << unused;
  }
  EXPECT_EQ(prefs.Get<platform::StaticText>("StaticText4").Text(), "k206");
  EXPECT_EQ(prefs.Get<PopupMenu>("PopupMenu1").ListCount(), 0);
  // Everything else is inside.
  for (const char* used : {"GroupBox1", "durmens", "fertpost", "CheckBox3", "PushButton1"})
    EXPECT_TRUE(content.contains(place(*prefs.Find(used)))) << used;
}

TEST(PreferencesWindow, TheWindowSystemCannotCloseIt) {
  TestRuntime run;
  run.Start(Startup);
  preferences& prefs = Opened(run);
  UiDriver ui;
  ui.CloseBox(prefs);
  EXPECT_EQ(preferences::IfExists(), &prefs);
  EXPECT_TRUE(prefs.Visible());
  // Closing from code puts the first bar back and fills ListBox1 with 30 rows, so the second bar
  // and the empty list both show that the window was not closed.
  EXPECT_EQ(MainWindow::main_().MenuBar(), &MenuBar2_()) << "no Close event ran";
  EXPECT_EQ(MainWindow::main_().Get<platform::ListBox>("ListBox1").ListCount(), 0);
}

// Closed by the program: the main window gets its first bar back but not its controls, and the next use
// makes a window with the default selections again.
TEST(PreferencesWindow, ClosedFromCodeGivesBackTheBarAndANewWindowStartsFromTheDefaults) {
  TestRuntime run;
  run.Start(Startup);
  preferences& prefs = Opened(run);
  UiDriver ui;
  // Rows that differ from the defaults, so that the new window made at the end would show "7" and
  // "1" if anything were carried over.
  ui.ChooseRow(prefs.Get<PopupMenu>("durmens"), 4);
  ui.ChooseRow(prefs.Get<PopupMenu>("fertpost"), 0);
  // The window is gone once this returns, so prefs must not be used after it.
  run.Start([&prefs] { prefs.Close(); });

  MainWindow& window = MainWindow::main_();
  EXPECT_EQ(window.MenuBar(), &MenuBar1_());
  EXPECT_FALSE(window.Get<platform::PushButton>("calcular").Enabled()) << "closing does not enable them";
  EXPECT_FALSE(BPrefs::HasKey("durmens")) << "closing stores nothing";
  EXPECT_EQ(preferences::IfExists(), nullptr);

  // No window exists at this point, so Made builds a new one instead of finding the old.
  preferences& fresh = Made(run);
  EXPECT_EQ(fresh.Get<PopupMenu>("durmens").Text(), "5");
  EXPECT_EQ(fresh.Get<PopupMenu>("fertpre").Text(), "5");
  EXPECT_EQ(fresh.Get<PopupMenu>("fertpost").Text(), "2");
}

// The main window recalculates and repaints from the lists as they stand.
TEST(PreferencesWindow, ClosingRecalculatesAndRepaintsWithItsLists) {
  TestRuntime run;
  run.Start(Startup);
  preferences& prefs = Opened(run);
  UiDriver ui;
  ui.ChooseRow(prefs.Get<PopupMenu>("durmens"), 4);  // 7 days of menses
  run.Start([&prefs] { prefs.Close(); });

  MainWindow& window = MainWindow::main_();
  const auto& table = window.Get<platform::ListBox>("ListBox1");
  ASSERT_EQ(table.ListCount(), 30);
  // The row index is the cycle day. Day 8 is included because it must not be "m": without it, a
  // run of menses that is too long would pass.
  for (int day = 1; day <= 8; ++day) EXPECT_EQ(table.Cell(day, 0) == "m", day <= 7) << "cycle day " << day;
  EXPECT_EQ(window.Get<platform::TextField>("ov").Text(), "16");
  // Becomes true as soon as one of the 42 rectangles has the colour. Which of them it is depends
  // on the month shown, so no position is checked.
  bool menses = false;
  for (int i = 0; i <= 41; ++i)
    menses =
        menses || window.Get<platform::Rectangle>("bg", i).FillColor() == platform::Color::FromRgb(0xF66F8F);
  EXPECT_TRUE(menses) << "the shown month is painted from the new table";
}

// Quitting closes the most recent window first: the preferences window's Close still finds the main
// window, and once that has gone, no accessor makes another.
TEST(PreferencesWindow, ClosedAtQuitFindsTheMainWindowAndMakesNoOther) {
  TestRuntime run;
  run.Start(Startup);
  Opened(run);
  // Taken before Quit, because afterwards the accessor can no longer be relied on to give the main
  // window.
  MainWindow* window = &MainWindow::main_();
  platform::MenuBar* bar = nullptr;
  // The bar is read in the same call as Quit. After Start returns the window no longer exists, and
  // just the copied pointer is compared.
  run.Start([&] {
    platform::Quit();
    bar = window->MenuBar();  // closed, not yet deleted
  });
  EXPECT_EQ(bar, &MenuBar1_()) << "the Close event reached the main window";
  EXPECT_TRUE(run.GetRuntime().HasEnded());
  EXPECT_EQ(run.GetRuntime().ExitStatus(), 0);
  EXPECT_EQ(MainWindow::IfExists(), nullptr);
  EXPECT_EQ(preferences::IfExists(), nullptr);
}

TEST(PreferencesWindow, ClosedWithoutAMainWindowLeavesItAlone) {
  TestRuntime run;
  // Startup is not run, so Quit finds the preferences window without a main window to give its bar
  // back to. The program still has to end with status 0.
  Made(run);
  run.Start([] { platform::Quit(); });
  EXPECT_TRUE(run.GetRuntime().HasEnded());
  EXPECT_EQ(run.GetRuntime().ExitStatus(), 0);
  EXPECT_EQ(MainWindow::IfExists(), nullptr);
}

TEST(PreferencesWindow, MenuItemAccessorsFindTheItemsOfTheCurrentBar) {
  using Accessor = platform::MenuItem& (preferences::*)() const;
  // Each accessor is paired with the name its item has in the bar, so one table serves for both
  // bars.
  const std::pair<const char*, Accessor> accessors[] = {
      {"HelpMenu", &preferences::HelpMenu},     {"MyAppHelp", &preferences::MyAppHelp},
      {"EditMenu", &preferences::EditMenu},     {"EditClear", &preferences::EditClear},
      {"EditPaste", &preferences::EditPaste},   {"EditCopy", &preferences::EditCopy},
      {"EditCut", &preferences::EditCut},       {"UntitledMenu0", &preferences::UntitledMenu0},
      {"EditUndo", &preferences::EditUndo},     {"FileMenu", &preferences::FileMenu},
      {"ckupdt", &preferences::ckupdt},         {"AppleAbout", &preferences::AppleAbout},
      {"FilePSetup", &preferences::FilePSetup}, {"FileQuit", &preferences::FileQuit},
      {"FileClose", &preferences::FileClose},
  };
  TestRuntime run;
  preferences& prefs = Made(run);
  // The casts give both entries the same pointer type, which a braced list in a range loop needs.
  for (platform::MenuBar* bar :
       {static_cast<platform::MenuBar*>(&MenuBar2_()), static_cast<platform::MenuBar*>(&MenuBar1_())}) {
    // The accessors follow the bar that is set now. Comparing addresses shows that the item
    // belongs to this bar and not to the other one, which has items of the same names.
    prefs.SetMenuBar(bar);
    for (const auto& [name, accessor] : accessors)
      EXPECT_EQ(&(prefs.*accessor)(), bar->FindItem(name)) << name;
  }
  // Without a bar there is no item to refer to, and the accessor throws instead of returning.
  prefs.SetMenuBar(nullptr);
  EXPECT_THROW(prefs.FileQuit(), platform::NilObjectException);
}

}  // namespace
}  // namespace cyclora::testing
