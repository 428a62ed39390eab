/*
 * Drives the running program and checks the help window: how it opens, which page each topic
 * shows, and the ways it goes away. Most tests build a Program, whose constructor runs Startup,
 * then call ChooseHelp and read the window through Help(), Topics() and Page(). These accessors
 * dereference ayuda::IfExists(), so they need a help window that exists at that moment. The two
 * windows share state: while help is shown the main window's inputs are disabled, and hiding it,
 * closing it or quitting must give back the inputs and the menu bar.
 */
#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextEdit>
#include <memory>
#include <string>
#include <vector>

#include "mainwindow/layout/main_window.h"
#include "platform/core/text.h"
#include "platform/testing/test_runtime.h"
#include "platform/testing/ui_driver.h"
#include "platform/widgets/application.h"
#include "platform/widgets/static_text.h"
#include "shell/menu_bars.h"
#include "shell/startup.h"
#include "shell/texts/textos.h"
#include "windows/ayuda.h"
#include "windows/html_field.h"
#include "windows/preferences.h"

namespace cyclora::testing {
namespace {

using platform::testing::TestRuntime;
using platform::testing::UiDriver;

constexpr platform::Color kHeading = platform::Color::FromRgb(0x3333FF);
constexpr platform::Color kBody = platform::Color::FromRgb(0x000000);

// Looked up by name, so each entry must match a control of the main window. An input missing here
// is neither checked nor switched on by the test that enables them by hand.
const char* const kMainInputControls[] = {
    "calcular", "PushButton2",   "PushButton3",   "PushButton4", "rbevitar", "rbconcebir", "rbnino",
    "rbnina",   "UpDownArrows2", "UpDownArrows3", "durciclo",    "luteo",    "fechamens1"};

// The index is the popup's row number, so the order matters. The wording is not always that of the
// page: row 1 reads "What is Luteal Phase?" while its page is headed "What is the Luteal Phase?".
const std::vector<std::string> kTopics{"What is Cyclora Calculator?",
                                       "What is Luteal Phase?",
                                       "What is Ovulation?",
                                       "Contact and Technical Support",
                                       "License",
                                       "Quick Start"};

// Each of the main window's inputs is enabled as given.
bool InputsEnabled(MainWindow& window, bool enabled) {
  // Returns false at the first control that differs. With some inputs on and others off, both
  // InputsEnabled(window, true) and InputsEnabled(window, false) are false, so neither can stand
  // in for the negation of the other.
  for (const char* name : kMainInputControls) {
    if (window.Get<platform::Control>(name).Enabled() != enabled) return false;
  }
  return true;
}

// The running program with the main window shown.
struct Program {
  // Members are destroyed in reverse order, so the driver goes before the run does.
  TestRuntime run;
  UiDriver ui;

  Program() { run.Start(Startup); }

