/*
 * Tests the about box through a whole run of the program: most tests start it, choose the About
 * command in the main window and read the box's controls. The box fills its rows from the text
 * catalog while it opens and takes out the empty ones, so catalog entries have to be set before
 * the command is chosen. Closing destroys the box and switches the main window's inputs back on.
 * Further tests cover errors raised while a row opens, hiding single rows, and the order in which
 * windows close at quit.
 */
#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cyclora/shell/shell_support.h"
#include "mainwindow/layout/main_window.h"
#include "mainwindow/main_controls_switch.h"
#include "platform/core/color.h"
#include "platform/core/exceptions.h"
#include "platform/testing/test_runtime.h"
#include "platform/testing/ui_driver.h"
#include "shell/app.h"
#include "shell/menu_bars.h"
#include "shell/pictures.h"
#include "shell/secondary_windows.h"
#include "shell/startup.h"
#include "shell/texts/textos.h"
#include "windows/aqua_about_box.h"
#include "windows/preferences.h"

namespace cyclora::testing {
namespace {

using platform::testing::FakeServices;
using platform::testing::ReportedException;
using platform::testing::TestRuntime;
using platform::testing::UiDriver;

// The same spelling serves to set an entry in the fake catalog and to pick the lookup that
// FailingCatalog makes fail.
constexpr char kDescriptionKey[] = "Textos.kAppAboutBoxDescription";
constexpr char kCreditsKey[] = "Textos.kAppAboutBoxCredits";

// The About command of the application menu, chosen in the main window.
AquaAboutBox& ChooseAbout(UiDriver& ui) {
  // A failed expectation is only recorded and the code goes on, so the null check below is needed
  // to stop the test before the box is dereferenced.
  EXPECT_TRUE(ui.ChooseMenu(MainWindow::main_(), "AppleAbout"));
  AquaAboutBox* box = AquaAboutBox::IfExists();
  if (box == nullptr) throw std::runtime_error("The About command showed no about box.");
  return *box;
}

// Whether the main window's inputs are on: a few of those that switch together.
std::vector<bool> MainControlsEnabled() {
  std::vector<bool> enabled;
  for (const char* name : {"calcular", "PushButton4", "rbnina", "fechamens1"}) {
    enabled.push_back(MainWindow::main_().Get<platform::Control>(name).Enabled());
  }
  return enabled;
}
// The length matches the four names in MainControlsEnabled. Vectors of different lengths compare
// unequal, so a name added there needs both of these constants changed.
const std::vector<bool> kOn(4, true);
const std::vector<bool> kOff(4, false);

TEST(AboutBox, ShowsTheProductAsAFloatingWindowWithoutBarOrCollapseBox) {
  TestRuntime run;
  run.Start(Startup);
  UiDriver ui;
  AquaAboutBox& box = ChooseAbout(ui);
  EXPECT_EQ(box.name().Text(), "Cyclora Calculator");
  EXPECT_EQ(box.version().Text(), App_().ShortVersion());
  EXPECT_EQ(box.description().Text(), Textos::kAppAboutBoxDescription());
  EXPECT_EQ(box.credits().Text(), Textos::kAppAboutBoxCredits());
  EXPECT_EQ(box.copyright().Text(), "\u00A9 2025, 2026 Quillmark");
  EXPECT_EQ(box.homePage().Text(), "https://www.cyclora.example");
  EXPECT_EQ(box.homePage().URL(), "https://www.cyclora.example/");
  EXPECT_EQ(box.homePage().TextColor(), platform::Color::FromRgb(0x0000FF));
  EXPECT_TRUE(box.homePage().Underline());

  EXPECT_EQ(box.Width(), 276);
  EXPECT_EQ(box.Frame(), 3);
  EXPECT_EQ(box.Placement(), 2);
  EXPECT_EQ(box.Title(), "");
  EXPECT_EQ(box.MenuBar(), nullptr);
  EXPECT_TRUE(box.FrameWidget()->isVisible());
  const Qt::WindowFlags flags = box.FrameWidget()->windowFlags();
  // The window type shares its bits with other flag values, so it is masked out and compared
  // whole, while the button hints are tested one by one.
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(MainWindow::main_().MenuBar(), &MenuBar1_()) << "no menu bar changes";

  // The click opens the URL property, with its trailing slash, and not the text that the label
  // shows.
  ui.Click(box.homePage());
  EXPECT_EQ(run.Urls().Urls(), std::vector<std::string>{"https://www.cyclora.example/"});
}

TEST(AboutBox, IconIsTheProductPictureOrNothing) {
  for (bool present : {true, false}) {
    TestRuntime run;
    // The picture has to be in the folder before the program starts and the box looks for it.
    if (present) run.Folders().PutPicture("cycicon.png", QImage(133, 130, QImage::Format_ARGB32));
    run.Start(Startup);
    UiDriver ui;
    AquaAboutBox& box = ChooseAbout(ui);
    EXPECT_EQ(box.icon().Backdrop(), pictures::cycicon()) << present;
    EXPECT_EQ(box.icon().Backdrop() != nullptr, present);
    // Unlike an empty text row, the icon keeps its place without a picture, so no row moves, and
    // the absence is not reported to the user.
    EXPECT_TRUE(box.icon().Visible()) << present;
    EXPECT_TRUE(run.Messages().Messages().empty()) << present;
  }
}

// Each empty row goes, the rows below move up by its gap and the box shrinks by as much; the logo row
// always goes. A translation empties a row with a blank text, since a catalog ignores empty entries.
TEST(AboutBox, RowsWithoutContentAreTakenOutAndTheBoxShrinks) {
  struct Case {
    const char* what;
    // Without a value no entry is set, and the row shows its built-in text.
    std::optional<std::string> description, credits;  // catalog entries
    bool descriptionShown, creditsShown;
    // Row positions and box height after the empty rows are out. A creditsTop of 0 is a filler for
    // hidden credits and is not compared.
    int creditsTop, copyrightTop, homePageTop, height;
  };
  const Case cases[] = {
      {"built-in texts", {}, {}, true, true, 235, 326, 338, 365},
      {"translated description",
       "Calculadora de ovulaci\u00F3n\rpara Linux",
       {},
       true,
       true,
       235,
       326,
       338,
       365},
      {"blank description", " ", {}, false, true, 194, 285, 297, 324},
      {"blank credits", {}, "\r", true, false, 0, 235, 247, 274},
      {"both blank", " ", "  ", false, false, 0, 194, 206, 233},
  };
  for (const Case& c : cases) {
    TestRuntime run;
    if (c.description) run.Catalog().Set(kDescriptionKey, *c.description);
    if (c.credits) run.Catalog().Set(kCreditsKey, *c.credits);
    run.Start(Startup);
    UiDriver ui;
    AquaAboutBox& box = ChooseAbout(ui);
    EXPECT_EQ(box.description().Visible(), c.descriptionShown) << c.what;
    EXPECT_EQ(box.credits().Visible(), c.creditsShown) << c.what;
    EXPECT_FALSE(box.quorbitlogo().Visible()) << c.what;
    if (c.creditsShown) {
      EXPECT_EQ(box.credits().Top(), c.creditsTop) << c.what;
    }
    if (c.descriptionShown) {
      EXPECT_EQ(box.description().Text(), c.description.value_or(Textos::kAppAboutBoxDescription()))
          << c.what;
    }
    EXPECT_EQ(box.copyright().Top(), c.copyrightTop) << c.what;
    EXPECT_EQ(box.homePage().Top(), c.homePageTop) << c.what;
    EXPECT_EQ(box.Height(), c.height) << c.what;
    // The Qt widget has to shrink together with the height property, or the box would show an
    // empty strip at the bottom.
    EXPECT_EQ(box.ContentWidget()->height(), c.height) << c.what;
    // The rows above the first one taken out keep their design places.
    EXPECT_EQ(box.icon().Top(), 14) << c.what;
    EXPECT_EQ(box.name().Top(), 147) << c.what;
    EXPECT_EQ(box.version().Top(), 174) << c.what;
    if (c.descriptionShown) {
      EXPECT_EQ(box.description().Top(), 194) << c.what;
    }
  }
}

// Closing, by whichever way, runs the Close event (the main controls come back on, even when they were
// off before the box opened) and destroys the box; the next use makes a fresh one at the same size.
TEST(AboutBox, EveryWayOfClosingEnablesTheMainControlsAndTheNextUseMakesItAfresh) {
  struct Way {
    const char* what;
    std::function<void(UiDriver&, AquaAboutBox&)> close;
  };
  const Way ways[] = {
      {"close box", [](UiDriver& ui, AquaAboutBox& box) { ui.CloseBox(box); }},
      {"Ctrl+W", [](UiDriver& ui, AquaAboutBox& box) { ui.PressKey(box, "Ctrl+W"); }},
      {"File > Close",
       [](UiDriver& ui, AquaAboutBox& box) { EXPECT_TRUE(ui.ChooseMenu(box, "FileClose")); }},
  };
  for (const Way& way : ways) {
    TestRuntime run;
    run.Start(Startup);
    UiDriver ui;
    // Turning the inputs off first gives the check after closing something to prove: they come on
    // through the Close event and were not merely left on.
    run.GetDispatcher().Deliver([] { Module1::botonesmain(false); });  // as under the disclaimer panel
    AquaAboutBox& box = ChooseAbout(ui);
    EXPECT_EQ(MainControlsEnabled(), kOff) << way.what << ": the About command leaves them as they are";
    EXPECT_TRUE(ui.IsMenuItemEnabled(box, "FileClose")) << way.what;

    // The box is destroyed by this call, so the reference must not be used after it.
    way.close(ui, box);
    EXPECT_EQ(AquaAboutBox::IfExists(), nullptr) << way.what;
    EXPECT_EQ(MainControlsEnabled(), kOn) << way.what;
    EXPECT_NE(MainWindow::IfExists(), nullptr) << way.what;

    // Set only after the first box is gone, so this text can appear only if a new box reads the
    // catalog again.
    run.Catalog().Set(kDescriptionKey, "Reopened");
    AquaAboutBox& again = ChooseAbout(ui);
    EXPECT_EQ(again.description().Text(), "Reopened") << way.what << ": its rows opened again";
    // The full 365 shows that the new box starts from its design size and loses just the logo row,
    // with nothing carried over from the box before.
    EXPECT_EQ(again.Height(), 365) << way.what;
    EXPECT_TRUE(again.FrameWidget()->isVisible()) << way.what;
  }
}

TEST(AboutBox, ShowingItAgainBringsTheSameBoxWithoutOpeningItsRowsAgain) {
  TestRuntime run;
  // Has to be stored before the start. The check below that the main inputs are on needs a run
  // without the disclaimer, under which they are off.
  PutSettings(run, {{"disclaimer", false}});
  run.Start(Startup);
  UiDriver ui;
  AquaAboutBox& box = ChooseAbout(ui);
  const std::string shown = box.description().Text();
  // The box on screen has already read its description, so this change would show only if the rows
  // were opened a second time.
  run.Catalog().Set(kDescriptionKey, "Changed meanwhile");
  EXPECT_EQ(&ChooseAbout(ui), &box);
  EXPECT_EQ(box.Height(), 365) << "the logo row was not taken out twice";
  EXPECT_EQ(box.description().Text(), shown);
  EXPECT_EQ(MainControlsEnabled(), kOn);
  // Compares the windows by address and in order; a second about box would appear as a further
  // entry.
  EXPECT_EQ(run.GetRuntime().Windows(),
            (std::vector<platform::Window*>{&MainWindow::main_(), preferences::IfExists(), &box}));
}

TEST(AboutBox, HideControlTakesOutOnlyAVisibleRowAndTheLastRowReachesTheBottomEdge) {
  struct Case {
    const char* row;
    int copyrightTop, homePageTop, height;
  };
  const Case cases[] = {
      {"quorbitlogo", 326, 338, 365},  // already out: nothing moves
      {"copyright", 314, 326, 353},    // the gap to the home page, 12
      {"homePage", 326, 311, 338},     // the last row: its gap reaches the bottom edge, 27
  };
  for (const Case& c : cases) {
    TestRuntime run;
    run.Start(Startup);
    UiDriver ui;
    AquaAboutBox& box = ChooseAbout(ui);
    run.GetDispatcher().Deliver([&box, &c] { box.hideControl(*box.Find(c.row)); });
    EXPECT_FALSE(box.Find(c.row)->Visible()) << c.row;
    EXPECT_EQ(box.copyright().Top(), c.copyrightTop) << c.row;
    EXPECT_EQ(box.homePage().Top(), c.homePageTop) << c.row;
    EXPECT_EQ(box.Height(), c.height) << c.row;
    // The credits lie above every row hidden here, so they must not move.
    EXPECT_EQ(box.credits().Top(), 235) << c.row;
  }
}

// A catalog whose lookup of one key fails.
class FailingCatalog : public platform::TextCatalog {
 public:
  FailingCatalog(std::string key, std::function<void()> raise)
      : key_(std::move(key)), raise_(std::move(raise)) {}
  // For any other key it reports no entry, so the built-in texts are used and the program starts
  // normally until the chosen row asks for its text. The callback is expected to throw; if it
  // returned, the key would count as missing.
  std::optional<std::string> Find(const std::string& key) override {
    if (key == key_) raise_();
    return std::nullopt;
  }

