/*
 * Runs the program's start-up inside a test runtime and checks the state it leaves: settings,
 * windows, menu bar, file type and menu flag. The first test wraps the runtime's folders so that
 * the first request for the preferences folder takes a snapshot, which shows what existed at that
 * moment. Tests that need stored settings, a picture or the framework folder put them in place
 * before Start, since the code under test reads them while it runs. The window tests call
 * MainWindow::main_() without Startup, so they see the window as it is made, before anything shows
 * it.
 */
#include "shell/startup.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "mainwindow/layout/main_window.h"
#include "platform/widgets/runtime.h"
#include "settings/bprefs.h"
#include "shell/app.h"
#include "shell/menu_bars.h"
#include "shell/pictures.h"
#include "shell/update_check.h"
#include "shell_support.h"
#include "windows/preferences.h"

namespace cyclora::testing {
namespace {

using platform::testing::FakeServices;
using platform::testing::TempFolders;

// What the program had made when it first asked for the preferences folder, that is when the settings
// table was first touched.
struct FirstSettingsAccess {
  bool applicationRegistered = false;
  std::size_t windows = 0;
};

// The test's folders, watched.
class WatchedFolders : public platform::Folders {
 public:
  // Takes over the wrapped folders but only refers to the caller's optional, which must therefore
  // outlive this object. The test declares it ahead of the runtime, so it is destroyed after it.
  WatchedFolders(std::unique_ptr<platform::Folders> folders, std::optional<FirstSettingsAccess>& first)
      : folders_(std::move(folders)), first_(first) {}
  platform::FolderItemPtr Preferences() override {
    // Only the first request is recorded. Later ones come when windows already exist and would
    // overwrite the evidence of the order.
    if (!first_) {
      const platform::Runtime& runtime = platform::Runtime::Current();
      first_ = FirstSettingsAccess{runtime.GetApplication() != nullptr, runtime.Windows().size()};
    }
    return folders_->Preferences();
  }
  platform::FolderItemPtr Resources() override { return folders_->Resources(); }
  platform::FolderItemPtr Executable() override { return folders_->Executable(); }

