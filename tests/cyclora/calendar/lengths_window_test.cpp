// Cycle and luteal lengths that give no ovulation day inside the cycle: no plan is painted, and a
// calculation that the user asked for says what the lengths must be.

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "calendar_window_support.h"
#include "cyclora/texts/spanish_services.h"
#include "platform/core/text.h"
#include "platform/widgets/group_box.h"
#include "platform/widgets/up_down_arrows.h"
#include "windows/preferences.h"

namespace cyclora::testing {
namespace {

// A length as the user gives it: the field's text selected and deleted, the entry typed, then a number of
// clicks on the field's arrows (up when positive, down when negative).
struct Entry {
  const char* typed;
  int clicks = 0;
};

class LengthsWindow : public CalendarWindow {
 protected:
  using CalendarWindow::CalendarWindow;

  // The controls freed (Agree, then the quick start's Ok), September 2009 shown, the last menstruation on
  // 1 September, so that day d of the month is cycle day d of the first cycle.
  void SetUp() override {
    Ui().Click(Get<platform::PushButton>("PushButton5"));
    Ui().Click(Get<platform::PushButton>("PushButton6"));
    Module1::calend("9/1/09");
    Select(platform::Date(2009, 9, 1, 9, 0, 0));
    unpainted_ = Grid();
  }

  void Enter(const char* field, const char* arrows, const Entry& entry) {
    auto& f = Get<platform::TextField>(field);
    Ui().Click(f);
    Ui().SelectText(f, 0, platform::Len(f.Text()));
    Ui().PressKey(Window(), "Backspace");
    Ui().TypeText(f, entry.typed);
    auto& a = Get<platform::UpDownArrows>(arrows);
    for (int i = 0; i < entry.clicks; ++i) Ui().ClickUp(a);
    for (int i = 0; i > entry.clicks; --i) Ui().ClickDown(a);
  }
  void EnterLengths(const Entry& cycle, const Entry& luteal) {
    Enter("durciclo", "UpDownArrows2", cycle);
    Enter("luteo", "UpDownArrows3", luteal);
  }
  void ClickCalculate() { Ui().Click(Get<platform::PushButton>("calcular")); }

  // The month exactly as before any calculation, today marked.
  void ExpectNoPlan() {
    EXPECT_EQ(Grid(), unpainted_);
    EXPECT_EQ(TodayCells(), std::vector<int>{6});
  }
  std::size_t Said() { return Messages().Messages().size(); }
  // The month's group box as the screen shows it.
  QImage MonthOnScreen() {
    const auto& box = Get<platform::GroupBox>("boxcal");
    const QPoint at = Window().ContentWidget()->mapTo(Window().FrameWidget(), QPoint(box.Left(), box.Top()));
    return Ui().Screen(Window()).copy(QRect(at.x(), at.y(), box.Width(), box.Height()));
  }

