#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/exceptions.h"
#include "platform/widgets/control.h"
#include "platform/widgets/runtime.h"

class QWidget;

namespace platform {

class MenuBar;
class MenuBarView;
class Picture;
class WindowFrame;
class ContentSurface;
class PaintingLayer;

// The design properties of a window; only those that are set are applied. Frame codes: 6 titled
// document window, 7 small window shown within another, 3 floating window, others a plain window.
// Placement codes: 0 the window manager's choice, 1 centred over the parent, 2 centred on the primary
// screen, 3 centred on the screen of the first open window.
struct WindowDesign {
  std::optional<int> placement;
  std::optional<int> width, height;  // the content area, menu bar and frame excluded
  std::optional<int> minWidth, minHeight, maxWidth, maxHeight;
  std::optional<int> frame;
  std::optional<bool> composite, hasBackColor;
  std::optional<Color> backColor;
  std::optional<std::string> title;
  std::optional<bool> visible, fullScreen, menuBarVisible, closeButton, resizeable, liveResize;
  std::optional<bool> maximizeButton, minimizeButton;
  std::optional<int> macProcID;
};

// Base of the program's windows. A window is built by its slot (WindowSlot<W>::Get): Layout,
// CreateControls, AddMenuHandlers, the Open events of the registered controls in creation order, the
// window's own Open, then it is shown when its design says Visible. It is never shown half built.
class Window : private ViewSite {
 public:
  Window();
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void SetProperties(const WindowDesign& design);

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title);
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetHeight(int height);
  int MinWidth() const { return minWidth_; }
  int MinHeight() const { return minHeight_; }
  int MaxWidth() const { return maxWidth_; }
  int MaxHeight() const { return maxHeight_; }
  int Frame() const { return frameCode_; }
  int Placement() const { return placement_; }
  bool Composite() const { return composite_; }
  bool HasBackColor() const { return hasBackColor_; }
  // Painted behind the backdrop only while HasBackColor is True.
  platform::Color BackColor() const { return backColor_; }
  void SetBackColor(platform::Color color);
  void SetHasBackColor(bool value);
  bool FullScreen() const { return fullScreen_; }
  bool MenuBarVisible() const { return menuBarVisible_; }
  bool CloseButton() const { return closeButton_; }
  bool Resizeable() const { return resizeable_; }
  bool LiveResize() const { return liveResize_; }
  bool MaximizeButton() const { return maximizeButton_; }
  bool MinimizeButton() const { return minimizeButton_; }
  int MacProcID() const { return macProcID_; }

  // Drawn behind every control at the top left of the content area; nil: none.
  const std::shared_ptr<Picture>& Backdrop() const { return backdrop_; }
  void SetBackdrop(std::shared_ptr<Picture> picture);

  // The bar shown by this window; may be switched at any time; null means none, and the window then
  // answers the shortcuts of the application's bar.
  platform::MenuBar* MenuBar() const { return menuBar_; }
  void SetMenuBar(platform::MenuBar* bar);

  // Shows or hides the window; hiding keeps every control and value.
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  void Show();  // visible and brought to the front
  // Shows the window in front of `parent`, tied to it and modal to it; returns at once.
  void ShowWithin(Window& parent, int mode = 0);

  // As the close box: raises the Close event once, hides the window, takes it out of the open windows
  // and empties its slot, destroys it once the running handler has returned; then, with AutoQuit,
  // quits when no window is left. A window system close request does nothing for a window without a
  // close box.
  void Close();
  bool IsClosing() const { return closing_; }

  // While a command comes through this window, choosing the item of that name runs the handler.
  void AddMenuHandler(const std::string& itemName, std::function<bool()> handler);
  // Runs one command as delivered by this window: its own handler for the item, else the
  // application's, else nothing; then brings the menus up to date. The handler's result passes the
  // command on to no other handler.
  void RunMenuCommand(const std::string& itemName);
  // AutoEnable on every item of this window's bar (the application's for a window without one),
  // then this window's EnableMenuItems event, then the application's.
  void UpdateMenus();