  MainWindow& Main() { return MainWindow::main_(); }
  // Null is not caught here. Tests that ask whether the window exists compare ayuda::IfExists()
  // itself.
  ayuda& Help() { return *ayuda::IfExists(); }
  HTMLField& Page() { return Help().Get<HTMLField>("HTMLField1"); }
  platform::PopupMenu& Topics() { return Help().Get<platform::PopupMenu>("PopupMenu1"); }
  // A failed choice is reported but does not end the test, so some tests assert on the window's
  // pointer before they use Help().
  void ChooseHelp() { EXPECT_TRUE(ui.ChooseMenu(Main(), "MyAppHelp")); }
  bool MainInputsEnabled(bool enabled) { return InputsEnabled(Main(), enabled); }
};

// Selects one character at a time and asks for its style, so the selection the field had is lost
// and the last character stays selected. An empty page gives 0.
int ItalicCharacters(HTMLField& page) {
  int italic = 0;
  for (int i = 0; i < platform::Len(page.Text()); ++i) {
    page.SetSelStart(i);
    page.SetSelLength(1);
    italic += page.SelItalic() ? 1 : 0;
  }
  return italic;
}

TEST(HelpWindow, TheHelpCommandShowsTheFirstTopicAndKeepsTheMainMenuBar) {
  Program p;
  p.ChooseHelp();
  ASSERT_NE(ayuda::IfExists(), nullptr);
  EXPECT_TRUE(p.Help().Visible());
  EXPECT_EQ(p.Help().Title(), "Help");
  // Bars are compared by address. The menu command gives help its own bar but leaves the main
  // window's bar as it was, which is why later tests set MenuBar2_ on the main window by hand.
  EXPECT_EQ(p.Help().MenuBar(), &MenuBar2_());
  EXPECT_EQ(p.Main().MenuBar(), &MenuBar1_());
  EXPECT_TRUE(p.MainInputsEnabled(false));
  std::vector<std::string> rows;
  for (int i = 0; i < p.Topics().ListCount(); ++i) rows.push_back(p.Topics().List(i));
  EXPECT_EQ(rows, kTopics);
  EXPECT_EQ(p.Topics().ListIndex(), 0);
  // A line in the field ends in "\r", so two of them mean the heading is followed by an empty
  // line.
  EXPECT_TRUE(p.Page().Text().starts_with("What is Cyclora Calculator?\r\r")) << p.Page().Text();
  EXPECT_TRUE(p.Page().Visible());
  EXPECT_EQ(p.Page().SelStart(), 0);
  EXPECT_EQ(p.Page().ScrollPosition(), 0);
}

TEST(HelpWindow, HasItsDesign) {
  Program p;
  p.ChooseHelp();
  ayuda& help = p.Help();
  EXPECT_EQ(help.Width(), 462);
  EXPECT_EQ(help.Height(), 418);
  EXPECT_EQ(help.Frame(), 3);
  EXPECT_EQ(help.Placement(), 3);
  EXPECT_TRUE(help.CloseButton());
  EXPECT_FALSE(help.MinimizeButton() || help.MaximizeButton() || help.Resizeable() || help.HasBackColor());
  struct Row {
    const char* name;
    int left, top, width, height;
  };
  const Row rows[] = {{"HTMLField1", 9, 54, 444, 292},
                      {"StaticText1", 147, 396, 168, 20},
                      {"PopupMenu1", 70, 18, 322, 20},
                      {"PushButton1", 55, 364, 352, 20}};
  // Must stop the test on a mismatch, since the loop below indexes both the controls and the table
  // up to 3.
  ASSERT_EQ(help.ControlCount(), 4);
  for (int i = 0; i < 4; ++i) {
    const platform::Control& c = help.ControlAt(i);
    EXPECT_EQ(c.Name(), rows[i].name);
    // Integer halves: for the static text 147 + 168 / 2 = 231, and 462 / 2 = 231 for the window.
    EXPECT_EQ(c.Left() + c.Width() / 2, help.Width() / 2) << c.Name() << " stands on the centre line";
    EXPECT_EQ((std::vector<int>{c.Left(), c.Top(), c.Width(), c.Height()}),
              (std::vector<int>{rows[i].left, rows[i].top, rows[i].width, rows[i].height}))
        << c.Name();
  }
  EXPECT_TRUE(p.Page().ReadOnly());
  EXPECT_EQ(help.Get<platform::StaticText>("StaticText1").Text(), Textos::k013());
  EXPECT_EQ(help.Get<platform::StaticText>("StaticText1").TextAlign(), 1);
  EXPECT_EQ(help.Get<platform::PushButton>("PushButton1").Caption(), "Close Help and return to Calendar");
  EXPECT_TRUE(help.Get<platform::PushButton>("PushButton1").Default());
}

// Rows are matched to pages by position: rows 3 to 5 show pages 04 to 06.
TEST(HelpWindow, EachTopicShowsItsPage) {
  struct Case {
    int row;
    const char* heading;
  };
  // The order is chosen: row 0 is already showing when help opens, so starting with row 3 makes
  // each step a real change of page. Row 4 comes last because the check after the loop expects its
  // page to stay.
  const Case cases[] = {{3, "Contact and Technical Support"},
                        {0, "What is Cyclora Calculator?"},
                        {1, "What is the Luteal Phase?"},
                        {2, "What is ovulation?"},
                        {5, "Quick Start"},
                        {4, "License Agreement"}};
  Program p;
  p.ChooseHelp();
  for (const Case& c : cases) {
    p.ui.ChooseRow(p.Topics(), c.row);
    const std::string& text = p.Page().Text();
    EXPECT_TRUE(text.starts_with(c.heading)) << c.row << ": " << text.substr(0, 40);
    // An angle bracket left in the text would be markup that rendering did not take out.
    EXPECT_EQ(text.find_first_of("<>"), std::string::npos) << c.row;
    EXPECT_EQ(p.Page().ScrollPosition(), 0) << c.row;
  }
  p.ui.ChooseRow(p.Topics(), -1);
  EXPECT_TRUE(p.Page().Text().starts_with("License Agreement")) << "no row chosen changes nothing";
}

TEST(HelpWindow, PagesShowHeadingsBoldInBlueAndTheirTextInBlack) {
  Program p;
  p.ChooseHelp();
  HTMLField& page = p.Page();
  const std::string& text = page.Text();
  struct Sample {
    const char* words;
    int offset;  // characters into the first occurrence
    bool bold, italic;
    platform::Color color;
  };
  // The offset moves past a leading space, so that " is a tool" with offset 1 tests the "i" and
  // not the blank before it.
  const Sample samples[] = {
      {"What is Cyclora", 0, true, false, kHeading},
      {"Cyclora Calculator?", 0, true, true, kHeading},
      {"Cyclora Calculator is a tool", 0, true, false, kBody},
      {" is a tool", 1, false, false, kBody},
      {"Cyclora Calculator help to", 0, true, true, kHeading},
      {" help to increase", 1, true, false, kHeading},
      {"A couple who", 0, false, false, kBody},
  };
  for (const Sample& s : samples) {
    // InStr counts from 1 and gives 0 when nothing is found. "Cyclora Calculator?" is found at 9,
    // so at is 8; a missing sample gives s.offset - 1, which the assertion below rejects.
    const int at = platform::InStr(text, s.words) - 1 + s.offset;
    ASSERT_GE(at, s.offset) << s.words;
    page.SetSelStart(at);
    page.SetSelLength(1);
    EXPECT_EQ(page.SelBold(), s.bold) << s.words;
    EXPECT_EQ(page.SelItalic(), s.italic) << s.words;
    EXPECT_EQ(page.SelTextColor(), s.color) << s.words;
    EXPECT_EQ(page.SelTextFont(), "Helvetica,") << s.words;
  }
}

TEST(HelpWindow, OnlyTheFirstPageHasItalics) {
  Program p;
  p.ChooseHelp();
  for (int row = 0; row < 6; ++row) {
    p.ui.ChooseRow(p.Topics(), row);
    // The first page proves that the counter can find italics at all; without it the zeros of the
    // other rows would say little.
    if (row == 0) {
      EXPECT_GT(ItalicCharacters(p.Page()), 0);
    } else {
      EXPECT_EQ(ItalicCharacters(p.Page()), 0) << row;
    }
  }
}

// Each quick-start step is indented by eight tabs, which stay on the step's first line.
TEST(HelpWindow, QuickStartStepsStartOnTheLineOfTheirIndent) {
  Program p;
  p.ChooseHelp();
  p.ui.ChooseRow(p.Topics(), 5);
  HTMLField& page = p.Page();
  for (const char* step : {"1.", "2.", "3.", "4.", "5.", "Conceive a Child"}) {
    // Index of the first of the eight tabs, so indent + 8 is the first character of the step
    // itself. A missing step gives -1.
    const int indent = platform::InStr(page.Text(), std::string(8, '\t') + step) - 1;
    ASSERT_GE(indent, 0) << step;
    EXPECT_EQ(page.LineNumAtCharPos(indent), page.LineNumAtCharPos(indent + 8)) << step;
    // The character before the indent must belong to the previous line. With a ninth tab in front,
    // that character would be a tab on the same line and the check would fail.
    EXPECT_EQ(page.LineNumAtCharPos(indent), page.LineNumAtCharPos(indent - 1) + 1) << step;
  }
}

TEST(HelpWindow, TheCloseButtonHidesItAndItComesBackAsItWas) {
  Program p;
  p.ChooseHelp();
  p.Main().SetMenuBar(&MenuBar2_());  // as the main window's Help button leaves it
  // Row 4 and scroll position 10 differ from what a new window shows, so finding them again later
  // proves that nothing was reset.
  p.ui.ChooseRow(p.Topics(), 4);
  p.Page().SetScrollPosition(10);
  ayuda* shown = ayuda::IfExists();

  p.ui.Click(p.Help().Get<platform::PushButton>("PushButton1"));
  // The same pointer as before: the button hides the window and keeps the object, unlike the close
  // box.
  ASSERT_EQ(ayuda::IfExists(), shown);
  EXPECT_FALSE(shown->Visible());
  EXPECT_TRUE(p.MainInputsEnabled(true));
  EXPECT_EQ(p.Main().MenuBar(), &MenuBar1_());

  p.ChooseHelp();
  ASSERT_EQ(ayuda::IfExists(), shown);
  EXPECT_TRUE(shown->Visible());
  EXPECT_TRUE(p.MainInputsEnabled(false));
  EXPECT_EQ(p.Topics().ListIndex(), 4);
  EXPECT_TRUE(p.Page().Text().starts_with("License Agreement"));
  EXPECT_EQ(p.Page().ScrollPosition(), 10);
}

TEST(HelpWindow, TheCloseBoxClosesItAndTheNextHelpIsFresh) {
  Program p;
  p.ChooseHelp();
  // Without this the main window would still have MenuBar1_, and the check on its bar after
  // closing would pass even if nothing were restored.
  p.Main().SetMenuBar(&MenuBar2_());
  p.ui.ChooseRow(p.Topics(), 2);

  p.ui.CloseBox(p.Help());
  EXPECT_EQ(ayuda::IfExists(), nullptr);
  // The list is compared whole and in order; the preferences window is in it although no step here
  // opened it.
  EXPECT_EQ(p.run.GetRuntime().Windows(),
            (std::vector<platform::Window*>{&p.Main(), preferences::IfExists()}));
  EXPECT_TRUE(p.MainInputsEnabled(true));
  EXPECT_EQ(p.Main().MenuBar(), &MenuBar1_());
  EXPECT_FALSE(p.run.GetRuntime().IsQuitting()) << "the main window is still open";

  p.ChooseHelp();
  ASSERT_NE(ayuda::IfExists(), nullptr);
  EXPECT_EQ(p.Topics().ListIndex(), 0);
  EXPECT_EQ(p.Topics().ListCount(), 6);
  EXPECT_TRUE(p.Page().Text().starts_with("What is Cyclora Calculator?"));
}

TEST(HelpWindow, HelpWhileItIsShownDisablesTheMainInputsAgainAndChangesNothingElse) {
  Program p;
  p.ChooseHelp();
  p.ui.ChooseRow(p.Topics(), 5);
  // Switched on by hand so that the second help command has something to disable.
  for (const char* name : kMainInputControls) p.Main().Get<platform::Control>(name).SetEnabled(true);
  ayuda* shown = ayuda::IfExists();

  p.ChooseHelp();
  EXPECT_EQ(ayuda::IfExists(), shown);
  EXPECT_TRUE(p.MainInputsEnabled(false));
  EXPECT_EQ(p.Topics().ListIndex(), 5);
  EXPECT_TRUE(p.Page().Text().starts_with("Quick Start"));
}

// At quit the help window closes before the main window, and still gives it back its inputs and bar.
TEST(HelpWindow, ClosesFirstAtQuitAndFindsTheMainWindow) {
  Program p;
  p.ChooseHelp();
  p.Main().SetMenuBar(&MenuBar2_());
  MainWindow& window = p.Main();
  // Both start out as the opposite of what is expected, so a handler that never ran fails the
  // test.
  bool inputsBack = false;
  platform::MenuBar* bar = nullptr;
  // The main window has to be looked at between the return of Quit() and the end of this handler;
  // after that the reference no longer refers to a live window.
  p.run.GetDispatcher().Deliver([&] {
    platform::Quit();
    // Closed windows are destroyed once this handler has returned.
    inputsBack = InputsEnabled(window, true);
    bar = window.MenuBar();
  });
  p.ui.Drain();
  EXPECT_TRUE(inputsBack);
  EXPECT_EQ(bar, &MenuBar1_());
  EXPECT_TRUE(p.run.GetRuntime().HasEnded());
  EXPECT_EQ(MainWindow::IfExists(), nullptr);
  EXPECT_EQ(ayuda::IfExists(), nullptr);
}

// Without a main window (it is gone at the end of a quit) the close box makes none.
TEST(HelpWindow, ClosingWithoutAMainWindowMakesNone) {
  TestRuntime run;
  // Startup is not run here, so the application object has to be registered by hand and no main
  // window comes into being.
  run.GetRuntime().RegisterApplication(std::make_unique<platform::Application>());
  UiDriver ui;
  // Creates and shows the window when there is none, which here replaces the menu command.
  ayuda& help = ayuda::ayuda_();
  EXPECT_TRUE(help.Visible());
  ui.CloseBox(help);
  EXPECT_EQ(ayuda::IfExists(), nullptr);
  EXPECT_EQ(MainWindow::IfExists(), nullptr);
  EXPECT_TRUE(run.GetRuntime().Windows().empty());
}

// The help window answers no link: a localised page with one opens nothing.
TEST(HelpWindow, ALinkInAPageOpensNothing) {
  Program p;
  // Must come before ChooseHelp, because the first page is rendered while the window opens.
  p.run.Catalog().Set("Textos.kayuda00", "See <a href=\"https://cyclora.example/\">the site</a>.");
  p.ChooseHelp();
  ASSERT_EQ(p.Page().Text(), "See the site.");
  auto& edit = static_cast<QTextEdit&>(*p.Page().Widget());
  QTextCursor inside(edit.document());
  // In "See the site." the link covers positions 4 to 12, so 6 lies well inside it.
  inside.setPosition(6);
  // cursorRect answers in viewport coordinates, while the click is given in those of the whole
  // widget.
  p.ui.Click(p.Page(), edit.viewport()->mapTo(&edit, edit.cursorRect(inside).center()));
  // Shows that the click landed in the link, so the empty list below is not the result of a miss.
  EXPECT_EQ(p.Page().SelStart(), 6);
  EXPECT_TRUE(p.run.Urls().Urls().empty());
}

}  // namespace
}  // namespace cyclora::testing