 private:
  std::string key_;
  std::function<void()> raise_;
};

// A framework error leaves a row's handler with that row's context added once and keeps its class;
// any other exception passes unchanged.
TEST(AboutBox, ErrorInARowCarriesThatRowsContext) {
  struct Case {
    const char* key;
    std::function<void()> raise;
    ReportedException reported;
  };
  // The carriage return separates the original message from the added context. The last case has
  // no such addition, because std::logic_error is not a framework exception.
  const Case cases[] = {
      {kDescriptionKey,
       [] { throw platform::KeyNotFoundException("lookup failed"); },
       {"KeyNotFoundException", "lookup failed\rAquaAboutBox.Description.Open"}},
      {kCreditsKey,
       [] { throw platform::OutOfBoundsException("lookup failed"); },
       {"OutOfBoundsException", "lookup failed\rAquaAboutBox.Credits.Open"}},
      {kCreditsKey, [] { throw std::logic_error("lookup failed"); }, {"std::logic_error", "lookup failed"}},
  };
  for (const Case& c : cases) {
    FakeServices fakes;
    // This catalog takes the place of the fake one in services, so the separate catalog pointer is
    // cleared along with it.
    fakes.services.catalog = std::make_unique<FailingCatalog>(c.key, c.raise);
    fakes.catalog = nullptr;
    TestRuntime run(std::move(fakes));
    run.ExpectUnhandledException();
    run.Start(Startup);
    UiDriver ui;
    // Chosen directly and not through ChooseAbout, which throws when no box exists afterwards, as
    // is expected here.
    ui.ChooseMenu(MainWindow::main_(), "AppleAbout");
    EXPECT_EQ(run.Messages().UnhandledExceptions(), std::vector<ReportedException>{c.reported}) << c.key;
    EXPECT_EQ(AquaAboutBox::IfExists(), nullptr) << c.key << ": a box that failed to open is gone";
  }
}

TEST(AboutBox, WithoutAnApplicationTheVersionRowFailsWithItsContext) {
  TestRuntime run;
  run.ExpectUnhandledException();
  // The run is never started, so nothing has made an application object, and the version row,
  // which shows the application's short version, is the one that fails.
  run.GetDispatcher().Deliver([] { ShowAboutBox(); });
  run.Drain();
  EXPECT_EQ(run.Messages().UnhandledExceptions(),
            (std::vector<ReportedException>{
                {"NilObjectException", "No application object is registered.\rAquaAboutBox.Version.Open"}}));
}

TEST(AboutBox, HideControlGivenAControlOfAnotherWindowFailsWithItsContext) {
  TestRuntime run;
  run.ExpectUnhandledException();
  run.Start(Startup);
  UiDriver ui;
  AquaAboutBox& box = ChooseAbout(ui);
  // The control exists but belongs to the main window, so looking it up among the box's own
  // controls goes out of bounds.
  run.GetDispatcher().Deliver([&box] { box.hideControl(MainWindow::main_().Get<platform::Control>("calcular")); });
  run.Drain();
  EXPECT_EQ(run.Messages().UnhandledExceptions(),
            (std::vector<ReportedException>{
                {"OutOfBoundsException", "Control index out of bounds.\rAquaAboutBox.HideControl"}}));
}

// Records the order in which windows are hidden.
class HideOrder : public QObject {
 public:
  void Watch(QWidget* frame, std::string name) {
    names_[frame] = std::move(name);
    frame->installEventFilter(this);
  }
  // Returns false so that the event still reaches the window: the filter only observes, and
  // closing goes on as usual. Names are appended as the events arrive, which makes the vector the
  // order of hiding.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide) hidden.push_back(names_[watched]);
    return false;
  }
  std::vector<std::string> hidden;