  // Makes a control of class T that belongs to this window and is not registered yet.
  template <class T, class... A>
  T& New(A&&... args) {
    auto control = std::make_unique<T>(std::forward<A>(args)...);
    T& made = *control;
    Adopt(std::move(control));
    return made;
  }
  // Registers the control under the name; an array member under name and Index. A member registered
  // after CreateControls has returned gets the index one above the highest in use in its array.
  void AddControl(const std::string& name, Control& control);
  // Applies the design block: its common part, then the class's own part (T::ApplyDesign), then the
  // parent named by initialParent, "name" or "name(index)" for a member of an array
  // (NilObjectException when none is registered under that name).
  template <class T, class D>
  void SetProperties(T& control, const D& design) {
    BeginDesign(control, design.control);
    control.ApplyDesign(design);
    FinishDesign(control, design.control);
  }

  // The registered control, or null: an array's name without an index, an index that no member has,
  // or an index for a single control finds nothing.
  Control* Find(const std::string& name) const;
  Control* Find(const std::string& name, int index) const;
  // The registered control as T: NilObjectException when none, TypeMismatchException for another class.
  template <class T>
  T& Get(const std::string& name) const {
    return Cast<T>(Find(name), name);
  }
  template <class T>
  T& Get(const std::string& name, int index) const {
    return Cast<T>(Find(name, index), name + "(" + std::to_string(index) + ")");
  }
  // Every control made, in creation order (run-time ones included); OutOfBoundsException outside.
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  Control& ControlAt(int i) const;
  // The registered names in registration order (a control array is one member).
  int MemberCount() const { return static_cast<int>(members_.size()); }
  const std::string& MemberName(int i) const;

  // The Qt view: the frame and its content surface (window coordinates).
  QWidget* FrameWidget() const;
  QWidget* ContentWidget() const;

 protected:
  virtual void Layout() {}
  virtual void CreateControls() {}
  virtual void AddMenuHandlers() {}
  // The window's events.
  virtual void HandleOpen() {}
  virtual void HandleClose() {}
  virtual void HandleEnableMenuItems() {}

 private:
  template <class W>
  friend class WindowSlot;
  friend class WindowFrame;
  friend class ContentSurface;
  friend class Control;
  friend class Application;
  friend class MenuBarView;
  friend class Runtime;

  struct Member {
    std::string name;
    bool isArray = false;
    Control* single = nullptr;
    std::map<int, Control*> items;
  };

  template <class T>
  static T& Cast(Control* control, const std::string& what) {
    if (control == nullptr) throw NilObjectException("No control registered as " + what + ".");
    T* typed = dynamic_cast<T*>(control);
    if (typed == nullptr) throw TypeMismatchException(what + " is a control of another class.");
    return *typed;
  }

  void Build();
  void Discard();  // a window whose building failed: gone without a Close event
  void BindSlot(std::function<void()> clear) { clearSlot_ = std::move(clear); }
  void UnbindSlot() { clearSlot_ = nullptr; }
  void Adopt(std::unique_ptr<Control> control);
  void MakeLateWidgets();  // those that can be seen now
  void FlushLayers();

  // ViewSite: what the views of the controls ask of their window.
  QWidget& Surface() override;
  bool ShowsControls() const override { return visible_ && !building_ && !closing_; }
  QWidget* ViewAbove(const Control& control) const override;
  void PutInTabOrder(const Control& control) override;
  PaintingLayer& LayerForNext() override;
  void BreakLayerRun() override { openLayer_ = nullptr; }
  void ViewsChanged() override;
  void PointerSeen(const QWidget& over, QPoint at) override;
  void LayerHovers(PaintingLayer& layer, bool hovers) override;
  // The pointer left the content area (the surface's leave event).
  void PointerGone();
  // What lies under the resting pointer now gets Enter, what lay there before Exit.
  void RecheckPointer();

