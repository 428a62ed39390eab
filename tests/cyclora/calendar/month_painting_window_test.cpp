#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar_window_support.h"
#include "platform/widgets/group_box.h"
#include "shell/texts/textos.h"

namespace cyclora::testing {
namespace {

class MonthPaintingWindow : public CalendarWindow {
 protected:
  // Cells outside the shown month are reset and never painted.
  void ExpectEmptyCellsUnpainted() {
    for (int i = 0; i < 42; ++i) {
      const CellLook look = Look(i);
      if (!look.text.empty()) continue;
      EXPECT_EQ(look.fill, Fill("ovalo", 0).Rgb()) << "cell " << i;
      EXPECT_EQ(look.band, Fill("ovalo", 8).Rgb()) << "cell " << i;
      EXPECT_EQ(look.picture, nullptr) << "cell " << i;
    }
  }
};

// Last menstruation 10 March 2009 with the default lengths; the clock is in September.
const std::string kMarch = ".........mmmmm....fffffoff.....";
const std::string kApril = "......mmmmm....fffffoff.......";

TEST_F(MonthPaintingWindow, PaintsEachGoalOverMarchAndTheMonthAfter) {
  const struct {
    const char* button;
    const char* march;
    const char* april;
  } goals[] = {
      {"rbconcebir", "..................hhhhhhhh.....", "...............hhhhhhhh......."},
      {"rbevitar", "................xxxxxxxxxxxx...", ".............xxxxxxxxxxxx....."},
      {"rbnino", "..............xxxxxxxxxMMx.....", "...........xxxxxxxxxMMx......."},
      {"rbnina", "..................FFxxxxxx.....", "...............FFxxxxxx......."},
  };
  for (const auto& g : goals) {
    SCOPED_TRACE(g.button);
    ChooseGoal(g.button);
    Module1::calend("3/1/09");
    CalculateFrom(platform::Date(2009, 3, 10, 14, 35, 9));
    EXPECT_EQ(DayTypes(), kMarch);
    EXPECT_EQ(Pictures(), g.march);
    ExpectEmptyCellsUnpainted();
    ClickNext();
    EXPECT_EQ(Get<platform::GroupBox>("boxcal").Caption(), "April 2009");
    EXPECT_EQ(DayTypes(), kApril);
    EXPECT_EQ(Pictures(), g.april);
    ExpectEmptyCellsUnpainted();
  }
}

// The legend explains the goals' pictures: beside each goal's label stands the picture that the day cells
// get for that goal.
TEST_F(MonthPaintingWindow, TheLegendShowsEachGoalsOwnPicture) {
  // The legend picture left of the label, on its line.
  auto pictureBeside = [this](const std::string& label) -> const platform::Picture* {
    const platform::StaticText* text = nullptr;
    for (int i = 0; i < Window().ControlCount(); ++i) {
      const auto* t = dynamic_cast<const platform::StaticText*>(&Window().ControlAt(i));
      if (t != nullptr && t->Text() == label && t->IsShown()) text = t;
    }
    if (text == nullptr) return nullptr;
    const platform::Canvas* beside = nullptr;
    for (int member = 47; member <= 53; ++member) {
      const auto& picture = Get<platform::Canvas>("Cansex", member);
      const int middle = picture.Top() + picture.Height() / 2;
      if (middle < text->Top() || middle >= text->Top() + text->Height()) continue;
      if (picture.Left() + picture.Width() > text->Left()) continue;
      if (beside == nullptr || picture.Left() > beside->Left()) beside = &picture;
    }
    return beside != nullptr ? beside->Backdrop().get() : nullptr;
  };
  // Last menstruation 1 September 2009, a Tuesday: the cell of day d is d + 1.
  const struct {
    const char* goal;
    std::string label;
    int day;
  } marks[] = {
      {"rbconcebir", Textos::k313(), 10},  // "Sex", a fertile day
      {"rbnino", Textos::k314(), 15},      // "Sex for Boy", the ovulation day
      {"rbnina", Textos::k315(), 10},      // "Sex for Girl", the first fertile day
      {"rbevitar", Textos::k316(), 8},     // "Avoid Sex (Unprotected)"
  };
  Module1::calend("9/1/09");
  for (const auto& m : marks) {
    ChooseGoal(m.goal);
    CalculateFrom(platform::Date(2009, 9, 1));
    const platform::Picture* cells = Look(m.day + 1).picture;
    ASSERT_NE(cells, nullptr) << m.label;
    EXPECT_EQ(pictureBeside(m.label), cells) << m.label;
  }
}

// The arrows repaint from the table of the last Calculate; only the goal is read afresh.
TEST_F(MonthPaintingWindow, PagingRepaintsFromTheLastCalculation) {
  Module1::calend("3/1/09");
  CalculateFrom(platform::Date(2009, 3, 10, 8, 0, 0));
  const std::vector<CellLook> march = Grid();
  const auto table = TableRows();
  const std::string base = Text("bs");

  Get<platform::TextField>("luteo").SetText("20");
  ChoosePreferences({{"durmens", 0}});
  mical::micaldatesel() = platform::Date(2009, 4, 2);
  ClickNext();
  EXPECT_EQ(DayTypes(), kApril);
  EXPECT_EQ(Pictures(), "...............hhhhhhhh.......");
  ClickPrevious();
  EXPECT_EQ(Grid(), march) << "forward and back shows the same painting";

  ChooseGoal("rbevitar");
  ClickNext();
  EXPECT_EQ(DayTypes(), kApril);
  EXPECT_EQ(Pictures(), ".............xxxxxxxxxxxx.....");
  EXPECT_EQ(TableRows(), table);
  EXPECT_EQ(Text("bs"), base);
  EXPECT_EQ(Text("ov"), "16");
}

// Whole calendar days from a base late in the day, through a year end and a 29 February.
TEST_F(MonthPaintingWindow, CountsDaysAcrossAYearEndAndALeapDay) {
  Module1::calend("12/1/11");
  CalculateFrom(platform::Date(2011, 12, 20, 23, 59, 59));
  const struct {
    const char* caption;
    std::string types;
  } months[] = {
      {"December 2011", std::string(19, '.') + "mmmmm....fff"},
      {"January 2012", "ffoff" + std::string(11, '.') + "mmmmm....fffffo"},
      {"February 2012", "ff" + std::string(11, '.') + "mmmmm....fffffof"},
      {"March 2012", "f" + std::string(11, '.') + "mmmmm....fffffoff.."},
  };
  for (const auto& m : months) {
    EXPECT_EQ(Get<platform::GroupBox>("boxcal").Caption(), m.caption);
    EXPECT_EQ(DayTypes(), m.types) << m.caption;
    ClickNext();
  }
}

TEST_F(MonthPaintingWindow, BeforeAnyCalculationOnlyTodayIsMarked) {
  Module1::calend("9/5/09");
  Get<platform::Rectangle>("bg", 12).SetFillColor(platform::Color::FromRgb(0xFF0000));
  Get<platform::Canvas>("Cansex", 12).SetBackdrop(pictures::heart3());
  const std::vector<CellLook> before = Grid();
  Window().coloron();
  EXPECT_EQ(TodayCells(), std::vector<int>{6});
  for (int i = 0; i < 42; ++i) {
    if (i == 6) continue;
    EXPECT_EQ(Look(i), before[i]) << "cell " << i;
  }
  EXPECT_EQ(Look(6).fill, before[6].fill);
}

// The palette and today's style are read from their controls as they are now.
TEST_F(MonthPaintingWindow, TodayKeepsItsCycleColourAndPicture) {
  const struct {
    int oval;
    std::uint32_t colour;
  } palette[] = {{0, 0x100000}, {1, 0x100001}, {2, 0x100002}, {6, 0x100006}, {8, 0x100008}};
  for (const auto& p : palette)
    Get<platform::Oval>("ovalo", p.oval).SetFillColor(platform::Color::FromRgb(p.colour));
  auto& swatch = Get<platform::RoundRectangle>("rectangle2");
  swatch.SetFillColor(platform::Color::FromRgb(0x200001));
  swatch.SetBorderColor(platform::Color::FromRgb(0x200002));
  swatch.SetBorderWidth(3);
  Get<platform::Rectangle>("Rectangle4").SetFillColor(platform::Color::FromRgb(0x200003));
  Module1::calend("9/5/09");
  CalculateFrom(platform::Date(2009, 8, 22, 7, 30, 0));  // 5 September is cycle day 15
  EXPECT_EQ(DayTypes(), "ffffoff" + std::string(11, '.') + "mmmmm....fff");
  EXPECT_EQ(Pictures(), "hhhhhhh" + std::string(20, '.') + "hhh");
  EXPECT_EQ(TodayCells(), std::vector<int>{6});
  ExpectEmptyCellsUnpainted();
  const CellLook today = Look(6);
  EXPECT_EQ(today.fill, 0x100002u);
  EXPECT_EQ(today.picture, pictures::heart3().get());
  EXPECT_EQ(today.band, 0x200001u);
  EXPECT_EQ(today.bandBorder, 0x200002u);
  EXPECT_EQ(today.bandBorderWidth, 3);
  EXPECT_TRUE(today.bold);
  EXPECT_EQ(today.textColour, 0x200003u);
}

// A cycle field changed since the last Calculate: the painting takes the cycle from the table it paints,
// so whatever the field says, the month shows the plan calculated, today marked.
TEST_F(MonthPaintingWindow, AStaleCycleFieldChangesNoPainting) {
  Module1::calend("9/5/09");
  CalculateFrom(platform::Date(2009, 8, 1, 12, 0, 0));  // a 28-day table: rows 0 to 29
  ASSERT_EQ(DayTypes(), "mm....fffffoff" + std::string(11, '.') + "mmmmm");
  const std::vector<CellLook> calculated = Grid();
  for (const char* cycle : {"0", "", "-3", "abc", "0.5", "1e999", "5", "28.9", "35", "99999999"}) {
    SCOPED_TRACE(cycle);
    Get<platform::TextField>("durciclo").SetText(cycle);
    Window().coloron();
    EXPECT_EQ(Grid(), calculated);
  }
}

}  // namespace
}  // namespace cyclora::testing
