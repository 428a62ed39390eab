#pragma once

// The main window's design as data, in the rows of window_design.h:
//
//   {31, RoundedEditFieldCanvasRow{
//            .design = {.control = {...}, .useFocusRing = false},
//            .on = {.Open = &MainWindow::rcanvas_Open}}}
//
// The number is the control's place in the creation order. A member made at run time copies its
// array's first row (CopyFirstMember).

#include <variant>
#include <vector>

#include "mainwindow/layout/main_window.h"
#include "mainwindow/layout/rounded_edit_field.h"
#include "mainwindow/layout/window_design.h"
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

template <class C>
using Row = DesignRow<MainWindow, C>;
template <class C>
using Handlers = EventHandlers<MainWindow, C>;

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
