#include <memory>
#include <string>

#include "platform/core/program_context.h"
#include "platform/widgets/application.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/runtime.h"
#include "platform/widgets/window.h"

namespace {

// Until the program's shell is in: an application with a two-menu bar and one empty main window.
std::unique_ptr<platform::MenuItem> MakeItem(const std::string& name, const std::string& text,
                                             const std::string& shortcut, bool autoEnable) {
  auto item = std::make_unique<platform::MenuItem>();
  item->SetName(name);
  item->SetAutoEnable(autoEnable);
  item->SetText(text);
  item->SetKeyboardShortcut(shortcut);
  return item;
}

struct StartBar {
  platform::MenuBar bar;
  StartBar() {
    bar.Append(MakeItem("FileMenu", "&File", "", false));
    bar.Child("FileMenu")->Append(MakeItem("FileClose", "Close", "Cmd+W", true));
    bar.Child("FileMenu")->Append(MakeItem("FileQuit", "Quit", "Cmd+Q", true));
    bar.Append(MakeItem("HelpMenu", "Help", "", true));
    bar.Child("HelpMenu")->Append(MakeItem("MyAppHelp", "Cycloran Calculator Help", "", false));
  }
};

class StartWindow : public platform::Window {
 protected:
  void Layout() override {
    SetMenuBar(&platform::ProgramGlobal<StartBar>().bar);
    SetProperties(platform::WindowDesign{.placement = 2,
                                         .width = 702,
                                         .height = 335,
                                         .frame = 6,
                                         .title = "Cyclora Calculator",
                                         .visible = true,
                                         .closeButton = true,
                                         .resizeable = false,
                                         .maximizeButton = false,
                                         .minimizeButton = true});
  }
  void AddMenuHandlers() override {
    AddMenuHandler("FileClose", [this] {
      Close();
      return true;
    });
  }
};

void Startup() {
  auto application = std::make_unique<platform::Application>();
  application->SetMenuBar(&platform::ProgramGlobal<StartBar>().bar);
  application->OnOpen([] { platform::CurrentApplication().SetAutoQuit(true); });
  platform::Runtime::Current().RegisterApplication(std::move(application));
  platform::CurrentApplication().AddMenuHandler("FileQuit", [] {
    platform::Quit();
    return false;
  });
  platform::ProgramGlobal<platform::WindowSlot<StartWindow>>().Get();
}

}  // namespace

int main(int argc, char** argv) {
  return platform::RunDesktopApplication(argc, argv, Startup);
}
