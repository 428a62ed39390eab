#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "cyclora/mainwindow/mainwindow_support.h"
#include "platform/special_files.h"

namespace cyclora::testing {
namespace {

namespace files = platform::testing;

// Something other than a settings file at the settings path: the program starts as on a first run, at
// once, leaves the node as it found it, and tells once that the settings could not be saved, without
// speaking of a previous settings file: there is none.
TEST(SettingsPath, AnythingButAFileThereStartsAFirstRunAndStaysAsItWas) {
  const struct {
    const char* what;
    std::function<void(TestRuntime&, const std::string& path)> make;
    const char* type;
  } cases[] = {
      {"a named pipe", [](TestRuntime&, const std::string& path) { files::MakeFifo(path); }, "fifo"},
      {"a folder", [](TestRuntime&, const std::string& path) { files::MakeFolder(path); }, "folder"},
      {"a link to a named pipe",
       [](TestRuntime& run, const std::string& path) {
         const std::string pipe = run.Folders().Root()->Child("pipe")->NativePath();
         files::MakeFifo(pipe);
         files::MakeLink(pipe, path);
       },
       "link to fifo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const files::Watchdog watchdog(c.what, std::chrono::seconds(20));
    TestRuntime run;
    const std::string path = run.Folders().Preferences()->Child(BPrefs::kFileName)->NativePath();
    c.make(run, path);
    run.Start(Startup);

    ASSERT_NE(MainWindow::IfExists(), nullptr);
    EXPECT_TRUE(Main().Visible());
    EXPECT_TRUE(In("CheckBox1").IsShown()) << "the first run's disclaimer";
    EXPECT_TRUE(MainControlsAre(false));
    EXPECT_EQ(TextOf("durciclo"), "28");
    EXPECT_FALSE(BPrefs::HasKey("durciclo"));

    UiDriver ui;
    ui.ChooseMenu(Main(), "FileQuit");
    ui.Drain();
    EXPECT_TRUE(run.GetRuntime().HasEnded());
    EXPECT_EQ(run.GetRuntime().ExitStatus(), 0);
    EXPECT_TRUE(run.Messages().UnhandledExceptions().empty());
    ASSERT_EQ(run.Messages().Messages().size(), 1u);
    EXPECT_EQ(run.Messages().Messages()[0].find("The previous settings file is kept."), std::string::npos);
    EXPECT_EQ(files::NodeType(path), c.type);
  }
}

}  // namespace
}  // namespace cyclora::testing
