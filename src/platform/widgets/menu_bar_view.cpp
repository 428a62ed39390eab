/*
 * Turns a menu model into Qt menus and actions for one window and keeps maps from model items to
 * what was made for them. A changed item is updated in place through the maps, while a change of
 * structure discards everything and builds it again. A chosen action reports its item's name to
 * the window. The connections of one build share receiver_ as their context, so Build makes it
 * before any action and Release ends them all by deleting it.
 */
#include "platform/widgets/menu_bar_view.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "platform/widgets/window.h"

namespace platform {
namespace {

// "Cmd+W" is read as "Ctrl+W". An empty text gives an empty sequence, which leaves the action
// without a shortcut.
QKeySequence ToKeySequence(const std::string& shortcut) {
  QString text = QString::fromStdString(shortcut);
  text.replace(QStringLiteral("Cmd"), QStringLiteral("Ctrl"), Qt::CaseInsensitive);
  return QKeySequence::fromString(text, QKeySequence::PortableText);
}

// Searches the whole subtree, so an enabled item inside a disabled submenu still counts.
bool AnyEnabled(const MenuItem& item) {
  if (item.Enabled()) return true;
  for (int i = 0; i < item.Count(); ++i) {
    if (AnyEnabled(item.Item(i))) return true;
  }
  return false;
}

}  // namespace

MenuBarView::MenuBarView(Window& window, MenuBar& model, Kind kind)
    : window_(window), model_(&model), kind_(kind) {
  model.AddObserver(*this);
  Build();
}

MenuBarView::~MenuBarView() {
  // model_ is null once the tree has announced its end; there is then nothing to sign off from.
  if (model_ != nullptr) model_->RemoveObserver(*this);
  Release();
}

void MenuBarView::MenuItemChanged(MenuItem& item) {
  auto it = actions_.find(&item);
  if (it != actions_.end() && it->second) {
    auto menu = menus_.find(&item);
    // An item found in menus_ has a QMenu, and only its title is set here; the others are plain
    // actions and take text, shortcut and state together.
    if (menu == menus_.end()) {
      SyncAction(item, *it->second);
    } else if (menu->second) {
      menu->second->setTitle(QString::fromStdString(item.Text()));
    }
  }
  // Done for a change at any depth, since enabling or disabling one item can decide whether its
  // top-level menu opens.
  if (const MenuItem* top = TopLevelOf(item)) SyncMenuEnabled(*top);
}

void MenuBarView::MenuStructureChanged() {
  Release();
  Build();
}

void MenuBarView::MenuTreeDestroyed() {
  // The map keys point into the tree that is going, so they are dropped with it, and the null
  // model_ keeps later calls away from it.
  model_ = nullptr;
  actions_.clear();
  menus_.clear();
}

void MenuBarView::Build() {
  receiver_ = new QObject();
  auto* frame = static_cast<QMainWindow*>(window_.FrameWidget());
  if (kind_ == Kind::ShortcutHost) {
    AddHostActions(*model_);
    return;
  }
  auto* bar = new QMenuBar();
  bar->setNativeMenuBar(false);
  for (int i = 0; i < model_->Count(); ++i) AddMenu(bar, model_->Item(i));
  bar_ = bar;
  frame->setMenuBar(bar);  // Qt deletes the previous bar later by itself
  bar->setVisible(window_.MenuBarVisible());
}

void MenuBarView::Release() {
  // Deleting later rather than at once leaves the objects valid for a signal that is still being
  // delivered.
  if (receiver_ != nullptr) receiver_->deleteLater();  // disconnects the old actions
  receiver_ = nullptr;
  // A host's actions belong to the frame, which stays, so they are taken off one by one. Those of
  // a bar go with the bar that Build replaces.
  if (kind_ == Kind::ShortcutHost) {
    QWidget* frame = window_.FrameWidget();
    for (auto& [item, action] : actions_) {
      if (!action) continue;
      frame->removeAction(action);
      action->deleteLater();
    }
  }
  actions_.clear();
  menus_.clear();
}

void MenuBarView::AddMenu(QWidget* owner, MenuItem& item) {
  auto* menu = new QMenu(QString::fromStdString(item.Text()), owner);
  menu->menuAction()->setObjectName(QString::fromStdString(item.Name()));
  menu->menuAction()->setMenuRole(QAction::NoRole);
  menus_[&item] = menu;
  actions_[&item] = menu->menuAction();
  if (auto* bar = qobject_cast<QMenuBar*>(owner)) {
    bar->addMenu(menu);
    // Connected for top-level menus only: opening one brings the window's menus up to date before
    // it is shown, submenus included.
    QObject::connect(menu, &QMenu::aboutToShow, receiver_, [window = &window_] {
      window->runtime_.GetDispatcher().Deliver([window] { window->UpdateMenus(); });
    });
  } else {
    static_cast<QMenu*>(owner)->addMenu(menu);
  }
  for (int i = 0; i < item.Count(); ++i) {
    MenuItem& child = item.Item(i);
    if (child.Count() > 0) {
      AddMenu(menu, child);
    } else {
      menu->addAction(MakeAction(child, menu));
    }
  }
  if (qobject_cast<QMenuBar*>(owner) != nullptr) SyncMenuEnabled(item);
}

void MenuBarView::AddHostActions(MenuItem& item) {
  for (int i = 0; i < item.Count(); ++i) {
    MenuItem& child = item.Item(i);
    if (!child.KeyboardShortcut().empty() && !child.IsSeparator()) {
      window_.FrameWidget()->addAction(MakeAction(child, window_.FrameWidget()));
    }
    // Goes on below an item whether or not it got an action itself, so shortcuts in submenus are
    // found too.
    AddHostActions(child);
  }
}

QAction* MenuBarView::MakeAction(MenuItem& item, QObject* parent) {
  auto* action = new QAction(parent);
  action->setObjectName(QString::fromStdString(item.Name()));
  action->setMenuRole(QAction::NoRole);
  if (item.IsSeparator()) {
    action->setSeparator(true);
  } else {
    // The name is copied into the connection, so the action does not depend on the item's
    // lifetime. SetName notifies no observer; a later name takes effect with the next rebuild.
    QObject::connect(action, &QAction::triggered, receiver_,
                     [window = &window_, name = item.Name()] { window->CommandChosen(name); });
  }
  SyncAction(item, *action);
  actions_[&item] = action;
  return action;
}

void MenuBarView::SyncAction(const MenuItem& item, QAction& action) const {
  action.setEnabled(item.Enabled());
  // A separator takes only the enabled state; its "-" is a marker, not a text to show.
  if (item.IsSeparator()) return;
  action.setText(QString::fromStdString(item.Text()));
  action.setShortcut(ToKeySequence(item.KeyboardShortcut()));
}

void MenuBarView::SyncMenuEnabled(const MenuItem& top) const {
  auto it = menus_.find(&top);
  if (it == menus_.end() || !it->second) return;
  // A top-level menu opens while it or one of its items is enabled.
  it->second->menuAction()->setEnabled(AnyEnabled(top));
}

// Climbs to the ancestor directly below the bar: for an item in a submenu of File it returns File,
// for File itself File. Null for the bar itself, for a shortcut host and after the tree has gone.
const MenuItem* MenuBarView::TopLevelOf(const MenuItem& item) const {
  if (model_ == nullptr || kind_ != Kind::Bar) return nullptr;
  const MenuItem* top = &item;
  while (top->Parent() != nullptr && top->Parent() != model_) top = top->Parent();
  return top->Parent() == model_ ? top : nullptr;
}

}  // namespace platform
