/*
 * Runs a window's life from building to release and keeps its frame, controls, drawing layers and
 * menus in step. Build() creates and opens everything while building_ holds back showing; from
 * then on ApplyVisible() decides whether the frame is on screen. Close() and Discard() both set
 * closing_, which the later steps check before they act, and hand the window to the Runtime for
 * release. Controls live in controls_ in creation order, and stacking, tab order and the Return
 * key are worked out from that order. Registered names are kept apart from it, in members_ with
 * memberIndex_ as the lookup. Pointer tracking re-checks what lies under a resting pointer after
 * views have changed.
 */
#include "platform/widgets/window.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "platform/widgets/application.h"
#include "platform/widgets/menu_bar_view.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/painting_layer.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/window_frame.h"

namespace platform {
namespace {

// Resets the item and its whole submenu tree to the AutoEnable values, dropping whatever an
// earlier update had enabled or disabled.
void ApplyAutoEnable(MenuItem& item) {
  item.SetEnabled(item.AutoEnable());
  for (int i = 0; i < item.Count(); ++i) ApplyAutoEnable(item.Item(i));
}

QRect PrimaryScreenArea() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

}  // namespace

// The order matters: the title and the surface need the frame, and InstallMenuView() ends in
// FitFrame(), which sizes the surface and so needs it to exist. The frame owns the surface once it
// is the central widget.
Window::Window() : runtime_(Runtime::Current()), frame_(std::make_unique<WindowFrame>(*this)) {
  SetTitle(title_);
  surface_ = new ContentSurface(*this, frame_.get());
  frame_->setCentralWidget(surface_);
  ApplyFlags();
  InstallMenuView();
}

// The slot is emptied first, so nothing reaches a half destroyed window through it. The menu view
// and the controls, newest first, go while the frame still exists; the frame goes last and takes
// the surface and its children with it.
Window::~Window() {
  if (clearSlot_) clearSlot_();
  menuView_.reset();
  while (!controls_.empty()) controls_.pop_back();
  frame_.reset();
}

QWidget* Window::FrameWidget() const {
  return frame_.get();
}

QWidget* Window::ContentWidget() const {
  return surface_;
}

// ---------------------------------------------------------------------------------------------
// Building and closing

void Window::Build() {
  // While this is set, ApplyVisible() returns at once, so a SetVisible() or Show() from an event
  // handler is only recorded and takes effect at the end.
  building_ = true;
  try {
    Layout();
    CreateControls();
    // From here on AddControl() picks the index of a new array member itself.
    designDone_ = true;
    AddMenuHandlers();
    // Set before the loop, so a control registered by an Open handler is opened by AddControl() at
    // once. The loop reaches it later, and opened_ keeps its event from being raised twice.
    controlsOpened_ = true;
    for (std::size_t i = 0; i < controls_.size(); ++i) {  // by index: an Open may make controls
      if (controls_[i]->registered_) OpenControl(*controls_[i]);
    }
    HandleOpen();
  } catch (...) {
    building_ = false;
    Discard();
    throw;
  }
  building_ = false;
  if (closing_) return;  // closed by its own Open event
  UpdateMenus();
  ApplyVisible();
}

void Window::FlushLayers() {
  for (PaintingLayer* layer : layers_) layer->FlushMask();
}

void Window::Discard() {
  closing_ = true;
  frame_->hide();
  // The exchange empties clearSlot_ before the call, so the destructor does not run it again. By
  // then the slot may hold a newer window, which a second call would wipe out.
  if (clearSlot_) std::exchange(clearSlot_, nullptr)();
  runtime_.ReleaseWindow(*this);
}

void Window::Close() {
  if (closing_) return;
  // Set before the Close event, so a Close() made by its handler returns at once and the event is
  // raised only once.
  closing_ = true;
  auto finish = [this] {
    frame_->hide();
    if (clearSlot_) std::exchange(clearSlot_, nullptr)();
    runtime_.ReleaseWindow(*this);  // destroyed once the running handler has returned
  };
  try {
    HandleClose();
  } catch (...) {
    // A failing Close handler does not keep the window open: it is hidden and released, and the
    // exception then travels on, past the AutoQuit check.
    finish();
    throw;
  }
  finish();
  // Checked after the release, so that this window no longer counts among the open ones.
  Application* application = runtime_.GetApplication();
  if (application != nullptr && application->AutoQuit() && runtime_.Windows().empty()) runtime_.Quit(0);
}

void Window::CloseRequested() {
  // Only requests of the window system depend on the close box; the program's own Close() works
  // without one.
  if (!closeButton_ || closing_) return;
  runtime_.GetDispatcher().Deliver([this] { Close(); });
}

// ---------------------------------------------------------------------------------------------
// Design properties and the frame

void Window::SetProperties(const WindowDesign& d) {
  // The plain fields are stored first, so that the flags and the size are worked out once from the
  // complete set. Visibility comes last: a window shown by this call appears with its final
  // buttons and size.
  if (d.placement) placement_ = *d.placement;
  if (d.width) width_ = *d.width;
  if (d.height) height_ = *d.height;
  if (d.minWidth) minWidth_ = *d.minWidth;
  if (d.minHeight) minHeight_ = *d.minHeight;
  if (d.maxWidth) maxWidth_ = *d.maxWidth;
  if (d.maxHeight) maxHeight_ = *d.maxHeight;
  if (d.frame) frameCode_ = *d.frame;
  if (d.composite) composite_ = *d.composite;
  if (d.hasBackColor) SetHasBackColor(*d.hasBackColor);
  if (d.backColor) SetBackColor(*d.backColor);
  if (d.title) SetTitle(*d.title);
  if (d.fullScreen) fullScreen_ = *d.fullScreen;
  if (d.menuBarVisible) menuBarVisible_ = *d.menuBarVisible;
  if (d.closeButton) closeButton_ = *d.closeButton;
  if (d.resizeable) resizeable_ = *d.resizeable;
  if (d.liveResize) liveResize_ = *d.liveResize;
  if (d.maximizeButton) maximizeButton_ = *d.maximizeButton;
  if (d.minimizeButton) minimizeButton_ = *d.minimizeButton;
  if (d.macProcID) macProcID_ = *d.macProcID;
  ApplyFlags();
  if (QWidget* bar = frame_->menuWidget()) bar->setVisible(menuBarVisible_);
  FitFrame();
  if (d.visible) SetVisible(*d.visible);
}

void Window::SetBackColor(platform::Color color) {
  backColor_ = color;
  ContentWidget()->update();
}

void Window::SetHasBackColor(bool value) {
  hasBackColor_ = value;
  ContentWidget()->update();
}

void Window::SetTitle(const std::string& title) {
  title_ = title;
  // Qt shows the application's name, the executable's, for an empty title: the program's name stands
  // there instead. Title() stays as the program set it.
  frame_->setWindowTitle(QString::fromStdString(title.empty() ? runtime_.Names().name : title));
}

void Window::SetHeight(int height) {
  height_ = height;
  FitFrame();
}

void Window::SetBackdrop(std::shared_ptr<Picture> picture) {
  backdrop_ = std::move(picture);
  surface_->update();
}

void Window::ApplyFlags() {
  // CustomizeWindowHint switches off Qt's default title bar hints, so each button appears only
  // when its own property asks for it.
  Qt::WindowFlags flags = frameCode_ == 3 ? Qt::Tool : frameCode_ == 7 ? Qt::Dialog : Qt::Window;
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (closeButton_) flags |= Qt::WindowCloseButtonHint;
  if (minimizeButton_) flags |= Qt::WindowMinimizeButtonHint;
  if (maximizeButton_) flags |= Qt::WindowMaximizeButtonHint;
  // Setting flags hides the frame, so equal flags are left alone and a shown window is not hidden
  // and shown again for an unrelated property.
  if (frame_->windowFlags() == flags) return;
  bool shown = frame_->isVisible();
  frame_->setWindowFlags(flags);  // hides a shown frame
  if (shown) frame_->show();
}

void Window::FitFrame() {
  // width_ and height_ measure the content alone, and a visible bar is added on top: a 300 by 300
  // window with a bar of 22 pixels gets a frame of 300 by 322.
  surface_->setFixedSize(width_, height_);
  int barHeight = 0;
  if (QWidget* bar = frame_->menuWidget(); bar != nullptr && menuBarVisible_) {
    // A bar that wraps its menus grows taller in a narrow window, so its height is asked for at
    // this width. Qt answers -1 when it has no such height, and the size hint then stands in.
    barHeight = bar->hasHeightForWidth() ? bar->heightForWidth(width_) : bar->sizeHint().height();
    if (barHeight < 0) barHeight = bar->sizeHint().height();
  }
  frame_->setFixedSize(width_, height_ + barHeight);
  for (PaintingLayer* layer : layers_) layer->FitSurface();
  for (const auto& control : controls_) control->UpdateFocusPolicy();
}

void Window::SetVisible(bool visible) {
  visible_ = visible;
  ApplyVisible();
}

void Window::ApplyVisible() {
  if (building_) return;  // applied once the window is built
  if (!visible_ || closing_) {
    frame_->hide();
    return;
  }
  // Position, late widgets and layer masks are all settled before show(), so the frame does not
  // appear first and change afterwards.
  Place();
  MakeLateWidgets();
  FlushLayers();  // the first paint shows every layer as it stands
  frame_->show();
}

void Window::MakeLateWidgets() {
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    if (controls_[i]->view_) controls_[i]->view_->WindowShows();
  }
}