 private:
  std::unique_ptr<platform::Folders> folders_;
  std::optional<FirstSettingsAccess>& first_;
};

TEST(Startup, OpensTheApplicationFirstThenShowsTheMainWindow) {
  std::optional<FirstSettingsAccess> first;
  FakeServices fakes;
  // The old folders move into the wrapper before the wrapper takes their place, so requests still
  // reach the same folders underneath.
  fakes.services.folders = std::make_unique<WatchedFolders>(std::move(fakes.services.folders), first);
  fakes.folders = nullptr;
  TestRuntime run(std::move(fakes));
  run.Start(Startup);

  // An assertion that ends the test, because the lines below dereference the optional.
  ASSERT_TRUE(first.has_value());
  EXPECT_TRUE(first->applicationRegistered);
  EXPECT_EQ(first->windows, 0u) << "the application's Open event reads the settings before any window exists";
  EXPECT_TRUE(BPrefs::Value("disclaimer").BooleanValue()) << "the first start's value";

  EXPECT_TRUE(App_().AutoQuit());
  EXPECT_EQ(App_().MenuBar(), &MenuBar1_());
  // The main window's Open made the preferences window, hidden, to give it the stored disclaimer value.
  ASSERT_EQ(run.GetRuntime().Windows().size(), 2u);
  MainWindow& window = MainWindow::main_();
  EXPECT_EQ(run.GetRuntime().Windows()[0], &window);
  // IfExists looks the window up without making one, so the comparison cannot itself create the
  // window it expects.
  EXPECT_EQ(run.GetRuntime().Windows()[1], preferences::IfExists());
  EXPECT_TRUE(window.Visible());
  EXPECT_EQ(window.Width(), 702);
  EXPECT_EQ(window.Height(), 335);
  EXPECT_EQ(window.Title(), "Cyclora Calculator");
  EXPECT_EQ(window.MenuBar(), &MenuBar1_());
  EXPECT_EQ(Module1::ckupmenu(), 0);

  const platform::FileType* text = FileTypes::pText();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(FileTypes::Set().Count(), 1u);
  EXPECT_EQ(text->extensions, "");
  EXPECT_EQ(text->macType, "TEXT");
  EXPECT_EQ(text->macCreator, "R*ch");
}

TEST(Startup, KeepsAStoredDisclaimerValue) {
  // False is the telling case: a first start stores true, so a start that overwrote the stored
  // value would still pass with true alone.
  for (bool stored : {false, true}) {
    TestRuntime run;
    PutSettings(run, {{"disclaimer", stored}});
    run.Start(Startup);
    EXPECT_EQ(BPrefs::Value("disclaimer").BooleanValue(), stored);
  }
}

TEST(Startup, AMenuFlagLeftSetIsClearedBeforeTheCheckAtStart) {
  TestRuntime run;
  PutFramework(run);
  // With the setting off, start-up has no reason of its own to check, so a recorded check could
  // only come from the flag set below.
  PutSettings(run, {{"ckupdt", false}});
  run.Start([] {
    Module1::ckupmenu() = 1;
    Startup();
  });
  EXPECT_TRUE(run.Updates().Checks().empty()) << "taken for a check asked for from the menu";
  EXPECT_EQ(Module1::ckupmenu(), 0);
}

TEST(MainWindow, IsMadeOnceHiddenWithItsDesign) {
  TestRuntime run;
  const QImage backdrop = Filled(702, 335, qRgb(0xEE, 0xE7, 0xD1));
  // Put in place before the window is made, because the backdrop is part of what the window is
  // made with.
  run.Folders().PutPicture("backg1vd1.gif", backdrop);
  MainWindow* window = nullptr;
  run.Start([&window] { window = &MainWindow::main_(); });
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(&MainWindow::main_(), window);
  EXPECT_EQ(run.GetRuntime().Windows().size(), 1u);

  EXPECT_FALSE(window->Visible());
  EXPECT_EQ(window->Backdrop(), pictures::backg1vd());
  // The comparison above would also hold if both sides were null, so this shows that the picture
  // was really found.
  EXPECT_NE(window->Backdrop(), nullptr);
  EXPECT_EQ(window->MenuBar(), &MenuBar1_());
  EXPECT_EQ(window->Placement(), 2);
  EXPECT_EQ(window->Width(), 702);
  EXPECT_EQ(window->Height(), 335);
  EXPECT_EQ(window->MinWidth(), 64);
  EXPECT_EQ(window->MinHeight(), 64);
  EXPECT_EQ(window->MaxWidth(), 32000);
  EXPECT_EQ(window->MaxHeight(), 32000);
  EXPECT_EQ(window->Frame(), 6);
  EXPECT_TRUE(window->Composite());
  // The window keeps a back colour while its use is switched off, so the flag and the colour are
  // checked separately.
  EXPECT_FALSE(window->HasBackColor());
  EXPECT_EQ(window->BackColor(), platform::Color::FromRgb(0xEEE7D1));
  EXPECT_EQ(window->Title(), "Cyclora Calculator");
  EXPECT_FALSE(window->FullScreen());
  EXPECT_TRUE(window->MenuBarVisible());
  EXPECT_TRUE(window->CloseButton());
  EXPECT_FALSE(window->Resizeable());
  EXPECT_FALSE(window->LiveResize());
  EXPECT_FALSE(window->MaximizeButton());
  EXPECT_TRUE(window->MinimizeButton());
  EXPECT_EQ(window->MacProcID(), 0);
  EXPECT_FALSE(window->micalvis);
}

TEST(MainWindow, IsMadeWithoutItsBackdropWhenThePictureIsMissing) {
  TestRuntime run;
  run.Start([] { MainWindow::main_(); });
  // The window already exists here, so this call returns the one made inside Start.
  EXPECT_EQ(MainWindow::main_().Backdrop(), nullptr);
}

}  // namespace
}  // namespace cyclora::testing
