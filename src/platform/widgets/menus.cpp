/*
 * Keeps a tree of menu items in which each parent owns its children and changes are reported to
 * observers held at the root. Setters and Append climb to the root to find whom to tell, so one
 * registration covers the whole tree.
 */
#include "platform/widgets/menus.h"

#include <algorithm>

#include "platform/core/exceptions.h"

namespace platform {

MenuItem::~MenuItem() {
  std::vector<MenuObserver*> observers;
  // The list is emptied first, so an observer that unregisters during the call cannot disturb the
  // loop. The children still exist at this point.
  observers.swap(observers_);
  for (MenuObserver* observer : observers) observer->MenuTreeDestroyed();
}

void MenuItem::SetText(const std::string& text) {
  text_ = text;
  NotifyChanged();
}

void MenuItem::SetKeyboardShortcut(const std::string& shortcut) {
  shortcut_ = shortcut;
  NotifyChanged();
}

void MenuItem::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  NotifyChanged();
}

void MenuItem::Append(std::unique_ptr<MenuItem> child) {
  if (!child) throw NilObjectException("Append of a nil menu item.");
  child->parent_ = this;
  children_.push_back(std::move(child));
  // Looping over a copy keeps the iteration valid when an observer registers or unregisters in its
  // callback.
  for (MenuObserver* observer : std::vector<MenuObserver*>(Root().observers_))
    observer->MenuStructureChanged();
}

MenuItem* MenuItem::Child(const std::string& name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
  }
  return nullptr;
}

MenuItem& MenuItem::Item(int i) const {
  if (i < 0 || i >= Count()) throw OutOfBoundsException("Menu item index out of bounds.");
  return *children_[static_cast<std::size_t>(i)];
}

// A child's whole subtree is searched before its next sibling, and this item's own name is not
// compared.
MenuItem* MenuItem::FindItem(const std::string& name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (MenuItem* found = child->FindItem(name)) return found;
  }
  return nullptr;
}

void MenuItem::AddObserver(MenuObserver& observer) {
  // The root is looked up at the time of the call, so observers added to a detached item stay on
  // it when it is appended elsewhere.
  Root().observers_.push_back(&observer);
}

void MenuItem::RemoveObserver(MenuObserver& observer) {
  auto& observers = Root().observers_;
  observers.erase(std::remove(observers.begin(), observers.end(), &observer), observers.end());
}

MenuItem& MenuItem::Root() {
  MenuItem* item = this;
  while (item->parent_ != nullptr) item = item->parent_;
  return *item;
}

void MenuItem::NotifyChanged() {
  for (MenuObserver* observer : std::vector<MenuObserver*>(Root().observers_))
    observer->MenuItemChanged(*this);
}

}  // namespace platform