void Window::Show() {
  SetVisible(true);
  // During building the wish is already stored in visible_; Build() shows the window later,
  // without raising it here.
  if (building_ || closing_) return;
  frame_->raise();
  frame_->activateWindow();
}

void Window::ShowWithin(Window& parent, int mode) {
  (void)mode;  // 0, the only mode: shown and returning at once
  // The parent is remembered beyond this call, so a later Show() ties the window to it again.
  withinParent_ = &parent;
  framePlaced_ = false;  // centred over the parent each time
  if (frame_->windowModality() != Qt::WindowModal) {
    frame_->hide();  // modality takes effect at the next show
    frame_->setWindowModality(Qt::WindowModal);
  }
  SetVisible(true);
}

void Window::Place() {
  // A floating window (frame code 3) without a parent is tied to the first other window in the
  // Runtime's list; other windows without a parent get no owner.
  Window* owner = withinParent_;
  if (owner == nullptr && frameCode_ == 3) {
    for (Window* w : runtime_.Windows()) {
      if (w != this) {
        owner = w;
        break;
      }
    }
  }
  if (owner != nullptr) {
    // winId() makes Qt create the native window; before that windowHandle() may be null and there
    // would be nothing to tie together.
    frame_->winId();
    owner->frame_->winId();
    frame_->windowHandle()->setTransientParent(owner->frame_->windowHandle());
  }
  // The owner is tied at every show, but the position is set only once, so a window that was
  // moved, hidden and shown again is not centred anew. ShowWithin() clears the flag to force it.
  if (framePlaced_) return;
  framePlaced_ = true;
  QRect area;
  if (placement_ == 1) {
    area = withinParent_ != nullptr ? withinParent_->frame_->geometry() : PrimaryScreenArea();
  } else if (placement_ == 2) {
    area = PrimaryScreenArea();
  } else if (placement_ == 3) {
    QScreen* screen = owner != nullptr ? owner->frame_->screen() : QGuiApplication::primaryScreen();
    area = screen != nullptr ? screen->availableGeometry() : QRect();
  }
  // Placement 0 leaves the area empty, and the window manager then chooses the position.
  if (area.isEmpty()) return;
  // On an area of 1920 by 1080 at 0,0 the centre is 959,539, so a frame of 300 by 300 moves to
  // 809,389.
  frame_->move(area.center() - QPoint(frame_->width() / 2, frame_->height() / 2));
}

