/*
 * Checks the main window as it stands after start-up: which members it registers and in what
 * order, where its controls lie, how they look, which are on show and which Tab reaches. The tests
 * start the program through the shared helpers and look controls up by name and array index, so a
 * renamed or renumbered control fails here. The values are read after the window's Open event has
 * run, which is why some texts depend on the month it built. Small helpers turn geometry, colours
 * and parents into strings, so that one table can compare them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "layout_support.h"
#include "mainwindow/layout/main_window.h"
#include "mainwindow/layout/rounded_edit_field.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/group_box.h"
#include "platform/widgets/shapes.h"
#include "platform/widgets/static_text.h"
#include "shell/pictures.h"

namespace cyclora::testing {
namespace {

// The names in the order the window must register them. An array stands here once, however many
// elements it has: the single entry Cansex covers 49 controls. Adding or moving a member means
// changing this list and the two counts of 94 in the first test.
const std::vector<std::string> kMembers = {"GroupBox2",
                                           "Cansex",
                                           "StaticText11",
                                           "StaticText12",
                                           "StaticText13",
                                           "StaticText21",
                                           "StaticText22",
                                           "StaticText23",
                                           "StaticText24",
                                           "StaticText31",
                                           "rectangle2",
                                           "GroupBox3",
                                           "Canvas3",
                                           "StaticText2",
                                           "StaticText9",
                                           "UpDownArrows2",
                                           "rbconcebir",
                                           "rbnino",
                                           "rbnina",
                                           "rbevitar",
                                           "StaticText1",
                                           "UpDownArrows3",
                                           "Oval3",
                                           "StaticText35",
                                           "rcanvas",
                                           "fechamens1",
                                           "rcanvas1",
                                           "durciclo",
                                           "rcanvas2",
                                           "luteo",
                                           "Oval2",
                                           "StaticText34",
                                           "tempmenst",
                                           "ListBox1",
                                           "ovalo",
                                           "mes",
                                           "ano",
                                           "calcular",
                                           "EditField1",
                                           "EditField13",
                                           "ov",
                                           "PushButton2",
                                           "PushButton3",
                                           "PushButton4",
                                           "Oval4",
                                           "StaticText36",
                                           "Rectangle4",
                                           "bs",
                                           "RoundRectangle2",
                                           "boxcal",
                                           "StaticText14",
                                           "StaticText15",
                                           "StaticText16",
                                           "StaticText17",
                                           "StaticText18",
                                           "StaticText19",
                                           "StaticText20",
                                           "bg",
                                           "recfondofecha",
                                           "std",
                                           "Line1",
                                           "Line2",
                                           "Line3",
                                           "Line4",
                                           "Line5",
                                           "Line6",
                                           "Line7",
                                           "Line8",
                                           "Line9",
                                           "Line10",
                                           "Line11",
                                           "mesanterior",
                                           "mesproximo",
                                           "StaticText51",
                                           "RoundRectangle5",
                                           "PushButton6",
                                           "StaticText37",
                                           "RoundRectangle4",
                                           "StaticText33",
                                           "CheckBox1",
                                           "PushButton5",
                                           "micalpos",
                                           "fondomincal",
                                           "frame1",
                                           "micalbackday",
                                           "micalclose",
                                           "micalmes",
                                           "rect1",
                                           "diasem",
                                           "frame2",
                                           "texto",
                                           "micaltexto",
                                           "micalmesant",
                                           "micalmesprox"};

// These controls are kept out of sight by their position outside the content area. One test checks
// that position and another that Tab passes them by. The array ovalo lies outside too, but it
// needs an index and is therefore checked on its own.
const std::vector<std::string> kModelControls = {"tempmenst",   "ListBox1", "mes", "ano",     "EditField1",
                                                 "EditField13", "ov",       "bs",  "micalpos"};

// Both ends are included, so Range(0, 41) gives 42 indexes. A last below first gives an empty
// list.
std::vector<int> Range(int first, int last) {
  std::vector<int> indexes;
  for (int i = first; i <= last; ++i) indexes.push_back(i);
  return indexes;
}

// The indexes that answer a lookup of the array, from 0 to beyond any design index.
std::vector<int> IndexesOf(const MainWindow& window, const std::string& array) {
  // Filled in ascending order, so callers can compare it with a Range and take back() as the
  // highest index in use. Gaps in the array are skipped, because a lookup of an absent index gives
  // null. An element above 100 would go unseen; the design's highest index is 53, in Cansex.
  std::vector<int> found;
  for (int i = 0; i <= 100; ++i) {
    if (window.Find(array, i) != nullptr) found.push_back(i);
  }
  return found;
}

// The day cells that the mini calendar adds to texto(0) once it lays itself out.
int TextoCopies(const MainWindow& window) {
  // The one subtracted is texto(0) itself: index 0 alone gives 0, and indexes 0 to 42 give 42. As
  // long as the indexes have no gap, the result is also the highest index, and callers use it that
  // way.
  return static_cast<int>(IndexesOf(window, "texto").size()) - 1;
}

// Registration is checked in two steps: first the names of the members, then, for the arrays,
// exactly which indexes answer a lookup.
TEST(MainWindowLayout, RegistersItsMembersInOrderWithTheirArrays) {
  TestRuntime run;
  MainWindow& window = StartProgram(run);
  // Both sizes are asserted before the loop, because the loop uses the window's member numbers to
  // index kMembers. With more members than names it would read past the end of the list.
  ASSERT_EQ(kMembers.size(), 94u);
  ASSERT_EQ(window.MemberCount(), 94);
  for (int i = 0; i < window.MemberCount(); ++i) EXPECT_EQ(window.MemberName(i), kMembers[i]) << i;

  // Cansex has a gap: its indexes are 0 to 41 and 47 to 53, and 42 to 46 do not exist. The lookup
  // of 45 below confirms that an absent index gives null and not a neighbouring element.
  std::vector<int> cansex = Range(0, 41);
  for (int i = 47; i <= 53; ++i) cansex.push_back(i);
  EXPECT_EQ(IndexesOf(window, "Cansex"), cansex);
  EXPECT_EQ(window.Find("Cansex", 45), nullptr);
  EXPECT_EQ(IndexesOf(window, "ovalo"), Range(0, 8));
  for (const char* cell : {"bg", "recfondofecha", "std"})
    EXPECT_EQ(IndexesOf(window, cell), Range(0, 41)) << cell;
  EXPECT_EQ(IndexesOf(window, "diasem"), Range(0, 6));
  const int copies = TextoCopies(window);
  // Either finished state passes, but a partly built set, such as 20 copies, does not.
  EXPECT_TRUE(copies == 0 || copies == 42)
      << "texto(0), and its day cells once the mini calendar is laid out";
  EXPECT_EQ(IndexesOf(window, "texto"), Range(0, copies));
  EXPECT_EQ(window.Find("Timer1"), nullptr) << "no design registers a timer";
  // Of the 94 members 87 are single controls. The seven arrays add 49 Cansex, 9 ovalo, 42 each of
  // bg, recfondofecha and std, 7 diasem and 1 texto, which makes 192, and 87 + 192 = 279. The
  // copies of texto come on top.
  EXPECT_EQ(window.ControlCount(), 279 + copies);
}

// Creation order differs from index order: Cansex(47) is made second but Cansex(0) only at place
// 78, and ovalo(1) comes before ovalo(0). The order matters beyond this test, because a member
// made at run time copies the first element made, not the one with the lowest index.
TEST(MainWindowLayout, MakesTheControlsInCreationOrder) {
  TestRuntime run;
  MainWindow& window = StartProgram(run);
  struct Case {
    // Counted from 1, with the empty places included.
    int place;
    const char* name;
    int index = platform::kNotInArray;
  };
  // Places 63 to 65 hold no control.
  for (const Case& c : std::vector<Case>{{1, "GroupBox2"},
                                         {2, "Cansex", 47},
                                         {38, "StaticText34"},
                                         {41, "ovalo", 1},
                                         {43, "ovalo", 0},
                                         {62, "bs"},
                                         {66, "RoundRectangle2"},
                                         {75, "bg", 0},
                                         {78, "Cansex", 0},
                                         {99, "bg", 6},
                                         {160, "recfondofecha", 27},
                                         {242, "Cansex", 28},
                                         {243, "Line1"},
                                         {253, "Line11"},
                                         {271, "diasem", 5},
                                         {278, "texto", 0},
                                         {282, "micalmesprox"}}) {
    // ControlAt counts from 0 and knows no empty places. Up to place 62 only the start differs, so
    // bs is at position 61. After the gap three more places drop out, so RoundRectangle2, at place
    // 66, is at position 62, and micalmesprox, at 282, is at 278, the last of the 279 design
    // controls.
    const int position = c.place <= 62 ? c.place - 1 : c.place - 4;
    EXPECT_EQ(&window.ControlAt(position), &Named(window, c.name, c.index)) << "place " << c.place;
  }
}

// A design value read back, and what the design says it is.
struct Spot {
  // Printed when the comparison fails, to tell which row of the table it was.
  std::string what;
  // Called only once the window exists. It takes the window as const, so reading a value cannot
  // change it through this reference.
  std::function<std::string(const MainWindow&)> read;
  std::string expected;
};

// Finds the control and casts it to the class whose properties are wanted. The cast is to a
// reference, so a control of another class throws std::bad_cast and fails the test instead of
// giving a null to check for.
template <class T>
const T& As(const MainWindow& window, const std::string& name, int index = platform::kNotInArray) {
  return dynamic_cast<const T&>(Named(window, name, index));
}

// Gives left, top, width and height in one string: a control at 285,237 that is 44 wide and 36
// high reads "285,237 44x36". A failure thus shows the whole rectangle at once.
std::string Place(const platform::Control& c) {
  return std::to_string(c.Left()) + "," + std::to_string(c.Top()) + " " + std::to_string(c.Width()) + "x" +
         std::to_string(c.Height());
}

// Works for shapes only, since As throws for a control that is not a platform::Shape.
std::string Fill(const MainWindow& w, const std::string& name, int index = platform::kNotInArray) {
  return Hex(As<platform::Shape>(w, name, index).FillColor());
}

// Names the control that directly contains this one, with its index if it is an array element, as
// in "recfondofecha(30)". A control without a parent control gives "window", so the result is
// never empty for want of a parent.
std::string Parent(const MainWindow& w, const std::string& name, int index = platform::kNotInArray) {
  const platform::Control* parent = Named(w, name, index).ParentControl();
  if (parent == nullptr) return "window";
  return parent->Name() +
         (parent->Index() == platform::kNotInArray ? "" : "(" + std::to_string(parent->Index()) + ")");
}

TEST(MainWindowLayout, ReadsItsDesignValuesBackExactly) {
  TestRuntime run;
  MainWindow& window = StartProgram(run);
  using platform::StaticText;
  // The rows mix values fixed by the design with values that the Open event writes. When a row
  // fails, check first which kind it is: a changed start date alters the second kind though the
  // design is the same.
  const std::vector<Spot> spots = {
      // The calendar palette and today's style.
      {"ovalo(0) fill", [](auto& w) { return Fill(w, "ovalo", 0); }, "&hE1FFCF"},
      {"ovalo(1) fill", [](auto& w) { return Fill(w, "ovalo", 1); }, "&hF66F8F"},
      {"ovalo(2) fill", [](auto& w) { return Fill(w, "ovalo", 2); }, "&hB9E825"},
      {"ovalo(6) fill", [](auto& w) { return Fill(w, "ovalo", 6); }, "&hEDF536"},
      {"ovalo(8) fill", [](auto& w) { return Fill(w, "ovalo", 8); }, "&hE1FFCF"},
      {"Rectangle4 fill", [](auto& w) { return Fill(w, "Rectangle4"); }, "&h4C533C"},
      {"rectangle2 fill", [](auto& w) { return Fill(w, "rectangle2"); }, "&hF6BE32"},
      {"rectangle2 border",
       [](auto& w) {
         // std::to_string prints a floating-point number with six decimals, so a width of 1 is
         // expected as "1.000000". The text sizes further down read the same way.
         const auto& r = As<platform::RoundRectangle>(w, "rectangle2");
         return Hex(r.BorderColor()) + " " + std::to_string(r.BorderWidth());
       },
       "&h3B402C 1.000000"},
      // Day cells: cell 41 is the last, at the bottom right.
      {"bg(41)", [](auto& w) { return Place(Named(w, "bg", 41)); }, "285,237 44x36"},
      {"recfondofecha(41)", [](auto& w) { return Place(Named(w, "recfondofecha", 41)); }, "286,238 42x15"},
      {"std(41)", [](auto& w) { return Place(Named(w, "std", 41)); }, "308,239 16x12"},
      {"Cansex(41)", [](auto& w) { return Place(Named(w, "Cansex", 41)); }, "287,248 24x24"},
      {"bg(6)", [](auto& w) { return Place(Named(w, "bg", 6)); }, "285,57 44x36"},
      {"bg(7)", [](auto& w) { return Place(Named(w, "bg", 7)); }, "23,93 44x36"},
      {"std(30) parent", [](auto& w) { return Parent(w, "std", 30); }, "recfondofecha(30)"},
      {"Cansex(30) parent", [](auto& w) { return Parent(w, "Cansex", 30); }, "bg(30)"},
      {"std(i) text colour", [](auto& w) { return Hex(As<StaticText>(w, "std", 17).TextColor()); },
       "&h000000"},
      {"std(i) text and alignment",
       [](auto& w) {
         // The weeks start on Sunday and 1 September 2009 was a Tuesday, so cell 2 holds the 1 and
         // cell 17 holds 17 - 1 = 16.
         const auto& s = As<StaticText>(w, "std", 17);
         return s.Text() + " " + std::to_string(s.TextAlign()) + " " + s.TextFont();
       },
       "16 2 System"},  // the Open event has built September 2009
      {"bg(i) edges",
       [](auto& w) {
         const auto& r = As<platform::Rectangle>(w, "bg", 12);
         return Hex(r.TopLeftColor()) + " " + Hex(r.BottomRightColor());
       },
       "&hBCBCBC &h8B8B8B"},
      // Headers and lines.
      {"StaticText18", [](auto& w) { return Place(Named(w, "StaticText18")); }, "199,40 44x15"},
      {"StaticText14 text", [](auto& w) { return As<StaticText>(w, "StaticText14").Text(); }, "Sun"},
      {"header colour", [](auto& w) { return Hex(As<StaticText>(w, "StaticText20").TextColor()); },
       "&h464560"},
      {"Line7",
       [](auto& w) {
         // The line lies on the last pixel row of the first week: its cells start at y 57 and are
         // 36 high, so they end at 92, and bg(7) starts at 93. It ends at x 328, the last pixel
         // column of the seventh cell (285 + 44 - 1).
         const auto& l = As<platform::Line>(w, "Line7");
         return std::to_string(l.X1()) + "," + std::to_string(l.Y1()) + "-" + std::to_string(l.X2()) + "," +
                std::to_string(l.Y2()) + " " + Hex(l.LineColor());
       },
       "23,92-328,92 &hA9A9A9"},
      {"boxcal",
       [](auto& w) {
         const auto& b = As<platform::GroupBox>(w, "boxcal");
         return b.Caption() + " " + std::to_string(b.TextSize()) + " " + (b.Bold() ? "bold" : "plain");
       },
       "September 2009 14.000000 bold"},
      // Legend and input panel.
      {"GroupBox2 caption", [](auto& w) { return As<platform::GroupBox>(w, "GroupBox2").Caption(); },
       "Legend"},
      {"StaticText24", [](auto& w) { return As<StaticText>(w, "StaticText24").Text(); },
       "Avoid Sex (Unprotected)"},
      {"legend label size",
       [](auto& w) { return std::to_string(As<StaticText>(w, "StaticText11").TextSize()); }, "12.000000"},
      {"Cansex(47)", [](auto& w) { return Place(Named(w, "Cansex", 47)) + " " + Parent(w, "Cansex", 47); },
       "366,153 24x24 GroupBox2"},
      {"rbconcebir help tag", [](auto& w) { return Named(w, "rbconcebir").HelpTag(); },
       "Calculate the days you must have unprotected sexual intercourse in order to achieve pregnancy."},
      {"goal buttons",
       [](auto& w) {
         // One digit for each button, in the order of the list below. "1000" therefore means that
         // rbconcebir is on and the other three are off, which checks the default and that only
         // one is chosen.
         std::string on;
         for (const char* goal : {"rbconcebir", "rbnino", "rbnina", "rbevitar"}) {
           on += As<platform::RadioButton>(w, goal).Value() ? "1" : "0";
         }
         return on;
       },
       "1000"},
      {"fechamens1", [](auto& w) { return Place(Named(w, "fechamens1")) + " " + Parent(w, "fechamens1"); },
       "534,159 72x16 rcanvas"},
      {"StaticText35",
       [](auto& w) { return As<StaticText>(w, "StaticText35").Text() + " " + Parent(w, "StaticText35"); },
       "2 Oval3"},
      // Buttons and panels.
      {"calcular", [](auto& w) { return As<platform::PushButton>(w, "calcular").Caption(); }, "Calculate"},
      {"calcular is the default",
       [](auto& w) { return std::to_string(As<platform::PushButton>(w, "calcular").Default()); }, "1"},
      {"PushButton4 help tag", [](auto& w) { return Named(w, "PushButton4").HelpTag(); },
       "Show info about this program"},
      {"PushButton3", [](auto& w) { return Place(Named(w, "PushButton3")); }, "202,295 139x20"},
      {"CheckBox1", [](auto& w) { return As<platform::CheckBox>(w, "CheckBox1").Caption(); },
       "Always show this alert."},
      {"PushButton5",
       [](auto& w) {
         return As<platform::PushButton>(w, "PushButton5").Caption() + " " + Parent(w, "PushButton5");
       },
       "Agree RoundRectangle4"},
      // Mini calendar.
      // The Open event has laid the mini calendar out and written its month.
      {"micalmes", [](auto& w) { return As<StaticText>(w, "micalmes").Text(); }, "Sep 2009"},
      {"micaltexto", [](auto& w) { return As<StaticText>(w, "micaltexto").Text(); },
       "Please, select the first day of your last menstrual bleeding."},
      {"diasem(6)", [](auto& w) { return Place(Named(w, "diasem", 6)) + " " + Parent(w, "diasem", 6); },
       "646,130 21x20 frame1"},
      {"diasem(5)",
       [](auto& w) { return As<StaticText>(w, "diasem", 5).Text() + " " + Parent(w, "diasem", 5); },
       "F rect1"},
      {"texto(0)",
       [](auto& w) {
         // This is the model that the day cells are copied from. It stays hidden and keeps its own
         // text, even when the cells themselves have been laid out.
         const auto& t = As<StaticText>(w, "texto", 0);
         return t.Text() + " " + std::to_string(t.TextSize()) + " " + (t.Visible() ? "shown" : "hidden");
       },
       "28 10.000000 hidden"},
      {"micalclose parent", [](auto& w) { return Parent(w, "micalclose"); }, "micalbackday"},
      {"fondomincal fill", [](auto& w) { return Fill(w, "fondomincal"); }, "&h444531"},
  };
  // EXPECT lets the loop go on after a wrong value, so one run reports all rows that differ.
  for (const Spot& spot : spots) EXPECT_EQ(spot.read(window), spot.expected) << spot.what;
}

TEST(MainWindowLayout, TakesItsTextsFromTheCurrentLocalisationWhenMade) {
  TestRuntime run;
  // The entries must be set before the program starts, because the controls take their texts when
  // they are made. StaticText15 gets no entry on purpose and must keep its English text.
  run.Catalog().Set("Textos.k322", "Calcular");
  run.Catalog().Set("Textos.k301", "Dom");
  MainWindow& window = StartProgram(run);
  EXPECT_EQ(As<platform::PushButton>(window, "calcular").Caption(), "Calcular");
  EXPECT_EQ(As<platform::StaticText>(window, "StaticText14").Text(), "Dom");
  EXPECT_EQ(As<platform::StaticText>(window, "StaticText15").Text(), "Mon") << "a text without an entry";
}

TEST(MainWindowLayout, ShowsOnlyTheLegendInputsGridAndNavigation) {
  TestRuntime run;
  // The start without the disclaimer is needed: RoundRectangle4 and its contents must be hidden
  // below, and the inputs must be reachable with nothing in front of them.
  MainWindow& window = StartProgramFree(run);
  UiDriver ui;
  const QRect content(0, 0, window.Width(), window.Height());
  for (const std::string& name : kModelControls) {
    const platform::Control& c = Named(window, name);
    // The whole rectangle must lie outside, since a single shared pixel counts as an intersection.
    // The check ignores the Visible flag, because position is what keeps these controls out of
    // view.
    EXPECT_FALSE(content.intersects(QRect(c.Left(), c.Top(), c.Width(), c.Height()))) << name;
  }
  for (int i = 0; i <= 8; ++i) {
    const platform::Control& c = Named(window, "ovalo", i);
    EXPECT_FALSE(content.intersects(QRect(c.Left(), c.Top(), c.Width(), c.Height()))) << "ovalo " << i;
  }
  for (const char* hidden :
       {"Oval2", "StaticText34", "Oval3", "StaticText35", "Oval4", "StaticText36", "RoundRectangle5",
        "PushButton6", "StaticText37", "RoundRectangle4", "StaticText33", "CheckBox1", "PushButton5",
        "fondomincal", "frame1", "micalmes", "micalclose", "micaltexto", "frame2"}) {
    // IsShown also takes the containers into account, where Visible is only the control's own
    // flag. micalmes, for example, has its flag set but is not shown while frame1 is hidden.
    EXPECT_FALSE(Named(window, hidden).IsShown()) << hidden;
  }
  for (const char* shown : {"mesanterior", "mesproximo", "StaticText51", "calcular", "durciclo", "Cansex"}) {
    // Cansex is the one array in this list, so it needs an index; the others are looked up by name
    // alone.
    const platform::Control& c =
        std::string(shown) == "Cansex" ? Named(window, shown, 53) : Named(window, shown);
    EXPECT_TRUE(c.IsShown()) << shown;
    // IsShown would also hold for a control covered by another one. Asking which control lies at
    // its middle shows that nothing is in front of it there.
    EXPECT_EQ(ui.ControlUnder(window, Middle(c)), &c) << shown;
  }
}

// The mini calendar is opened and closed through the flag of frame1 alone. The controls inside
// follow at any depth, and their own flags are left as they were.
TEST(MainWindowLayout, ShowingFrame1ShowsTheMiniCalendarInsideIt) {
  TestRuntime run;
  MainWindow& window = StartProgram(run);
  platform::Control& frame1 = Named(window, "frame1");
  platform::Control& micalmes = Named(window, "micalmes");
  platform::Control& micalclose = Named(window, "micalclose");  // inside micalbackday, inside frame1
  platform::Control& texto0 = Named(window, "texto", 0);
  UiDriver ui;
  // Goes by what lies at the control's middle at the time of the call, so the same control can be
  // asked before and after frame1 changes.
  const auto reached = [&](platform::Control& c) { return ui.ControlUnder(window, Middle(c)) == &c; };
  // A precondition: with its own flag set, micalmes can only be out of reach because frame1 is
  // hidden. Without it the checks below would prove nothing about the container.
  ASSERT_TRUE(micalmes.Visible());
  EXPECT_FALSE(reached(micalmes));
  EXPECT_FALSE(reached(micalclose));

  frame1.SetVisible(true);
  EXPECT_TRUE(micalmes.IsShown());
  EXPECT_TRUE(reached(micalmes));
  EXPECT_TRUE(reached(micalclose));
  EXPECT_TRUE(Named(window, "diasem", 3).IsShown()) << "through rect1";
  EXPECT_FALSE(texto0.IsShown()) << "the model cell stays hidden";

  frame1.SetVisible(false);
  EXPECT_FALSE(reached(micalclose));
  EXPECT_TRUE(micalclose.Visible()) << "its own flag never changed";
}

// A member made at run time, and where and what the array's first member in creation order is.
struct CopyCase {
  std::string array;
  std::function<platform::Control&(MainWindow&)> make;
  // The window position that the copy must start with. For Cansex this is the place of Cansex(47),
  // at 366,153, and not that of Cansex(0).
  int firstLeft, firstTop;
};

// Wraps making a member of class C in one common function type, so a single table can hold seven
// different classes. New comes first and Constructor second, and the caller gets the finished
// control by reference.
template <class C>
std::function<platform::Control&(MainWindow&)> Copy() {
  return [](MainWindow& window) -> platform::Control& {
    C& copy = window.New<C>();
    copy.Constructor();
    return copy;
  };
}

TEST(MainWindowLayout, ARunTimeMemberCopiesTheArraysFirstMemberAndTakesTheNextIndex) {
  TestRuntime run;
  QImage heart(24, 24, QImage::Format_ARGB32);
  // The picture must be in place before the program starts, so that there is a heart for the
  // backdrop comparison at the end.
  heart.fill(Qt::red);
  run.Folders().PutPicture("heart.png", heart);
  MainWindow& window = StartProgram(run);
  for (const CopyCase& c : std::vector<CopyCase>{{"Cansex", Copy<MainWindow::Cansex>(), 366, 153},
                                                 {"ovalo", Copy<MainWindow::ovalo>(), 108, 431},
                                                 {"bg", Copy<MainWindow::bg>(), 23, 57},
                                                 {"recfondofecha", Copy<MainWindow::recfondofecha>(), 24, 58},
                                                 {"std", Copy<MainWindow::std_>(), 46, 59},
                                                 {"diasem", Copy<MainWindow::diasem>(), 291, 391},
                                                 {"texto", Copy<MainWindow::texto>(), 248, 457}}) {
    // Taken before the copy is made; afterwards the new index would be in the list and the
    // expected value would be one too high.
    const std::vector<int> before = IndexesOf(window, c.array);
    platform::Control& copy = c.make(window);
    EXPECT_EQ(copy.Name(), c.array);
    // The next index follows the highest one and does not fill gaps: the new Cansex becomes 54,
    // although 42 to 46 are free.
    EXPECT_EQ(copy.Index(), before.back() + 1) << c.array;
    EXPECT_EQ(window.Find(c.array, copy.Index()), &copy) << c.array;
    EXPECT_EQ(copy.Left(), c.firstLeft) << c.array;
    EXPECT_EQ(copy.Top(), c.firstTop) << c.array;
  }
  // The loop has already added its copy of texto, so TextoCopies now gives the index of that copy.
  // With 42 day cells, for example, it is 43, the highest of 44 indexes.
  const auto& cell = As<platform::StaticText>(window, "texto", TextoCopies(window));
  EXPECT_EQ(Place(cell), "248,457 28x20");
  EXPECT_EQ(cell.Text(), "28");
  EXPECT_TRUE(cell.Bold());
  EXPECT_EQ(cell.TextSize(), 10);
  EXPECT_EQ(cell.TextAlign(), 1);
  EXPECT_FALSE(cell.Visible());
  EXPECT_EQ(cell.ParentControl(), window.Find("frame2"));
  EXPECT_EQ(As<platform::StaticText>(window, "diasem", 7).Text(), "F") << "diasem(5) is made first";
  EXPECT_EQ(As<platform::Canvas>(window, "Cansex", 54).Backdrop(), pictures::heart3());
  // The comparison before this one would also hold if both sides were null, so the picture has to
  // be shown to exist.
  EXPECT_NE(As<platform::Canvas>(window, "Cansex", 54).Backdrop(), nullptr);
  EXPECT_EQ(As<platform::StaticText>(window, "texto", 0).Text(), "28") << "the model cell is untouched";
}

// Lying outside the content area does not by itself take a control out of the tab order, so this
// is tested apart from the positions.
TEST(MainWindowLayout, TabNeverReachesTheModelControls) {
  TestRuntime run;
  MainWindow& window = StartProgramFree(run);
  UiDriver ui;
  // Holds names without indexes, and a control met again on a later round adds nothing.
  std::set<std::string> reached;
  for (int press = 0; press < 60; ++press) {
    ui.PressKey(window, "Tab");
    QWidget* focused = QApplication::focusWidget();
    // A focused widget is traced back to its control by comparing pointers. Controls drawn by a
    // layer have a null widget, so without the test for null they would all count as reached
    // whenever nothing has the focus.
    for (int i = 0; focused != nullptr && i < window.ControlCount(); ++i) {
      if (window.ControlAt(i).Widget() == focused) reached.insert(window.ControlAt(i).Name());
    }
  }
  // Guards the checks below: if the key presses did not move the focus, nothing would be reached
  // and the zero counts would pass for the wrong reason.
  EXPECT_TRUE(reached.count("fechamens1") == 1 && reached.count("luteo") == 1) << "Tab works at all";
  for (const std::string& model : kModelControls) EXPECT_EQ(reached.count(model), 0u) << model;
  EXPECT_EQ(reached.count("durciclo"), 0u) << "not a tab stop";
  EXPECT_EQ(reached.count("CheckBox1"), 0u) << "hidden";
}

}  // namespace
}  // namespace cyclora::testing
