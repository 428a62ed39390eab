// Renders the program offscreen into PNG files, one per state:
//   cyclora_snapshots <out folder>
// The run is built from the test fakes: the clock stands at 5 September 2009, noon; the pictures are the
// ones the build ships; the texts are English; the settings file holds what each state needs.

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QLocale>
#include <QStyleFactory>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>

#include "mainwindow/layout/main_window.h"
#include "platform/core/binary_stream.h"
#include "platform/core/dictionary.h"
#include "platform/testing/test_runtime.h"
#include "platform/testing/ui_driver.h"
#include "platform/widgets/buttons.h"
#include "settings/bprefs.h"
#include "shell/startup.h"
#include "windows/aqua_about_box.h"
#include "windows/ayuda.h"
#include "windows/preferences.h"

namespace {

using platform::testing::TestRuntime;
using platform::testing::UiDriver;

// A returning user who no longer asks for the disclaimer.
void PutSettings(TestRuntime& run) {
  auto table = std::make_shared<platform::Dictionary>();
  table->SetValue("disclaimer", false);
  const std::optional<std::string> bytes = cyclora::BPrefs::SaveToBytes(table);
  const platform::BinaryStreamPtr stream =
      run.Folders().Preferences()->Child(cyclora::BPrefs::kFileName)->CreateBinaryFile("");
  stream->Write(*bytes);
  stream->Close();
}

bool Save(const QImage& image, const QDir& out, const char* name) {
  const QString path = out.filePath(QString::fromLatin1(name));
  if (!image.save(path)) {
    std::cerr << "Cannot write " << path.toStdString() << "\n";
    return false;
  }
  std::cout << path.toStdString() << "\n";
  return true;
}

// One state: a run started as the program starts, in which `reach` brings up the window to draw.
bool Render(const QDir& out, const char* name, const std::function<platform::Window&(UiDriver&)>& reach) {
  TestRuntime run;
  run.Clock().Set(2009, 9, 5);
  run.Folders().PutFilesOf(CYCLORA_RESOURCES_DIR);
  PutSettings(run);
  run.Start(cyclora::Startup);
  UiDriver ui;
  const bool saved = Save(ui.Snapshot(reach(ui)), out, name);
  for (const auto& failure : run.Messages().UnhandledExceptions()) {
    std::cerr << failure.className << ": " << failure.message << "\n";
  }
  const bool clean = run.Messages().UnhandledExceptions().empty();
  if (!clean) run.ExpectUnhandledException();  // reported above
  return saved && clean;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: cyclora_snapshots <out folder>\n";
    return 2;
  }
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setQuitOnLastWindowClosed(false);
  // The same locale and font as the tests, so that pictures do not depend on the machine.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(13);
  QApplication::setFont(font);
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(out.path())) {
    std::cerr << "Cannot make " << out.path().toStdString() << "\n";
    return 1;
  }
  // The main window as the program starts, the about box as the About command shows it, and the
  // preferences and help windows as their buttons show them (help at its first page).
  const auto press = [](UiDriver& ui, const char* button) {
    ui.Click(cyclora::MainWindow::main_().Get<platform::PushButton>(button));
  };
  bool all = Render(out, "main_window.png", [](UiDriver&) -> platform::Window& { return cyclora::MainWindow::main_(); });
  all = Render(out, "about_box.png",
               [](UiDriver& ui) -> platform::Window& {
                 ui.ChooseMenu(cyclora::MainWindow::main_(), "AppleAbout");
                 return cyclora::AquaAboutBox::AquaAboutBox_();
               }) &&
        all;
  all = Render(out, "preferences.png",
               [&press](UiDriver& ui) -> platform::Window& {
                 press(ui, "PushButton3");
                 return cyclora::preferences::preferences_();
               }) &&
        all;
  all = Render(out, "help_first_page.png",
               [&press](UiDriver& ui) -> platform::Window& {
                 press(ui, "PushButton2");
                 return cyclora::ayuda::ayuda_();
               }) &&
        all;
  return all ? 0 : 1;
}