// ---------------------------------------------------------------------------------------------
// Menus

void Window::SetMenuBar(platform::MenuBar* bar) {
  // Only a bar already shown as this window's own is skipped. Null goes on to the reinstall, since
  // the view is then a shortcut host or absent.
  if (bar == menuBar_ && menuView_ && menuView_->GetKind() == MenuBarView::Kind::Bar) return;
  menuBar_ = bar;
  InstallMenuView();
  if (!building_ && !closing_) UpdateMenus();
}

void Window::InstallMenuView() {
  // The old view is destroyed before its successor is made, so two views never serve the window at
  // once.
  menuView_.reset();
  if (menuBar_ != nullptr) {
    menuView_ = std::make_unique<MenuBarView>(*this, *menuBar_, MenuBarView::Kind::Bar);
  } else {
    // Takes a former bar off the frame, so that FitFrame() below reserves no height for it.
    frame_->setMenuBar(nullptr);
    Application* application = runtime_.GetApplication();
    if (application != nullptr && application->MenuBar() != nullptr) {
      menuView_ =
          std::make_unique<MenuBarView>(*this, *application->MenuBar(), MenuBarView::Kind::ShortcutHost);
    }
  }
  FitFrame();
}

void Window::RefreshShortcutHost() {
  // A window with its own bar does not depend on the application's and needs no new view.
  if (menuBar_ == nullptr && !closing_) InstallMenuView();
}

