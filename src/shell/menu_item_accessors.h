#pragma once

#include <string>

#include "platform/core/exceptions.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/window.h"

namespace cyclora {

// The accessors of a window's menu items, one per item name of the two menu bars: each returns the
// item of that name in the window's current bar, wherever it stands in it.
template <class W>
class MenuItemAccessors {
 public:
  platform::MenuItem& HelpMenu() const { return Item("HelpMenu"); }
  platform::MenuItem& MyAppHelp() const { return Item("MyAppHelp"); }
  platform::MenuItem& EditMenu() const { return Item("EditMenu"); }
  platform::MenuItem& EditClear() const { return Item("EditClear"); }
  platform::MenuItem& EditPaste() const { return Item("EditPaste"); }
  platform::MenuItem& EditCopy() const { return Item("EditCopy"); }
  platform::MenuItem& EditCut() const { return Item("EditCut"); }
  platform::MenuItem& UntitledMenu0() const { return Item("UntitledMenu0"); }
  platform::MenuItem& EditUndo() const { return Item("EditUndo"); }
  platform::MenuItem& FileMenu() const { return Item("FileMenu"); }
  platform::MenuItem& ckupdt() const { return Item("ckupdt"); }
  platform::MenuItem& AppleAbout() const { return Item("AppleAbout"); }
  platform::MenuItem& FilePSetup() const { return Item("FilePSetup"); }
  platform::MenuItem& FileQuit() const { return Item("FileQuit"); }
  platform::MenuItem& FileClose() const { return Item("FileClose"); }

 private:
  platform::MenuItem& Item(const std::string& name) const {
    const platform::Window& window = static_cast<const W&>(*this);
    platform::MenuItem* item = window.MenuBar() != nullptr ? window.MenuBar()->FindItem(name) : nullptr;
    if (item == nullptr) throw platform::NilObjectException("The window's menu bar has no item " + name + ".");
    return *item;
  }
};

}  // namespace cyclora