  void BeginDesign(Control& control, const ControlDesign& design);
  void FinishDesign(Control& control, const ControlDesign& design);
  Member* FindMember(const std::string& name);
  Control* FindParent(const std::string& name) const;  // "name" or, for an array member, "name(index)"
  void OpenControl(Control& control);
  void ApplyVisible();
  void Place();
  void ApplyFlags();
  void FitFrame();
  void InstallMenuView();
  void CommandChosen(const std::string& itemName);  // from a menu action or shortcut
  void AnswerReturn();                              // the Return key that no control took
  void CloseRequested();                            // the window system's close request
  void Activated();
  void RefreshShortcutHost();  // the application's bar changed

  Runtime& runtime_;
  std::unique_ptr<WindowFrame> frame_;  // the view
  ContentSurface* surface_ = nullptr;
  std::unique_ptr<MenuBarView> menuView_;
  std::vector<std::unique_ptr<Control>> controls_;  // creation order
  std::vector<PaintingLayer*> layers_;              // children of the content surface
  PaintingLayer* openLayer_ = nullptr;              // the topmost view, when it is a layer
  std::optional<QPoint> pointer_;     // where the pointer rests over the content area, as last seen
  PaintingLayer* hoverLayer_ = nullptr;  // the layer whose member lies under the pointer
  bool recheckPosted_ = false;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);  // a posted re-check checks that the window lives
  std::vector<Member> members_;                     // registration order
  std::map<std::string, std::size_t> memberIndex_;
  std::map<std::string, std::function<bool()>> menuHandlers_;
  std::function<void()> clearSlot_;
  std::shared_ptr<Picture> backdrop_;
  platform::MenuBar* menuBar_ = nullptr;
  Window* withinParent_ = nullptr;

  std::string title_;
  int width_ = 300, height_ = 300;
  int minWidth_ = 64, minHeight_ = 64, maxWidth_ = 32000, maxHeight_ = 32000;
  int frameCode_ = 0;
  int placement_ = 0;
  platform::Color backColor_ = platform::Color::FromRgb(0xFFFFFF);
  bool composite_ = false, hasBackColor_ = false, fullScreen_ = false, menuBarVisible_ = true;
  bool closeButton_ = true, resizeable_ = false, liveResize_ = false;
  bool maximizeButton_ = false, minimizeButton_ = true;
  int macProcID_ = 0;
  bool visible_ = true;
  bool building_ = false, designDone_ = false, controlsOpened_ = false;
  bool closing_ = false;
  bool framePlaced_ = false;  // the frame stands where its placement puts it
};

// Stands in for the system call that changes a window's title-bar attributes. Bit 3 (8, the collapse
// box) in `set` gives the window its minimise button, in `clear` takes it off; other bits are ignored.
// Returns the call's status, always 0.
std::int32_t ChangeWindowAttributes(Window& window, std::uint32_t set, std::uint32_t clear);

// The slot of a window class that exists at most once (kept in ProgramGlobal<WindowSlot<W>>()).
template <class W>
class WindowSlot {
 public:
  WindowSlot() = default;
  ~WindowSlot() {
    if (window_ != nullptr) static_cast<Window*>(window_)->UnbindSlot();
  }
  WindowSlot(const WindowSlot&) = delete;
  WindowSlot& operator=(const WindowSlot&) = delete;

  // The window that exists or, when there is none, a new one, stored here before it is built, so that
  // any use of the slot while it is built returns this same window. Once quitting has begun no window
  // is built: with none in the slot, Get() throws NilObjectException (use IfExists() where quitting
  // may be under way).
  W& Get() {
    if (window_ != nullptr) return *window_;
    Runtime& runtime = Runtime::Current();
    if (runtime.IsQuitting() || runtime.HasEnded()) {
      throw NilObjectException("No window is made once the application is quitting.");
    }
    auto owned = std::make_unique<W>();
    W& window = *owned;
    window_ = &window;
    Window& base = window;
    base.BindSlot([this] { window_ = nullptr; });
    runtime.AdoptWindow(std::move(owned));
    base.Build();
    return window;
  }
  // The window, or null; never makes one.
  W* IfExists() const { return window_; }

 private:
  W* window_ = nullptr;
};

}  // namespace platform