void Window::AddMenuHandler(const std::string& itemName, std::function<bool()> handler) {
  menuHandlers_[itemName] = std::move(handler);
}

void Window::RunMenuCommand(const std::string& itemName) {
  auto it = menuHandlers_.find(itemName);
  // An empty function stored under the name counts as no handler, and the command goes on to the
  // application.
  if (it != menuHandlers_.end() && it->second) {
    std::function<bool()> handler = it->second;  // the handler may replace itself
    handler();
  } else if (Application* application = runtime_.GetApplication()) {
    application->RunMenuHandler(itemName);
  }
  // The handler may have closed this window or ended the program, and the menus are then left as
  // they are.
  if (!closing_ && !runtime_.HasEnded()) UpdateMenus();
}

void Window::CommandChosen(const std::string& itemName) {
  runtime_.GetDispatcher().Deliver([this, itemName] { RunMenuCommand(itemName); });
}

void Window::UpdateMenus() {
  Application* application = runtime_.GetApplication();
  platform::MenuBar* bar = menuBar_ != nullptr ? menuBar_ : application ? application->MenuBar() : nullptr;
  // AutoEnable is applied first so that the events can override it; the application's event runs
  // last and has the final word on an item that both change.
  if (bar != nullptr) ApplyAutoEnable(*bar);
  HandleEnableMenuItems();
  if (application != nullptr) application->HandleEnableMenuItems();
}

void Window::Activated() {
  if (building_ || closing_) return;
  runtime_.GetDispatcher().Deliver([this] { UpdateMenus(); });
}

// ---------------------------------------------------------------------------------------------
// Controls

void Window::Adopt(std::unique_ptr<Control> control) {
  Control& made = *control;
  // Stored before it joins, so the searches through controls_ in ViewAbove() and PutInTabOrder()
  // can already find it.
  controls_.push_back(std::move(control));
  made.JoinWindow(*this, *this);
}

QWidget& Window::Surface() {
  return *surface_;
}

// The view of the first control made after this one that shows on the surface now. Searched from the
// newest: the control is most often among the last made.
QWidget* Window::ViewAbove(const Control& control) const {
  // Each hit replaces the previous one, so the view left at the end is the nearest above. With A,
  // B, C and D made in that order and C hidden, a search for A takes D, passes C, takes B and
  // returns B. Null means that nothing lies above.
  QWidget* above = nullptr;
  for (auto later = controls_.rbegin(); later != controls_.rend(); ++later) {
    if (later->get() == &control) return above;
    if (const ControlView* view = (*later)->view_.get(); view != nullptr && view->OnSurface() != nullptr) {
      above = view->OnSurface();
    }
  }
  return nullptr;
}

void Window::PutInTabOrder(const Control& control) {
  QWidget* widget = control.Widget();
  if (widget == nullptr || widget->focusPolicy() == Qt::NoFocus) return;  // Tab never reaches it
  const auto at = std::find_if(controls_.begin(), controls_.end(),
                               [&](const std::unique_ptr<Control>& c) { return c.get() == &control; });
  if (at == controls_.end()) return;
  // Walks back to the nearest earlier control that takes focus. After a field and a label without
  // focus, a button is placed behind the field. With no such control before it, the order stays as
  // Qt has it.
  for (auto earlier = at; earlier != controls_.begin();) {
    --earlier;
    QWidget* before = (*earlier)->Widget();
    if (before != nullptr && before != widget && before->focusPolicy() != Qt::NoFocus) {
      QWidget::setTabOrder(before, widget);
      return;
    }
  }
}

// Consecutive drawn controls share the topmost layer; a new one stands in the newest control's place.
PaintingLayer& Window::LayerForNext() {
  // The same layer is returned until BreakLayerRun() clears openLayer_; the next call then starts
  // a new one. controls_ must not be empty here.
  if (openLayer_ == nullptr) {
    openLayer_ = new PaintingLayer(*surface_, *this);
    layers_.push_back(openLayer_);
    if (QWidget* above = ViewAbove(*controls_.back())) openLayer_->stackUnder(above);
  }
  return *openLayer_;
}

// ---------------------------------------------------------------------------------------------
// The resting pointer

void Window::PointerSeen(const QWidget& over, QPoint at) {
  pointer_ = at;
  // The pointer is now over another widget, so the layer that was hovered has to let go of its
  // member.
  if (hoverLayer_ != nullptr && hoverLayer_ != &over) hoverLayer_->Unhover();
}

