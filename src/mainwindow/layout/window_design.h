#pragma once

// A window's controls as data. A row says how the window W makes one control of class C:
//
//   DesignRow<W, platform::PushButton>{
//       .set = {.caption = Textos::k502},                  // property settings, set one by one
//       .design = {.control = {...}, .isDefault = true},   // the property block, applied in one call
//       .on = {.Action = &W::PushButton1_Action}}          // the window's methods, attached last
//
// A row names only what differs from the defaults of the control's class. Every window makes each of
// its rows by the same steps (Make), in the order of its table. A setting or an event that the
// control's class lacks does not compile.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/core/color.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/control.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/text_support.h"

namespace cyclora::layout {

// &hRRGGBB.
constexpr platform::Color Rgb(std::uint32_t rgb) {
  return platform::Color::FromRgb(rgb);
}

using TextConstant = std::string (*)();              // a Textos constant, looked up when it is set
using PictureResource = platform::PicturePtr (*)();  // a picture, loaded at its first use

// Stands for a member that the control's class does not have: naming it in a table does not compile.
struct Absent {};
template <bool Has, class T>
using Slot = std::conditional_t<Has, T, Absent>;

template <class C>
concept HasCaption = requires(C& c, const std::string& s) {
  c.SetCaption(s);
};
template <class C>
concept HasText = requires(C& c, const std::string& s) {
  c.SetText(s);
};
template <class C>
concept HasFont = std::is_base_of_v<platform::FontProperties, C>;
template <class C>
concept HasBackdrop = std::is_base_of_v<platform::Canvas, C>;
template <class C>
concept HasAction = requires(C& c) {
  c.OnAction([](C&) {});
};
template <class C>
concept HasChange = requires(C& c) {
  c.OnChange([](C&) {});
};
template <class C>
concept HasArrows = requires(C& c) {
  c.OnUp([](C&) {});
};
template <class C>
concept HasKeyDown = requires(C& c) {
  c.OnKeyDown([](C&, const std::string&) { return false; });
};
template <class C>
concept HasFocusEvents = requires(C& c) {
  c.OnLostFocus([](C&) {});
};
template <class C>
concept IsArrayMember = requires(C& c) {
  c.Constructor(0);
};

// The property settings, in the order they are set.
template <class C>
struct Settings {
  Slot<HasCaption<C>, TextConstant> caption{};
  Slot<HasText<C>, TextConstant> text{};
  TextConstant helpTag = nullptr;
  Slot<HasFont<C>, std::optional<double>> textSize{};
  Slot<HasBackdrop<C>, PictureResource> backdrop{};
};

// The window's methods wired to the control's events, by the events' names.
template <class W, class C>
struct EventHandlers {
  using Plain = void (W::*)(C&);
  using Press = bool (W::*)(C&, int, int);
  using Key = bool (W::*)(C&, const std::string&);
  Slot<HasAction<C>, Plain> Action{};
  Slot<HasChange<C>, Plain> Change{};
  Slot<HasArrows<C>, Plain> Up{};
  Slot<HasArrows<C>, Plain> Down{};
  Plain Open = nullptr;
  Slot<HasKeyDown<C>, Key> KeyDown{};
  Slot<HasFocusEvents<C>, Plain> LostFocus{};
  Press MouseDown = nullptr;
  Plain MouseEnter = nullptr;
  Plain MouseExit = nullptr;
};

// The design block of a class: the argument of its ApplyDesign.
template <class M>
struct DesignArgument;
template <class B, class D>
struct DesignArgument<void (B::*)(const D&)> {
  using type = D;
};
template <class C>
using DesignOf = typename DesignArgument<decltype(&C::ApplyDesign)>::type;

template <class W, class C>
struct DesignRow {
  Settings<C> set;
  DesignOf<C> design;
  EventHandlers<W, C> on;
};

template <class C>
void ApplySettings(C& c, const Settings<C>& s) {
  if constexpr (HasCaption<C>) {
    if (s.caption) c.SetCaption(s.caption());
  }
  if constexpr (HasText<C>) {
    if (s.text) c.SetText(s.text());
  }
  if (s.helpTag) c.SetHelpTag(s.helpTag());
  if constexpr (HasFont<C>) {
    if (s.textSize) c.SetTextSize(*s.textSize);
  }
  if constexpr (HasBackdrop<C>) {
    if (s.backdrop) c.SetBackdrop(s.backdrop());
  }
}

template <class W, class C, class R, class... A>
auto Calling(W& window, R (W::*method)(C&, A...)) {
  return [&window, method](C& me, A... args) { return (window.*method)(me, args...); };
}

template <class W, class C>
void AttachHandlers(W& window, C& c, const EventHandlers<W, C>& on) {
  if constexpr (HasAction<C>) {
    if (on.Action) c.OnAction(Calling(window, on.Action));
  }
  if constexpr (HasChange<C>) {
    if (on.Change) c.OnChange(Calling(window, on.Change));
  }
  if constexpr (HasArrows<C>) {
    if (on.Up) c.OnUp(Calling(window, on.Up));
    if (on.Down) c.OnDown(Calling(window, on.Down));
  }
  if (on.Open) c.OnOpen(Calling(window, on.Open));
  if constexpr (HasKeyDown<C>) {
    if (on.KeyDown) c.OnKeyDown(Calling(window, on.KeyDown));
  }
  if constexpr (HasFocusEvents<C>) {
    if (on.LostFocus) c.OnLostFocus(Calling(window, on.LostFocus));
  }
  if (on.MouseDown) c.OnMouseDown(Calling(window, on.MouseDown));
  if (on.MouseEnter) c.OnMouseEnter(Calling(window, on.MouseEnter));
  if (on.MouseExit) c.OnMouseExit(Calling(window, on.MouseExit));
}

// The control registered under the row's name (and index).
template <class C, class W>
C& FindAgain(const W& window, const platform::ControlDesign& id) {
  if (id.index == platform::kNotInArray) return window.template Get<C>(id.name);
  return window.template Get<C>(id.name, id.index);
}

// One control: made, constructed (an array member with its index), registered, its settings set on it
// as found again by name, its property block applied, its handlers attached.
template <class W, class C>
void Make(W& window, const DesignRow<W, C>& row) {
  const platform::ControlDesign& id = row.design.control;
  C& made = window.template New<C>();
  if constexpr (IsArrayMember<C>) made.Constructor(id.index);
  window.AddControl(id.name, made);
  ApplySettings(FindAgain<C>(window, id), row.set);
  window.SetProperties(made, row.design);
  AttachHandlers(window, made, row.on);
}

// A row of a table that holds rows of several classes.
template <class W, class... C>
void Make(W& window, const std::variant<DesignRow<W, C>...>& row) {
  std::visit([&window](const auto& r) { Make(window, r); }, row);
}

}  // namespace cyclora::layout