 private:
  std::vector<CellLook> unpainted_;
};

// Lengths that give an ovulation day paint their plan as they always did, and nothing is said.
TEST_F(LengthsWindow, CalculatePaintsThePlanOfLengthsThatGiveAnOvulationDay) {
  const struct {
    const char* what;
    Entry cycle, luteal;
    const char* goal;
    std::string types, pictures;
  } plans[] = {
      {"the defaults",
       {"28"},
       {"14"},
       "rbevitar",
       "mmmmm....fffffoff" + std::string(11, '.') + "mm",
       std::string(7, '.') + std::string(12, 'x') + std::string(11, '.')},
      {"a short cycle whose menses cover fertile days",
       {"21"},
       {"14"},
       "rbnino",
       "mmmmmffoff" + std::string(11, '.') + "mmmmmffof",
       ".....xxMMx" + std::string(16, '.') + "xxMM"},
      {"the shortest of the arrows",
       {"28", -13},
       {"14", -6},
       "rbnina",
       "mmmmmffoff.....mmmmmffoff.....",
       "..FFxxxxxx.......FFxxxxxx....."},
      {"the longest of the arrows",
       {"28", +12},
       {"14", +6},
       "rbconcebir",
       "mmmmm" + std::string(10, '.') + "fffffoff" + std::string(7, '.'),
       std::string(15, '.') + std::string(8, 'h') + std::string(7, '.')},
      {"an ovulation day on a menses day",
       {"10"},
       {"6"},
       "rbconcebir",
       "mmmmmff...mmmmmff...mmmmmff...",
       "hhhhhhh...hhhhhhh...hhhhhhh..."},
      {"whole numbers written otherwise",
       {"2.8e1"},
       {"14.0 days"},
       "rbconcebir",
       "mmmmm....fffffoff" + std::string(11, '.') + "mm",
       std::string(9, '.') + std::string(8, 'h') + std::string(13, '.')},
      {"the longest cycle that is calculated",
       {"1000"},
       {"14"},
       "rbevitar",
       "mmmmm" + std::string(25, '.'),
       std::string(30, '.')},
  };
  for (const auto& p : plans) {
    SCOPED_TRACE(p.what);
    EnterLengths(p.cycle, p.luteal);
    ChooseGoal(p.goal);
    ClickCalculate();
    EXPECT_EQ(DayTypes(), p.types);
    EXPECT_EQ(Pictures(), p.pictures);
    EXPECT_EQ(TodayCells(), std::vector<int>{6});
  }
  EXPECT_TRUE(Messages().Messages().empty());
}

// Lengths that give no ovulation day inside the cycle leave no plan, not even the one painted before, and
// Calculate says so once.
TEST_F(LengthsWindow, CalculateRefusesLengthsThatGiveNoOvulationDay) {
  const struct {
    const char* what;
    Entry cycle, luteal;
  } refused[] = {
      {"a luteal phase longer than the cycle", {"28"}, {"40"}},
      {"the shortest cycle and the longest luteal phase of the arrows", {"28", -13}, {"14", +6}},
      {"a luteal phase as long as the cycle", {"28"}, {"28"}},
      {"a fractional cycle", {"28.5"}, {"14"}},
      {"a fractional luteal phase", {"28"}, {"14.5"}},
      {"a cycle that is no number", {"abc"}, {"14"}},
      {"an empty cycle", {""}, {"14"}},
      {"a cycle of 0", {"0"}, {"14"}},
      {"a negative cycle", {"-28"}, {"14"}},
      {"a cycle far beyond the day cap", {"1e9"}, {"14"}},
      {"a cycle one day beyond the day cap", {"1001"}, {"14"}},
      {"a hexadecimal cycle", {"&h1C"}, {"14"}},
      {"no luteal phase", {"28"}, {"0"}},
  };
  ChooseGoal("rbevitar");
  std::size_t said = 0;
  for (const auto& r : refused) {
    SCOPED_TRACE(r.what);
    EnterLengths({"28"}, {"14"});
    ClickCalculate();
    ASSERT_EQ(Pictures(), std::string(7, '.') + std::string(12, 'x') + std::string(11, '.'));
    EnterLengths(r.cycle, r.luteal);
    ClickCalculate();
    ExpectNoPlan();
    ASSERT_EQ(Said(), ++said) << "said once";
    EXPECT_NE(Messages().Messages().back().find("from 1 to 1000"), std::string::npos);
  }
}

// A pick in the mini calendar, the today control and Return all press Calculate: each says it once,
// and none leaves the plan of the calculation before.
TEST_F(LengthsWindow, EveryWayOfAskingSaysItOnceAndClearsTheLastPlan) {
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"Calculate", [this] { ClickCalculate(); }},
      {"a pick in the mini calendar",
       [this] {
         Ui().Click(Get<platform::Canvas>("Canvas3"));
         Ui().Click(Get<MainWindow::texto>("texto", 3));  // 1 September, a Tuesday
       }},
      {"the today control", [this] { ClickToday(); }},
      {"Return", [this] { Ui().PressReturn(Window()); }},
  };
  for (const auto& [what, ask] : ways) {
    SCOPED_TRACE(what);
    EnterLengths({"28"}, {"14"});
    ClickCalculate();
    ASSERT_EQ(DayTypes(), "mmmmm....fffffoff" + std::string(11, '.') + "mm");
    const std::size_t before = Said();
    EnterLengths({"15", +1}, {"20"});
    ask();
    ExpectNoPlan();
    EXPECT_EQ(Said(), before + 1);
  }
}

// The message comes up over a month that already shows no plan, in its cells and on screen alike.
TEST_F(LengthsWindow, TheMonthShowsNoPlanWhileTheMessageIsUp) {
  const QImage unpainted = MonthOnScreen();
  ClickCalculate();
  ASSERT_NE(MonthOnScreen(), unpainted) << "the plan is on screen";
  EnterLengths({"28"}, {"40"});
  bool up = false;
  Messages().StayUp([&] {
    up = true;
    ExpectNoPlan();
    EXPECT_EQ(MonthOnScreen(), unpainted);
    Messages().Answer();
  });
  ClickCalculate();
  EXPECT_TRUE(up);
  EXPECT_EQ(Said(), 1u);
}