void Window::PointerGone() {
  // With no position stored, a re-check that is already posted does nothing.
  pointer_.reset();
  if (hoverLayer_ != nullptr) hoverLayer_->Unhover();
}

void Window::LayerHovers(PaintingLayer& layer, bool hovers) {
  if (hovers) {
    hoverLayer_ = &layer;
  } else if (hoverLayer_ == &layer) {
    // Only the current layer may clear the entry: a late report from a layer just left must not
    // erase the one that has taken over.
    hoverLayer_ = nullptr;
  }
}

// Only while the pointer is over the window, once the running handler has returned and what it posted
// has run (the Exit of a control it hid comes before the Enter of what lies there now): one re-check for
// all that a handler shows, hides and moves.
void Window::ViewsChanged() {
  if (!pointer_ || recheckPosted_) return;
  recheckPosted_ = true;
  // The window may be destroyed before the posted calls run. The weak pointer tells the inner call
  // so before it touches a member.
  std::weak_ptr<int> alive = life_;
  Dispatcher& dispatcher = runtime_.GetDispatcher();
  // The outer call runs without that check, so it uses the captured dispatcher and reads nothing
  // through the window.
  dispatcher.Post([this, alive, &dispatcher] {
    dispatcher.Post([this, alive] {
      if (alive.expired()) return;
      // Cleared before the re-check, so that changes made by the handlers it sets off can post
      // another one.
      recheckPosted_ = false;
      RecheckPointer();
    });
  });
}

// As Qt does for widgets that appear under a resting pointer or vanish from it: what lies there now, a
// layer's topmost member or another view, is what the pointer is over.
void Window::RecheckPointer() {
  if (!pointer_ || closing_ || !frame_->isVisible()) return;
  // childAt() passes over points outside a widget's mask, so the masks must be current before the
  // search.
  FlushLayers();
  auto* layer = dynamic_cast<PaintingLayer*>(surface_->childAt(*pointer_));
  // The old layer lets go before the new one hovers, so Exit precedes Enter. A plain widget or
  // empty surface gives a null layer, and only the first half happens.
  if (hoverLayer_ != nullptr && hoverLayer_ != layer) hoverLayer_->Unhover();
  if (layer != nullptr) layer->HoverAt(*pointer_);
}

void Window::AddControl(const std::string& name, Control& control) {
  // All checks come before the first change, so a refused control leaves the registry as it was.
  if (control.window_ != this) throw RuntimeException("The control " + name + " belongs to another window.");
  if (control.registered_) throw RuntimeException("The control " + name + " is already registered.");
  Member* member = FindMember(name);
  int index = control.index_;
  if (member != nullptr && member->isArray && designDone_) {
    // The index the control came with is replaced by one above the highest: members 0, 1 and 5
    // give 6, and gaps are not filled.
    index = member->items.empty() ? 0 : member->items.rbegin()->first + 1;
  }
  bool isArray = index != kNotInArray;
  // An existing name accepts only a further member of an array at a free index. A second single
  // control, a mix of single and array, or an index in use is refused.
  if (member != nullptr && (member->isArray != isArray || !isArray || member->items.count(index) > 0)) {
    throw RuntimeException("A control is already registered as " + name +
                           (isArray ? "(" + std::to_string(index) + ")." : "."));
  }
  if (member == nullptr) {
    // Positions are stored rather than pointers, because members_ may move its elements when it
    // grows.
    memberIndex_[name] = members_.size();
    members_.push_back(Member{.name = name, .isArray = isArray});
    member = &members_.back();
  }
  if (isArray) {
    member->items[index] = &control;
  } else {
    member->single = &control;
  }
  control.name_ = name;
  control.index_ = index;
  control.registered_ = true;
  control.mayBeSeen_ = true;
  control.SyncShown();
  // Before Build() reaches the Open events this is left to its loop, which keeps creation order.
  if (controlsOpened_) OpenControl(control);
}

