// The main window's Open event takes the stored settings into the controls, its Close event stores
// them again and writes the file.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mainwindow/calendar/dates/mical.h"
#include "mainwindow/main_controls_switch.h"
#include "mainwindow_support.h"
#include "platform/core/date.h"
#include "platform/core/text.h"
#include "platform/widgets/application.h"
#include "platform/widgets/group_box.h"
#include "shell/menu_bars.h"

namespace cyclora::testing {
namespace {

using platform::CheckBox;
using platform::Date;
using platform::PopupMenu;
using platform::RadioButton;

std::string Goal() {
  std::string on;
  for (const char* goal : {"rbevitar", "rbconcebir", "rbnino", "rbnina"})
    if (In<RadioButton>(goal).Value()) on += goal;
  return on;
}

TEST(MainWindowOpening, FirstStartShowsTheDisclaimerOverDesignInputsAndToday) {
  TestRuntime run;
  run.Clock().Set(2009, 9, 5, 8, 30, 15);
  run.Start(Startup);

  EXPECT_EQ(TextOf("durciclo"), "28");
  EXPECT_EQ(TextOf("luteo"), "14");
  EXPECT_EQ(Goal(), "rbconcebir");
  EXPECT_EQ(TextOf("fechamens1"), "9/5/09");
  EXPECT_EQ(TextOf("tempmenst"), "9/5/09");
  EXPECT_EQ(TextOf("EditField1"), "9/5/09");
  EXPECT_EQ(mical::micaldatesel(), Date(2009, 9, 5, 8, 30, 15));

  for (const auto& [name, place] :
       std::vector<std::pair<const char*, const char*>>{{"RoundRectangle4", "148,38"},
                                                        {"CheckBox1", "155,157"},
                                                        {"StaticText33", "155,45"},
                                                        {"PushButton5", "466,154"}}) {
    EXPECT_EQ(At(In(name)), place) << name;
    EXPECT_TRUE(In(name).IsShown()) << name;
  }
  EXPECT_TRUE(In<CheckBox>("CheckBox1").Value());
  EXPECT_TRUE(PrefsBox("CheckBox1").Value());
  EXPECT_FALSE(Prefs().Visible()) << "made hidden for its boxes";
  EXPECT_TRUE(MainControlsAre(false));
  for (const char* free : {"Canvas3", "mesanterior", "mesproximo", "StaticText51"})
    EXPECT_TRUE(In(free).Enabled()) << free;

  // The quick start waits in its place, hidden; its markers keep their design places.
  for (const auto& [name, place] :
       std::vector<std::pair<const char*, const char*>>{{"RoundRectangle5", "188,54"},
                                                        {"StaticText37", "199,61"},
                                                        {"PushButton6", "410,213"},
                                                        {"Oval2", "634,171"},
                                                        {"Oval3", "607,25"},
                                                        {"Oval4", "638,280"}}) {
    EXPECT_EQ(At(In(name)), place) << name;
    EXPECT_FALSE(In(name).IsShown()) << name;
  }
  // The current month with today marked, and nothing calculated.
  EXPECT_EQ(In<platform::GroupBox>("boxcal").Caption(), "September 2009");
  EXPECT_TRUE(In<platform::StaticText>("std", 6).Bold()) << "the 5th, a Saturday";
  EXPECT_EQ(In<platform::ListBox>("ListBox1").ListCount(), 0);
  EXPECT_EQ(In<platform::Canvas>("Cansex", 6).Backdrop(), nullptr);
  EXPECT_TRUE(Main().Visible());
}

TEST(MainWindowOpening, AStoredDisclaimerOffLeavesTheControlsFree) {
  TestRuntime run;
  StartWith(run, {{"disclaimer", false}, {"helptip", true}});
  for (const char* panel : {"RoundRectangle4", "CheckBox1", "PushButton5", "RoundRectangle5", "PushButton6"})
    EXPECT_FALSE(In(panel).IsShown()) << panel;
  EXPECT_TRUE(MainControlsAre(true));
  EXPECT_FALSE(In<CheckBox>("CheckBox1").Value());
  EXPECT_FALSE(PrefsBox("CheckBox1").Value());
}

// The base of a calculation: the day before the date of last menstruation, in seconds.
std::string BaseOf(const Date& lastMenstruation) {
  return platform::Str(lastMenstruation.TotalSeconds() - 86400);
}

void Calculate() {
  UiDriver ui;
  ui.Click(In<platform::PushButton>("calcular"));
}

// The stored texts come back as they were typed; the date is read back as a date text and shown anew,
// and Calculate takes it before any pick.
TEST(MainWindowOpening, RestoresTheStoredInputs) {
  TestRuntime run;
  run.Clock().Set(2010, 1, 20, 9, 15, 0);
  StartWith(run, {{"disclaimer", false},
                  {"durciclo", "abc"},
                  {"luteo", "12.5"},
                  {"rbevitar", false},
                  {"rbconcebir", false},
                  {"rbnino", false},
                  {"rbnina", true},
                  {"fechamens1", "03/02/09"},
                  {"helptip", false},
                  {"ckupdt", false},
                  {"durmens", 4},
                  {"fertpre", 0},
                  {"fertpost", 2}});
  EXPECT_EQ(TextOf("durciclo"), "abc");
  EXPECT_EQ(TextOf("luteo"), "12.5");
  EXPECT_EQ(Goal(), "rbnina");
  EXPECT_EQ(TextOf("fechamens1"), "3/2/09");
  EXPECT_EQ(TextOf("tempmenst"), "3/2/09");
  EXPECT_EQ(mical::micaldatesel(), Date(2009, 3, 2, 9, 15, 0)) << "the stored day at the time of opening";
  EXPECT_EQ(mical::micaltodaymonth(), 1) << "the mini calendar still opens on today's month";
  EXPECT_FALSE(PrefsBox("CheckBox2").Value());
  EXPECT_FALSE(PrefsBox("CheckBox3").Value());
  EXPECT_EQ(Prefs().Get<PopupMenu>("durmens").Text(), "7");
  EXPECT_EQ(Prefs().Get<PopupMenu>("fertpre").Text(), "3");
  EXPECT_EQ(Prefs().Get<PopupMenu>("fertpost").Text(), "3");
  run.Clock().Set(2010, 1, 21, 18, 0, 0);
  Calculate();
  EXPECT_EQ(TextOf("bs"), BaseOf(Date(2009, 3, 2, 9, 15, 0)));
}

// With no stored date, the selected date is the moment the window opened, however late the pick is.
TEST(MainWindowOpening, WithoutAStoredDateSelectsTheMomentOfOpening) {
  TestRuntime run;
  run.Clock().Set(2009, 9, 5, 23, 59, 58);
  StartFree(run);
  run.Clock().Set(2009, 9, 6, 0, 0, 30);
  EXPECT_EQ(mical::micaldatesel(), Date(2009, 9, 5, 23, 59, 58));
  EXPECT_EQ(TextOf("fechamens1"), "9/5/09");
  Calculate();
  EXPECT_EQ(TextOf("bs"), BaseOf(Date(2009, 9, 5, 23, 59, 58)));
}

// A value that this program would never have written is ignored: the control keeps its design value,
// and the start goes on.
TEST(MainWindowOpening, IgnoresStoredValuesOfAnotherKindOrOutOfTheList) {
  struct Case {
    const char* what;
    const char* key;
    platform::Variant stored;
    std::function<std::string()> read;
    std::string expected;
  };
  const auto list = [](const char* name) { return [name] { return Prefs().Get<PopupMenu>(name).Text(); }; };
  const std::vector<Case> cases = {
      {"an index past the list", "durmens", 5, list("durmens"), "5"},
      {"a negative index", "fertpre", -1, list("fertpre"), "5"},
      {"an index as text", "fertpost", "0", list("fertpost"), "2"},
      {"an index as a fraction", "durmens", 1.0, list("durmens"), "5"},
      {"a length as a number", "durciclo", 30, [] { return TextOf("durciclo"); }, "28"},
      {"a date as a date", "fechamens1", Date(2009, 3, 2), [] { return TextOf("fechamens1"); }, "9/5/09"},
      {"a goal as text", "rbnino", "True", [] { return Goal(); }, "rbconcebir"},
      {"a box as a number", "helptip", 0, [] { return std::to_string(PrefsBox("CheckBox2").Value()); }, "1"},
  };
  for (const Case& c : cases) {
    TestRuntime run;
    StartWith(run, {{"disclaimer", false}, {c.key, c.stored}});
    EXPECT_EQ(c.read(), c.expected) << c.what;
    EXPECT_TRUE(Main().Visible()) << c.what;
  }
  // A disclaimer value that is no Boolean counts as none: the first start's value shows the panel.
  TestRuntime run;
  StartWith(run, {{"disclaimer", 1}});
  EXPECT_TRUE(In("RoundRectangle4").IsShown());
  EXPECT_TRUE(MainControlsAre(false));
}

// Closing stores all eight keys, whatever changed, and writes the file; the next start reads them all
// back from that file.
TEST(MainWindowClosing, StoresItsInputsWhichTheNextStartReadsBack) {
  std::string file;
  {
    TestRuntime run;
    run.Clock().Set(2009, 9, 5, 10, 0, 0);
    StartWith(run, {{"disclaimer", false}, {"fechamens1", "8/20/09"}, {"durmens", 3}});
    UiDriver ui;
    ui.ClickDown(In<platform::UpDownArrows>("UpDownArrows2"));
    auto& luteo = In<platform::TextField>("luteo");
    ui.Click(luteo, QPoint(luteo.Width() - 2, luteo.Height() / 2));  // after the text
    ui.TypeText(luteo, "x");
    ui.Click(In<RadioButton>("rbevitar"));
    ui.CloseBox(Main());
    EXPECT_TRUE(run.GetRuntime().HasEnded());
    const platform::DictionaryPtr saved = SavedSettings(run);
    EXPECT_EQ(saved->Value("durciclo").StringValue(), "27");
    EXPECT_EQ(saved->Value("luteo").StringValue(), "14x");
    EXPECT_TRUE(saved->Value("rbevitar").BooleanValue());
    for (const char* off : {"rbconcebir", "rbnino", "rbnina"}) EXPECT_FALSE(saved->Value(off).BooleanValue());
    EXPECT_FALSE(saved->Value("disclaimer").BooleanValue());
    EXPECT_EQ(saved->Value("fechamens1").StringValue(), "8/20/09");
    EXPECT_EQ(saved->Value("durmens").IntegerValue(), 3) << "the preferences' keys go along untouched";
    file = SettingsFileBytes(run);
  }
  TestRuntime run;
  run.Clock().Set(2009, 9, 7, 11, 0, 0);
  PutSettingsFile(run, file);
  run.Start(Startup);
  EXPECT_EQ(TextOf("durciclo"), "27");
  EXPECT_EQ(TextOf("luteo"), "14x");
  EXPECT_EQ(Goal(), "rbevitar");
  EXPECT_FALSE(In("RoundRectangle4").IsShown());
  EXPECT_EQ(TextOf("fechamens1"), "8/20/09");
  EXPECT_EQ(mical::micaldatesel(), Date(2009, 8, 20, 11, 0, 0));
  EXPECT_EQ(Prefs().Get<PopupMenu>("durmens").Text(), "6");
}

// A line field holds at most 32,767 characters; all three at their fullest still make a file that is written
// and read back whole (the first two beyond one byte a character).
TEST(MainWindowClosing, FieldsAtTheirFullestComeBackWhole) {
  const auto filled = [](const std::string& head, const std::string& unit) {
    std::string text = head;
    for (int n = platform::Len(head); n < 32767; ++n) text += unit;
    return text;
  };
  const std::string cycle = filled("30", "\u00E9"), luteal = filled("13", "\u20AC"), date = filled("11/5/26", " ");
  std::string file;
  {
    TestRuntime run;
    run.Clock().Set(2026, 12, 1, 10, 0, 0);
    StartFree(run);
    In<platform::TextField>("durciclo").SetText(cycle);
    In<platform::TextField>("luteo").SetText(luteal);
    In<platform::TextField>("fechamens1").SetText(date);
    UiDriver ui;
    ui.Click(In<RadioButton>("rbnina"));
    ui.ChooseMenu(Main(), "FileQuit");
    EXPECT_TRUE(run.GetRuntime().HasEnded());
    EXPECT_EQ(run.GetRuntime().ExitStatus(), 0);
    EXPECT_TRUE(run.Messages().Messages().empty()) << "no failed save";
    file = SettingsFileBytes(run);
    EXPECT_GT(file.size(), std::size_t{160000});
  }
  TestRuntime run;
  run.Clock().Set(2026, 12, 2, 11, 0, 0);
  PutSettingsFile(run, file);
  run.Start(Startup);
  EXPECT_EQ(TextOf("durciclo"), cycle);
  EXPECT_EQ(TextOf("luteo"), luteal);
  EXPECT_EQ(TextOf("fechamens1"), "11/5/26") << "the typed date, written as the field writes dates";
  EXPECT_EQ(mical::micaldatesel(), Date(2026, 11, 5, 11, 0, 0));
  EXPECT_EQ(Goal(), "rbnina");
}

TEST(MainWindowClosing, AFirstRunQuitAtOnceKeepsTheDisclaimerOn) {
  TestRuntime run;
  run.Start(Startup);
  UiDriver ui;
  ui.ChooseMenu(Main(), "FileQuit");
  const platform::DictionaryPtr saved = SavedSettings(run);
  EXPECT_TRUE(saved->Value("disclaimer").BooleanValue());
  EXPECT_EQ(saved->Value("durciclo").StringValue(), "28");
  EXPECT_EQ(saved->Value("luteo").StringValue(), "14");
  EXPECT_TRUE(saved->Value("rbconcebir").BooleanValue());
  EXPECT_EQ(saved->Value("fechamens1").StringValue(), "9/5/09");
}

// Quitting closes the preferences window before the main window: its Close event still finds the main
// window (and gives it back its first bar), and no accessor makes a second one.
TEST(MainWindowClosing, ThePreferencesWindowClosedAtQuitFindsTheMainWindow) {
  TestRuntime run;
  StartFree(run);
  UiDriver ui;
  ui.Click(In<platform::PushButton>("PushButton3"));
  MainWindow* window = &Main();
  ASSERT_EQ(window->MenuBar(), &MenuBar2_());
  ASSERT_EQ(run.GetRuntime().Windows(), (std::vector<platform::Window*>{window, preferences::IfExists()}));
  const platform::MenuBar* barAtTheEnd = nullptr;
  run.Start([&] {
    window->RunMenuCommand("FileQuit");
    barAtTheEnd = window->MenuBar();  // closed, not yet deleted
  });
  EXPECT_EQ(barAtTheEnd, &MenuBar1_());
  EXPECT_TRUE(run.GetRuntime().HasEnded());
  EXPECT_EQ(run.GetRuntime().ExitStatus(), 0);
  EXPECT_EQ(MainWindow::IfExists(), nullptr);
  EXPECT_EQ(preferences::IfExists(), nullptr);
  EXPECT_TRUE(run.GetRuntime().Windows().empty());
}

}  // namespace
}  // namespace cyclora::testing
