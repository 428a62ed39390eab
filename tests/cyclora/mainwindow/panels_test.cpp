// The disclaimer panel at start-up, Agree, the quick start that may follow, and its Ok.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow_support.h"
#include "windows/aqua_about_box.h"

namespace cyclora::testing {
namespace {

const std::vector<std::string> kDisclaimer = {"RoundRectangle4", "CheckBox1", "StaticText33", "PushButton5"};
const std::vector<std::string> kQuickStart = {"RoundRectangle5", "StaticText37", "StaticText34",
                                              "StaticText35",    "StaticText36", "Oval2",
                                              "Oval3",           "Oval4",        "PushButton6"};

bool AllShown(const std::vector<std::string>& names, bool shown) {
  for (const std::string& name : names)
    if (In(name).IsShown() != shown) return false;
  return true;
}

TEST(DisclaimerPanel, AgreeLeadsToTheQuickStartWhoseOkFreesTheControls) {
  TestRuntime run;
  run.Start(Startup);
  UiDriver ui;
  ASSERT_TRUE(AllShown(kDisclaimer, true));

  ui.Click(In<platform::PushButton>("PushButton5"));
  EXPECT_TRUE(AllShown(kDisclaimer, false));
  EXPECT_TRUE(AllShown(kQuickStart, true));
  EXPECT_TRUE(MainControlsAre(false));

  ui.Click(In<platform::PushButton>("PushButton6"));
  EXPECT_TRUE(AllShown(kQuickStart, false));
  EXPECT_TRUE(AllShown(kDisclaimer, false));
  EXPECT_TRUE(MainControlsAre(true));
}

TEST(DisclaimerPanel, WithoutHelpTipsAgreeFreesTheControlsAtOnce) {
  TestRuntime run;
  StartWith(run, {{"disclaimer", true}, {"helptip", false}});
  UiDriver ui;
  ui.PressReturn(Main());  // the panel's button is the default one
  EXPECT_TRUE(AllShown(kDisclaimer, false));
  EXPECT_TRUE(AllShown(kQuickStart, false));
  EXPECT_TRUE(MainControlsAre(true));
}

// Return pushes the button of the panel that is up, and Calculate once none is.
TEST(DisclaimerPanel, ReturnPushesThePanelsButtonThenCalculate) {
  TestRuntime run;
  run.Start(Startup);
  UiDriver ui;
  ui.PressReturn(Main());
  ASSERT_TRUE(AllShown(kQuickStart, true)) << "Agree";
  EXPECT_EQ(In<platform::ListBox>("ListBox1").ListCount(), 0);
  ui.PressReturn(Main());
  ASSERT_TRUE(AllShown(kQuickStart, false)) << "the quick start's Ok";
  EXPECT_EQ(In<platform::ListBox>("ListBox1").ListCount(), 0);
  ui.Click(In<platform::TextField>("luteo"));  // the focus in a field, as while typing
  ui.PressReturn(Main());
  EXPECT_EQ(In<platform::ListBox>("ListBox1").ListCount(), 30) << "Calculate";
  EXPECT_EQ(TextOf("ov"), "16");
}

// Agree reads the help tips box as it is at that moment, not as stored.
TEST(DisclaimerPanel, AgreeFollowsThePreferencesBoxOfTheMoment) {
  TestRuntime run;
  run.Start(Startup);
  PrefsBox("CheckBox2").SetValue(false);
  UiDriver ui;
  ui.Click(In<platform::PushButton>("PushButton5"));
  EXPECT_TRUE(AllShown(kQuickStart, false));
  EXPECT_TRUE(MainControlsAre(true));
}

// The about box from the menu frees the controls under the panel when it closes; a cycle length typed
// then is replaced by the stored one at Agree, and kept when none is stored.
TEST(DisclaimerPanel, AgreePutsTheStoredCycleLengthBack) {
  for (const bool stored : {true, false}) {
    TestRuntime run;
    if (stored) PutSettings(run, {{"durciclo", "31"}});
    run.Start(Startup);
    UiDriver ui;
    ui.ChooseMenu(Main(), "AppleAbout");
    ui.CloseBox(AquaAboutBox::AquaAboutBox_());
    ASSERT_TRUE(MainControlsAre(true));
    auto& durciclo = In<platform::TextField>("durciclo");
    durciclo.SetText("");
    ui.Click(durciclo);
    ui.TypeText(durciclo, "35");
    ui.Click(In<platform::PushButton>("PushButton5"));
    EXPECT_EQ(durciclo.Text(), stored ? "31" : "35") << stored;
  }
}

// Unticking "Always show this alert." unticks the preferences' box at once, stores nothing until the
// window closes, and the next start shows no panel.
TEST(DisclaimerPanel, ItsBoxMirrorsThePreferencesBoxAndReachesTheNextStart) {
  std::string file;
  {
    TestRuntime run;
    run.Start(Startup);
    UiDriver ui;
    auto& box = In<platform::CheckBox>("CheckBox1");
    ui.Click(box);
    EXPECT_FALSE(box.Value());
    EXPECT_FALSE(PrefsBox("CheckBox1").Value());
    EXPECT_TRUE(BPrefs::Value("disclaimer").BooleanValue()) << "stored only when the window closes";
    ui.Click(box);
    EXPECT_TRUE(PrefsBox("CheckBox1").Value());
    ui.Click(box);
    ui.Click(In<platform::PushButton>("PushButton5"));
    ui.ChooseMenu(Main(), "FileQuit");
    file = SettingsFileBytes(run);
  }
  TestRuntime run;
  PutSettingsFile(run, file);
  run.Start(Startup);
  EXPECT_TRUE(AllShown(kDisclaimer, false));
  EXPECT_TRUE(MainControlsAre(true));
  EXPECT_FALSE(PrefsBox("CheckBox1").Value());
}

}  // namespace
}  // namespace cyclora::testing