void Window::BeginDesign(Control& c, const ControlDesign& d) {
  // A registered control keeps its name and index whatever the block says, since the registry
  // finds it under them.
  if (!c.registered_) {
    if (!d.name.empty()) c.name_ = d.name;
    c.index_ = d.index;
  }
  // The fields are written directly and UpdateGeometry() runs once at the end, so no half applied
  // position reaches the view.
  c.left_ = d.left;
  c.top_ = d.top;
  c.width_ = d.width;
  c.height_ = d.height;
  if (d.visible) c.visible_ = *d.visible;
  if (d.enabled) c.SetEnabled(*d.enabled);
  if (d.tabStop) c.tabStop_ = *d.tabStop;
  if (d.lockLeft) c.lockLeft_ = *d.lockLeft;
  if (d.lockTop) c.lockTop_ = *d.lockTop;
  if (d.lockRight) c.lockRight_ = *d.lockRight;
  if (d.lockBottom) c.lockBottom_ = *d.lockBottom;
  if (d.tabIndex) c.tabIndex_ = *d.tabIndex;
  if (d.helpTag) c.SetHelpTag(*d.helpTag);
  c.UpdateGeometry();
}

void Window::FinishDesign(Control& c, const ControlDesign& d) {
  Control* parent = nullptr;
  if (!d.initialParent.empty()) {
    // The parent must be registered before the child's block is applied. An empty name leaves the
    // control without a parent.
    parent = FindParent(d.initialParent);
    if (parent == nullptr) {
      throw NilObjectException("No control " + d.initialParent + " to hold " + c.name_ + ".");
    }
  }
  c.SetParent(parent);
  c.mayBeSeen_ = true;
  c.UpdateFocusPolicy();
  c.SyncShown();
}

Control* Window::FindParent(const std::string& name) const {
  // A member of an array holds controls too: its parent name is written "name(index)".
  std::size_t open = name.find('(');
  if (open == std::string::npos || open == 0 || name.back() != ')') return Find(name);
  // For "List(3)" the bracket is at 4 and the length is 7, which leaves one character, "3".
  const std::string digits = name.substr(open + 1, name.size() - open - 2);
  // At most nine digits keep the number within an int, so std::stoi() cannot throw. "List()" and
  // "List(-1)" find nothing.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) {
    return nullptr;
  }
  return Find(name.substr(0, open), std::stoi(digits));
}

Window::Member* Window::FindMember(const std::string& name) {
  auto it = memberIndex_.find(name);
  // The pointer holds only until members_ grows; AddControl() takes a new one after adding.
  return it == memberIndex_.end() ? nullptr : &members_[it->second];
}

Control* Window::Find(const std::string& name) const {
  auto it = memberIndex_.find(name);
  if (it == memberIndex_.end()) return nullptr;
  const Member& member = members_[it->second];
  return member.isArray ? nullptr : member.single;
}

Control* Window::Find(const std::string& name, int index) const {
  auto it = memberIndex_.find(name);
  if (it == memberIndex_.end()) return nullptr;
  const Member& member = members_[it->second];
  if (!member.isArray) return nullptr;
  auto item = member.items.find(index);
  return item == member.items.end() ? nullptr : item->second;
}

Control& Window::ControlAt(int i) const {
  if (i < 0 || i >= ControlCount()) throw OutOfBoundsException("Control index out of bounds.");
  return *controls_[static_cast<std::size_t>(i)];
}

const std::string& Window::MemberName(int i) const {
  if (i < 0 || i >= MemberCount()) throw OutOfBoundsException("Member index out of bounds.");
  return members_[static_cast<std::size_t>(i)].name;
}

void Window::OpenControl(Control& control) {
  if (control.opened_) return;
  // Marked before the event, so a handler that leads back here, or one that throws, does not cause
  // a second Open.
  control.opened_ = true;
  control.HandleOpen();
}

void Window::AnswerReturn() {
  // Searched from the newest control; the first that answers Return and is both shown and enabled
  // gets the key, and the search ends there.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    Control& control = **it;
    if (control.AnswersReturn() && control.IsShown() && control.Enabled()) {
      runtime_.GetDispatcher().Deliver([&control] { control.AnswerReturn(); });
      return;
    }
  }
}

// ---------------------------------------------------------------------------------------------

std::int32_t ChangeWindowAttributes(Window& window, std::uint32_t set, std::uint32_t clear) {
  constexpr std::uint32_t kCollapseBox = 1u << 3;
  // The block sets a single member, so the other properties keep their values. With the bit in
  // both masks the clear runs second and wins: 8 and 8 leave the window without the button.
  if ((set & kCollapseBox) != 0) window.SetProperties(WindowDesign{.minimizeButton = true});
  if ((clear & kCollapseBox) != 0) window.SetProperties(WindowDesign{.minimizeButton = false});
  return 0;
}

}  // namespace platform