// Lengths typed without Calculate change nothing the arrows show: each month paged to, either way, is
// painted cell for cell as after the last Calculate, and nothing is said. Calculate then paints the typed
// lengths' plan, or says once that they give none.
TEST_F(LengthsWindow, PagingShowsThePlanLastCalculated) {
  ChooseGoal("rbevitar");
  // From September: October, November, back to October, September, August, and September again.
  const std::vector<std::pair<const char*, std::function<void()>>> pages = {
      {"October", [this] { ClickNext(); }},     {"November", [this] { ClickNext(); }},
      {"October", [this] { ClickPrevious(); }}, {"September", [this] { ClickPrevious(); }},
      {"August", [this] { ClickPrevious(); }},  {"September", [this] { ClickNext(); }},
  };
  ClickCalculate();
  std::vector<std::vector<CellLook>> calculated{Grid()};
  for (const auto& [month, page] : pages) {
    page();
    calculated.push_back(Grid());
  }
  const struct {
    const char* what;
    Entry cycle, luteal;
    std::string types, pictures;  // September after Calculate; none: no plan, and it is said
  } typed[] = {
      {"a cycle of 5", {"5"}, {"14"}, "", ""},
      {"a cycle of 35",
       {"35"},
       {"14"},
       "mmmmm" + std::string(11, '.') + "fffffoff" + std::string(6, '.'),
       std::string(14, '.') + std::string(12, 'x') + std::string(4, '.')},
      {"a fractional cycle", {"28.5"}, {"14"}, "", ""},
      {"a cycle that is no number", {"abc"}, {"14"}, "", ""},
      {"a luteal phase longer than the cycle", {"28"}, {"40"}, "", ""},
  };
  for (const auto& t : typed) {
    SCOPED_TRACE(t.what);
    EnterLengths({"28"}, {"14"});
    ClickCalculate();
    ASSERT_EQ(Grid(), calculated[0]);
    const auto table = TableRows();
    const std::size_t said = Said();
    EnterLengths(t.cycle, t.luteal);
    for (std::size_t i = 0; i < pages.size(); ++i) {
      pages[i].second();
      EXPECT_EQ(Grid(), calculated[i + 1]) << "paged to " << pages[i].first << ", step " << i + 1;
    }
    EXPECT_EQ(TableRows(), table);
    EXPECT_EQ(Said(), said);

    ClickCalculate();
    if (t.types.empty()) {
      ExpectNoPlan();
      EXPECT_EQ(Said(), said + 1);
    } else {
      EXPECT_EQ(DayTypes(), t.types);
      EXPECT_EQ(Pictures(), t.pictures);
      EXPECT_EQ(Said(), said);
    }
  }
}

// The preferences window's Close recalculates and the month arrows repaint without the user asking for a
// calculation: they paint no plan and say nothing.
TEST_F(LengthsWindow, RepaintingsTheUserDidNotAskForSayNothing) {
  ClickCalculate();
  EnterLengths({"28"}, {"40"});
  preferences::preferences_().Close();
  Ui().Drain();
  ExpectNoPlan();

  ClickNext();
  EXPECT_EQ(DayTypes(), std::string(31, '.'));
  EXPECT_EQ(Pictures(), std::string(31, '.'));
  ClickPrevious();
  ExpectNoPlan();

  EnterLengths({"28"}, {"14"});
  ClickNext();
  EXPECT_EQ(DayTypes(), std::string(31, '.')) << "paging does not recalculate";
  preferences::preferences_().Close();
  Ui().Drain();
  EXPECT_EQ(DayTypes(), "mmm....fffffoff" + std::string(11, '.') + "mmmmm");
  EXPECT_TRUE(Messages().Messages().empty());
}

class SpanishLengthsWindow : public LengthsWindow {
 protected:
  SpanishLengthsWindow() : LengthsWindow(SpanishServices()) {}
};

TEST_F(SpanishLengthsWindow, SaysItInTheUsersLanguage) {
  EnterLengths({"28.5"}, {"14"});
  ClickCalculate();
  ASSERT_EQ(Messages().Messages().size(), 1u);
  const std::string& message = Messages().Messages()[0];
  EXPECT_EQ(message.rfind("Con estas duraciones no hay día de ovulación", 0), 0u) << message;
  EXPECT_NE(message.find("de 1 a 1000"), std::string::npos) << message;
}

}  // namespace
}  // namespace cyclora::testing
