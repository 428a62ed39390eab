// What the window system is given as each window's title: Qt would show the executable's name, "cyclora",
// where a window has none.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <string>

#include "mainwindow/layout/main_window.h"
#include "platform/testing/test_runtime.h"
#include "platform/testing/ui_driver.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/desktop_services.h"
#include "platform/widgets/text_field.h"
#include "shell/startup.h"
#include "shell/texts/textos.h"
#include "windows/aqua_about_box.h"
#include "windows/ayuda.h"
#include "windows/preferences.h"

namespace cyclora::testing {
namespace {

// The program as its executable starts it, with its own names and the desktop's message boxes, which the
// test answers by their button.
class WindowTitles : public ::testing::Test {
 protected:
  WindowTitles() : run_(WithDesktopMessageBoxes(), Names()) { run_.Start(Startup); }

  // The title that Qt's widget and the platform window give the window system.
  static std::string Shown(const QWidget& frame) {
    EXPECT_NE(frame.windowHandle(), nullptr);
    if (frame.windowHandle() != nullptr) {
      EXPECT_EQ(frame.windowHandle()->title(), frame.windowTitle());
    }
    return frame.windowTitle().toStdString();
  }
  static std::string Shown(const platform::Window& window) { return Shown(*window.FrameWidget()); }

  platform::testing::UiDriver ui_;

 private:
  static platform::testing::FakeServices WithDesktopMessageBoxes() {
    platform::testing::FakeServices fakes;
    fakes.services.messages = std::move(platform::DesktopServices(Names()).messages);
    fakes.messages = nullptr;
    return fakes;
  }

  platform::testing::TestRuntime run_;
};

TEST_F(WindowTitles, AWindowWithoutATitleShowsTheProgramsName) {
  MainWindow& main = MainWindow::main_();
  EXPECT_EQ(main.Title(), "Cyclora Calculator");
  EXPECT_EQ(Shown(main), "Cyclora Calculator");

  ASSERT_TRUE(ui_.ChooseMenu(main, "AppleAbout"));
  AquaAboutBox& about = AquaAboutBox::AquaAboutBox_();
  EXPECT_EQ(about.Title(), "") << "the design gives none";
  EXPECT_EQ(Shown(about), "Cyclora Calculator");

  // The others show their own titles, as they stand now.
  ASSERT_TRUE(ui_.ChooseMenu(main, "MyAppHelp"));
  preferences::preferences_().Show();
  for (const platform::Window* titled : {static_cast<platform::Window*>(&ayuda::ayuda_()),
                                         static_cast<platform::Window*>(&preferences::preferences_())}) {
    ASSERT_NE(titled->Title(), "");
    EXPECT_EQ(Shown(*titled), titled->Title());
  }
  EXPECT_EQ(preferences::preferences_().Title(), Textos::k200());
}

TEST_F(WindowTitles, AMessageBoxShowsTheProgramsName) {
  std::string shown;
  QTimer::singleShot(0, [&shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return platform::Runtime::Current().CancelDialogs();
    shown = Shown(*box);
    box->button(QMessageBox::Ok)->click();
  });
  // Lengths that give no plan: Calculate says so.
  MainWindow::main_().Get<platform::TextField>("luteo").SetText("40");
  MainWindow::main_().Get<platform::PushButton>("calcular").Push();
  EXPECT_EQ(shown, "Cyclora Calculator");
}

}  // namespace
}  // namespace cyclora::testing
