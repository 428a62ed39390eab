// The length arrows step within their bounds; the fields otherwise hold free text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow_support.h"

namespace cyclora::testing {
namespace {

struct Step {
  const char* arrows;
  const char* field;
  const char* before;
  bool up;
  const char* after;
};

TEST(LengthArrows, StepByOneAndStopAtTheirBounds) {
  const std::vector<Step> steps = {
      {"UpDownArrows2", "durciclo", "28", false, "27"},
      {"UpDownArrows2", "durciclo", "16", false, "15"},
      {"UpDownArrows2", "durciclo", "15", false, "15"},
      {"UpDownArrows2", "durciclo", "39", true, "40"},
      {"UpDownArrows2", "durciclo", "40", true, "40"},
      // Beyond a bound only the arrow that points back inwards acts.
      {"UpDownArrows2", "durciclo", "50", true, "50"},
      {"UpDownArrows2", "durciclo", "50", false, "49"},
      {"UpDownArrows2", "durciclo", "3", false, "3"},
      {"UpDownArrows2", "durciclo", "3", true, "4"},
      // A text that is no number counts as 0; a fraction keeps its decimals.
      {"UpDownArrows2", "durciclo", "", true, "1"},
      {"UpDownArrows2", "durciclo", "", false, ""},
      {"UpDownArrows2", "durciclo", "abc", true, "1"},
      {"UpDownArrows2", "durciclo", "abc", false, "abc"},
      {"UpDownArrows2", "durciclo", "27.5", false, "26.5"},
      {"UpDownArrows2", "durciclo", "30 days", true, "31"},
      // Lengths are decimal: a hexadecimal text is no number.
      {"UpDownArrows2", "durciclo", "&h1C", true, "1"},
      {"UpDownArrows2", "durciclo", "&h1C", false, "&h1C"},
      {"UpDownArrows3", "luteo", "14", true, "15"},
      {"UpDownArrows3", "luteo", "19", true, "20"},
      {"UpDownArrows3", "luteo", "20", true, "20"},
      {"UpDownArrows3", "luteo", "9", false, "8"},
      {"UpDownArrows3", "luteo", "8", false, "8"},
      {"UpDownArrows3", "luteo", "x", false, "x"},
  };
  TestRuntime run;
  StartFree(run);
  UiDriver ui;
  for (const Step& s : steps) {
    auto& field = In<platform::TextField>(s.field);
    field.SetText(s.before);
    auto& arrows = In<platform::UpDownArrows>(s.arrows);
    s.up ? ui.ClickUp(arrows) : ui.ClickDown(arrows);
    EXPECT_EQ(field.Text(), s.after) << s.field << " " << s.before << (s.up ? " up" : " down");
  }
}

TEST(LengthArrows, LutealUpSixTimesFromFourteenEndsAtTwenty) {
  TestRuntime run;
  StartFree(run);
  UiDriver ui;
  for (int i = 0; i < 7; ++i) ui.ClickUp(In<platform::UpDownArrows>("UpDownArrows3"));
  EXPECT_EQ(TextOf("luteo"), "20");
  EXPECT_EQ(TextOf("durciclo"), "28") << "each arrow steps its own field";
  EXPECT_EQ(In<platform::ListBox>("ListBox1").ListCount(), 0) << "nothing is recalculated";
}

// While the disclaimer is up the arrows are switched off with the other main controls.
TEST(LengthArrows, DoNothingWhileDisabled) {
  TestRuntime run;
  run.Start(Startup);
  UiDriver ui;
  ui.ClickUp(In<platform::UpDownArrows>("UpDownArrows2"));
  EXPECT_EQ(TextOf("durciclo"), "28");
}

}  // namespace
}  // namespace cyclora::testing
