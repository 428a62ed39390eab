#pragma once

// Internal: one window's view of a shared menu-bar model.

#include <QPointer>
#include <map>
#include <memory>
#include <string>

#include "platform/widgets/menus.h"

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;

namespace platform {

class Window;

// Shows a MenuBar model in one window: as the window's QMenuBar (a QMenu per top-level item, a QAction
// per child), or, for a window without a bar of its own, as a shortcut host (invisible actions on the
// frame for the application bar's items that have shortcuts). It follows the model's changes and
// delivers the chosen commands to its window.
class MenuBarView : public MenuObserver {
 public:
  enum class Kind { Bar, ShortcutHost };

  MenuBarView(Window& window, MenuBar& model, Kind kind);
  ~MenuBarView();
  MenuBarView(const MenuBarView&) = delete;
  MenuBarView& operator=(const MenuBarView&) = delete;

  Kind GetKind() const { return kind_; }

  void MenuItemChanged(MenuItem& item) override;
  void MenuStructureChanged() override;
  void MenuTreeDestroyed() override;

 private:
  void Build();
  void Release();
  void AddMenu(QWidget* owner, MenuItem& item);
  void AddHostActions(MenuItem& item);
  QAction* MakeAction(MenuItem& item, QObject* parent);
  void SyncAction(const MenuItem& item, QAction& action) const;
  void SyncMenuEnabled(const MenuItem& top) const;
  const MenuItem* TopLevelOf(const MenuItem& item) const;

  Window& window_;
  MenuBar* model_;
  Kind kind_;
  QPointer<QMenuBar> bar_;
  QObject* receiver_ = nullptr;  // context of the connections, deleted later with the old actions
  std::map<const MenuItem*, QPointer<QAction>> actions_;
  std::map<const MenuItem*, QPointer<QMenu>> menus_;
};

}  // namespace platform