 private:
  std::map<QObject*, std::string> names_;
};

// At quit the box closes before the main window, so its Close event still finds the main window; with
// no main window its Close event leaves it alone.
TEST(AboutBox, ClosesBeforeTheMainWindowAtQuitAndNeverNeedsOne) {
  {
    TestRuntime run;
    run.Start(Startup);
    UiDriver ui;
    AquaAboutBox& box = ChooseAbout(ui);
    HideOrder order;
    order.Watch(box.FrameWidget(), "about box");
    order.Watch(MainWindow::main_().FrameWidget(), "main window");
    ui.ChooseMenu(MainWindow::main_(), "FileQuit");
    EXPECT_EQ(order.hidden, (std::vector<std::string>{"about box", "main window"}));
    EXPECT_TRUE(run.GetRuntime().HasEnded());
    EXPECT_EQ(run.GetRuntime().ExitStatus(), 0);
  }
  {
    TestRuntime run;
    // Makes an application object, which the version row needs, but no main window, so that the
    // Close event runs without one.
    run.Start([] {
      NewAppInstance();
      ShowAboutBox();
    });
    UiDriver ui;
    ui.CloseBox(*AquaAboutBox::IfExists());
    EXPECT_EQ(AquaAboutBox::IfExists(), nullptr);
    // The Close event has to look for a main window without creating one, or closing the box would
    // bring up a window nobody asked for.
    EXPECT_EQ(MainWindow::IfExists(), nullptr) << "closing the box made no main window";
    EXPECT_EQ(run.GetRuntime().ExitStatus(), 0);
  }
}

}  // namespace
}  // namespace cyclora::testing
