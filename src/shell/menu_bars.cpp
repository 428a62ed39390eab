/*
 * Builds the program's two menu bars from constant item designs and finds single items on the
 * application's current bar. Each bar is made on first request, kept in its own program-wide slot
 * and shared from then on. Its Constructor appends the menus one after another, and each design
 * becomes an item whose class follows from its kind. The item accessors look on whichever bar the
 * application has at the time of the call, and raise an exception when the item is not there.
 */
#include "shell/menu_bars.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/exceptions.h"
#include "platform/core/program_context.h"
#include "shell/app.h"

namespace cyclora {
namespace {

enum class Kind { Item, Quit, Application };

struct ItemDesign {
  const char* name;
  Kind kind;
  const char* text;
  std::optional<std::string> shortcut;  // none for the separator
  bool autoEnable;
};

// The class made here matters later: ApplicationItem finds FileQuit only if it really is a
// QuitMenuItem.
std::unique_ptr<platform::MenuItem> MakeItem(Kind kind) {
  switch (kind) {
    case Kind::Quit:
      return std::make_unique<platform::QuitMenuItem>();
    case Kind::Application:
      return std::make_unique<platform::AppleMenuItem>();
    case Kind::Item:
      break;
  }
  return std::make_unique<platform::MenuItem>();
}

std::unique_ptr<platform::MenuItem> Build(const ItemDesign& design) {
  std::unique_ptr<platform::MenuItem> item = MakeItem(design.kind);
  item->SetName(design.name);
  item->SetAutoEnable(design.autoEnable);
  item->SetText(design.text);
  // An empty shortcut is still set; only a design without one skips the call.
  if (design.shortcut) item->SetKeyboardShortcut(*design.shortcut);
  return item;
}

// One top-level menu: the menu itself, appended to the bar, then its children, each appended to the menu
// found again on the bar by name.
void AddMenu(platform::MenuBar& bar, const ItemDesign& menu, const std::vector<ItemDesign>& children) {
  bar.Append(Build(menu));
  for (const ItemDesign& child : children) bar.Child(menu.name)->Append(Build(child));
}

// These designs hold strings and are built during static initialization, so no bar may be made
// from another source file's static initializer, which could run before them.
const ItemDesign kFileMenu{"FileMenu", Kind::Item, "&File", "", false};
const ItemDesign kEditMenu{"EditMenu", Kind::Item, "&Edit", "", false};
const ItemDesign kHelpMenu{"HelpMenu", Kind::Item, "Help", "", true};

const ItemDesign kFileClose{"FileClose", Kind::Item, "Close", "Cmd+W", true};
const ItemDesign kFileQuit{"FileQuit", Kind::Quit, "Quit", "Cmd+Q", true};
const ItemDesign kFilePSetup{"FilePSetup", Kind::Item, "Page Setup...", "", false};
const ItemDesign kCheckForUpdates{"ckupdt", Kind::Application, "Check for Updates", "", true};

const std::vector<ItemDesign> kEditItems{
    {"EditUndo", Kind::Item, "Undo", "Cmd+Z", false},
    {"UntitledMenu0", Kind::Item, "-", std::nullopt, false},
    {"EditCut", Kind::Item, "Cut", "Cmd+X", false},
    {"EditCopy", Kind::Item, "Copy", "Cmd+C", false},
    {"EditPaste", Kind::Item, "Paste", "Cmd+V", false},
    {"EditClear", Kind::Item, "Clear", "", false},
};

const std::vector<ItemDesign> kHelpItems{{"MyAppHelp", Kind::Item, "Cycloran Calculator Help", "", false}};

// A function and not a constant, because the two bars differ in this item's auto-enable setting:
// True on MenuBar1, False on MenuBar2.
ItemDesign About(bool autoEnable) {
  return {"AppleAbout", Kind::Application, "About Cyclora Calculator\u2026", "", autoEnable};
}

// A template, so that each bar class gives a distinct type and with it a separate program-wide
// slot.
template <class Bar>
struct Slot {
  std::unique_ptr<Bar> bar;
};

template <class Bar>
Bar& Shared() {
  std::unique_ptr<Bar>& bar = platform::ProgramGlobal<Slot<Bar>>().bar;
  if (!bar) {
    auto made = std::make_unique<Bar>();
    made->Constructor();
    // The slot is filled only after Constructor has finished. If that throws, the half-built bar
    // is destroyed and the next call starts afresh.
    bar = std::move(made);
  }
  return *bar;
}

template <class T>
T& ApplicationItem(const std::string& name) {
  platform::MenuBar* bar = App_().MenuBar();
  platform::MenuItem* item = bar != nullptr ? bar->FindItem(name) : nullptr;
  // The cast gives null both for a null item and for an item of another class, so the one test
  // below covers a missing bar, a missing name and a wrong class.
  T* typed = dynamic_cast<T*>(item);
  if (typed == nullptr)
    throw platform::NilObjectException("The application's menu bar has no item " + name + ".");
  return *typed;
}

}  // namespace

// The order of the calls is the order of the menus on the bar.
void MenuBar1::Constructor() {
  FileMenu();
  EditMenu();
  HelpMenu();
}

void MenuBar1::FileMenu() {
  AddMenu(*this, kFileMenu, {kFileClose, kFileQuit, kFilePSetup, About(true), kCheckForUpdates});
}

void MenuBar1::EditMenu() {
  AddMenu(*this, kEditMenu, kEditItems);
}

void MenuBar1::HelpMenu() {
  AddMenu(*this, kHelpMenu, kHelpItems);
}

void MenuBar2::Constructor() {
  FileMenu();
  EditMenu();
  HelpMenu();
}

void MenuBar2::FileMenu() {
  AddMenu(*this, kFileMenu, {kFileClose, kFileQuit, kFilePSetup});
}

void MenuBar2::EditMenu() {
  // A copy, because kEditItems also serves MenuBar1 and must keep its six items. This menu ends up
  // with eight, the two added here being the ones that MenuBar1 has under File.
  std::vector<ItemDesign> items = kEditItems;
  items.push_back(About(false));
  items.push_back(kCheckForUpdates);
  AddMenu(*this, kEditMenu, items);
}

void MenuBar2::HelpMenu() {
  AddMenu(*this, kHelpMenu, kHelpItems);
}

MenuBar1& MenuBar1_() {
  return Shared<MenuBar1>();
}

MenuBar2& MenuBar2_() {
  return Shared<MenuBar2>();
}

// The item is looked up anew at each call, so a caller should not keep the reference across a
// change of the application's menu bar.
platform::MenuItem& MyAppHelp() {
  return ApplicationItem<platform::MenuItem>("MyAppHelp");
}

platform::MenuItem& FilePSetup() {
  return ApplicationItem<platform::MenuItem>("FilePSetup");
}

platform::QuitMenuItem& FileQuit() {
  return ApplicationItem<platform::QuitMenuItem>("FileQuit");
}

}  // namespace cyclora
