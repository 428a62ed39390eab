#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class MenuItem;

// Told about changes of the menu tree it watches (the menu-bar views of the windows).
class MenuObserver {
 public:
  virtual void MenuItemChanged(MenuItem& item) = 0;  // text, shortcut or enabled state
  virtual void MenuStructureChanged() = 0;           // an item was appended somewhere in the tree
  virtual void MenuTreeDestroyed() = 0;

 protected:
  ~MenuObserver() = default;
};

// A menu item of the model; a MenuBar is the root whose children are the top-level menus. One model
// may be shown by any number of windows at once, each through its own view.
class MenuItem {
 public:
  MenuItem() = default;
  virtual ~MenuItem();
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  // The key by which handlers and accessors find the item.
  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  // "-" makes a separator; "&" before a letter marks its mnemonic.
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  // Text such as "Cmd+W"; "Cmd" stands for the Control key.
  const std::string& KeyboardShortcut() const { return shortcut_; }
  void SetKeyboardShortcut(const std::string& shortcut);
  // Bringing the menus up to date sets Enabled to AutoEnable before the EnableMenuItems events run.
  bool AutoEnable() const { return autoEnable_; }
  void SetAutoEnable(bool value) { autoEnable_ = value; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);

  bool IsSeparator() const { return text_ == "-"; }

  void Append(std::unique_ptr<MenuItem> child);
  MenuItem* Child(const std::string& name) const;  // a direct child, or null
  int Count() const { return static_cast<int>(children_.size()); }
  MenuItem& Item(int i) const;  // OutOfBoundsException outside 0 to Count() - 1
  MenuItem* Parent() const { return parent_; }
  // The first item of that name in the subtree below this one, depth first, or null.
  MenuItem* FindItem(const std::string& name) const;

  void AddObserver(MenuObserver& observer);
  void RemoveObserver(MenuObserver& observer);

 private:
  MenuItem& Root();
  void NotifyChanged();

  std::string name_, text_, shortcut_;
  bool autoEnable_ = false;
  bool enabled_ = true;
  MenuItem* parent_ = nullptr;
  std::vector<std::unique_ptr<MenuItem>> children_;
  std::vector<MenuObserver*> observers_;  // kept on the root only
};

class MenuBar : public MenuItem {};

// Item kinds that other platforms move into the application's own menu; here they stay where they
// are appended.
class QuitMenuItem : public MenuItem {};
class ApplicationMenuItem : public MenuItem {};
using AppleMenuItem = ApplicationMenuItem;

}  // namespace platform
