// The report of a failed save: true of the file as the program leaves it, and in the user's words.

#include <gtest/gtest.h>

#include <QFile>
#include <chrono>
#include <functional>
#include <string>

#include "cyclora/texts/spanish_services.h"
#include "mainwindow/layout/main_window.h"
#include "platform/child_process.h"
#include "platform/special_files.h"
#include "platform/widgets/text_field.h"
#include "settings/bprefs.h"
#include "shell_support.h"

namespace cyclora::testing {
namespace {

// The Quit command writes the table before the main window's Close stores the fields: with a long cycle
// length still in the table, only that first write goes beyond the file size limit. The later writes save
// everything, so there is nothing to report.
TEST(FailedSaves, AFirstWriteThatFailsIsNotReportedWhenALaterOneSavesEverything) {
  platform::testing::InChild([] {
    const platform::testing::Watchdog watchdog("the way out", std::chrono::seconds(20));
    TestRuntime run;
    PutSettings(run, {{"disclaimer", false}, {"durciclo", std::string(8000, '2')}});
    platform::testing::LimitFileSize(4096);
    run.Start(Startup);
    UiDriver ui;
    platform::TextField& cycle = MainWindow::main_().Get<platform::TextField>("durciclo");
    ui.Click(cycle);
    ui.SelectText(cycle, 0, 8000);
    ui.TypeText(cycle, "31");
    ASSERT_EQ(cycle.Text(), "31");
    ui.ChooseMenu(MainWindow::main_(), "FileQuit");
    ui.Drain();

    EXPECT_EQ(run.GetRuntime().ExitStatus(), 0);
    EXPECT_TRUE(run.Messages().Messages().empty()) << run.Messages().Messages()[0];
    EXPECT_EQ(SettingsLeftBehind(run)->Value("durciclo").StringValue(), "31");
    platform::testing::LimitFileSize(RLIM_INFINITY);
  });
}

// The whole message, in English and in Spanish: the program's words all in the user's language, and the
// failure said once.
TEST(FailedSaves, TheReportIsInTheUsersLanguage) {
  const struct {
    const char* what;
    std::function<void(TestRuntime&)> block;
    const char* english;  // %1 the file, %2 the folder
    const char* spanish;
  } cases[] = {
      {"a file where the preferences folder would be",
       [](TestRuntime& run) {
         QFile inTheWay(QString::fromStdString(run.Folders().Root()->Child("preferences")->NativePath()));
         ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
       },
       "Your settings could not be saved to \u201c%1\u201d: the folder %2 cannot be made: something that is "
       "not a folder has its name.",
       "No se pudieron guardar sus ajustes en \u201c%1\u201d: no se puede crear la carpeta %2: algo que "
       "no es una carpeta lleva su nombre."},
      {"a link to a named pipe at the settings path",
       [](TestRuntime& run) {
         const std::string pipe = run.Folders().Root()->Child("pipe")->NativePath();
         platform::testing::MakeFifo(pipe);
         platform::testing::MakeLink(pipe,
                                     run.Folders().Preferences()->Child(BPrefs::kFileName)->NativePath());
       },
       "Your settings could not be saved to \u201c%1\u201d: it is a link to a named pipe, not to a regular "
       "file.",
       "No se pudieron guardar sus ajustes en \u201c%1\u201d: es un enlace a una tubería con nombre, no a un "
       "archivo normal."},
  };
  for (const auto& c : cases) {
    for (const bool spanish : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (spanish ? ", in Spanish" : ", in English"));
      const platform::testing::Watchdog watchdog(c.what, std::chrono::seconds(20));
      TestRuntime run(spanish ? SpanishServices() : platform::testing::FakeServices{});
      const platform::FolderItemPtr folder = run.Folders().Root()->Child("preferences");
      c.block(run);
      run.Start(Startup);
      UiDriver ui;
      ui.ChooseMenu(MainWindow::main_(), "FileQuit");
      ui.Drain();
      ASSERT_EQ(run.Messages().Messages().size(), 1u);
      std::string expected = spanish ? c.spanish : c.english;
      expected.replace(expected.find("%1"), 2, folder->Child(BPrefs::kFileName)->NativePath());
      if (const std::size_t at = expected.find("%2"); at != std::string::npos)
        expected.replace(at, 2, folder->NativePath());
      EXPECT_EQ(run.Messages().Messages()[0], expected);
    }
  }
}

}  // namespace
}  // namespace cyclora::testing
