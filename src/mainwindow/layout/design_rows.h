#pragma once

// The main window's design as data. A row of a design table says how the window makes one control:
//
//   {31, RoundedEditFieldCanvasRow{
//            .set = {...},                          // property settings, set one by one after registering
//            .design = {.control = {...}, ...},     // the property block, applied in one call
//            .on = {.Open = &MainWindow::rcanvas_Open}}}  // handlers, attached last
//
// The number is the control's place in the creation order. Making a row follows the same steps for
// every control (Make); a member made at run time copies its array's first row (CopyFirstMember).
// A setting or an event that the control's class lacks does not compile.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "mainwindow/layout/main_window.h"
#include "mainwindow/layout/rounded_edit_field.h"
#include "platform/core/color.h"
#include "platform/core/exceptions.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/group_box.h"
#include "platform/widgets/lists.h"
#include "platform/widgets/shapes.h"
#include "platform/widgets/static_text.h"
#include "platform/widgets/text_field.h"
#include "platform/widgets/up_down_arrows.h"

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
  Slot<HasFont<C>, std::optional<int>> textUnit{};
  Slot<HasBackdrop<C>, PictureResource> backdrop{};
};

// The window's methods wired to the control's events, by the events' names.
template <class C>
struct Handlers {
  using Plain = void (MainWindow::*)(C&);
  using Press = bool (MainWindow::*)(C&, int, int);
  using Key = bool (MainWindow::*)(C&, const std::string&);
  Slot<HasAction<C>, Plain> Action{};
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

template <class C>
struct Row {
  Settings<C> set;
  DesignOf<C> design;
  Handlers<C> on;
};

using GroupBoxRow = Row<platform::GroupBox>;
using StaticTextRow = Row<platform::StaticText>;
using TextFieldRow = Row<platform::TextField>;
using PushButtonRow = Row<platform::PushButton>;
using CheckBoxRow = Row<platform::CheckBox>;
using RadioButtonRow = Row<platform::RadioButton>;
using ListBoxRow = Row<platform::ListBox>;
using CanvasRow = Row<platform::Canvas>;
using OvalRow = Row<platform::Oval>;
using RectangleRow = Row<platform::Rectangle>;
using RoundRectangleRow = Row<platform::RoundRectangle>;
using LineRow = Row<platform::Line>;
using UpDownArrowsRow = Row<platform::UpDownArrows>;
using RoundedEditFieldCanvasRow = Row<RoundedEditFieldCanvas>;
using RoundedEditFieldFieldRow = Row<RoundedEditFieldField>;
using CansexRow = Row<MainWindow::Cansex>;
using ovaloRow = Row<MainWindow::ovalo>;
using bgRow = Row<MainWindow::bg>;
using recfondofechaRow = Row<MainWindow::recfondofecha>;
using stdRow = Row<MainWindow::std_>;
using diasemRow = Row<MainWindow::diasem>;
using textoRow = Row<MainWindow::texto>;

using AnyRow = std::variant<GroupBoxRow, StaticTextRow, TextFieldRow, PushButtonRow, CheckBoxRow,
                            RadioButtonRow, ListBoxRow, CanvasRow, OvalRow, RectangleRow, RoundRectangleRow,
                            LineRow, UpDownArrowsRow, RoundedEditFieldCanvasRow, RoundedEditFieldFieldRow,
                            CansexRow, ovaloRow, bgRow, recfondofechaRow, stdRow, diasemRow, textoRow>;

struct Place {
  int place;  // in the creation order, from 1
  AnyRow row;
};

// The design tables, each in its own file, and all of them in creation order.
std::vector<Place> InputPanelAndLegend();
std::vector<Place> ModelControlsAndButtonRow();
std::vector<Place> MonthGrid();
std::vector<Place> NavigationPanelsAndMiniCalendar();
const std::vector<Place>& MainWindowDesign();

// Makes the controls of the places first to last, in creation order.
void MakePlaces(MainWindow& window, int first, int last);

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
    if (s.textUnit) c.SetTextUnit(*s.textUnit);
  }
  if constexpr (HasBackdrop<C>) {
    if (s.backdrop) c.SetBackdrop(s.backdrop());
  }
}

template <class C, class R, class... A>
auto Calling(MainWindow& window, R (MainWindow::*method)(C&, A...)) {
  return [&window, method](C& me, A... args) { return (window.*method)(me, args...); };
}

template <class C>
void AttachHandlers(MainWindow& window, C& c, const Handlers<C>& on) {
  if constexpr (HasAction<C>) {
    if (on.Action) c.OnAction(Calling(window, on.Action));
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
template <class C>
C& FindAgain(const MainWindow& window, const platform::ControlDesign& id) {
  if (id.index == platform::kNotInArray) return window.Get<C>(id.name);
  return window.Get<C>(id.name, id.index);
}

// One control of the design: made, constructed, registered, its settings set on it as found again by
// name, its property block applied, its handlers attached.
template <class C>
void Make(MainWindow& window, const Row<C>& row) {
  const platform::ControlDesign& id = row.design.control;
  C& made = window.New<C>();
  if constexpr (IsArrayMember<C>) made.Constructor(id.index);
  window.AddControl(id.name, made);
  ApplySettings(FindAgain<C>(window, id), row.set);
  window.SetProperties(made, row.design);
  AttachHandlers(window, made, row.on);
}

template <class C>
const Row<C>& FirstRowOf() {
  for (const Place& place : MainWindowDesign()) {
    if (const auto* row = std::get_if<Row<C>>(&place.row)) return *row;
  }
  throw platform::NilObjectException("The design has no member of this array.");
}

// A member made at run time: the settings, property block and handlers of the array's first member in
// creation order, then registered under the array's name, where it becomes the next member. It needs
// the main window, whose methods its handlers are.
template <class C>
void CopyFirstMember(C& copy) {
  auto* window = dynamic_cast<MainWindow*>(&copy.GetWindow());
  if (window == nullptr)
    throw platform::TypeMismatchException("A main window's array member in another window.");
  const Row<C>& first = FirstRowOf<C>();
  ApplySettings(copy, first.set);
  window->SetProperties(copy, first.design);
  AttachHandlers(*window, copy, first.on);
  copy.SetIndex(0);
  window->AddControl(first.design.control.name, copy);
}

}  // namespace cyclora::layout
