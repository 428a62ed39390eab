/*
 * Builds the help window from a table of control rows and shows the page of whichever topic the
 * popup has selected. The rows become controls in CreateControls; Event_Open then refills the
 * popup from a comma-separated text and renders the first page. After that, a change in the popup
 * picks a page purely by row position, so the topic text and kTopicPages must keep the same order.
 * Leaving by the button or by closing gives the main window, if there is one, MenuBar1_ back and
 * calls botonesmain(true).
 */
#include "windows/ayuda.h"

#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "mainwindow/layout/main_window.h"
#include "mainwindow/layout/window_design.h"
#include "mainwindow/main_controls_switch.h"
#include "platform/core/program_context.h"
#include "platform/core/text.h"
#include "platform/widgets/static_text.h"
#include "shell/menu_bars.h"
#include "shell/pictures.h"
#include "shell/texts/textos.h"
#include "windows/html_field.h"

namespace cyclora {
namespace {

// The page of each row of the topic popup, by position: pages 03 and 07 have no topic.
std::string (*const kTopicPages[])() = {Textos::kayuda00, Textos::kayuda01, Textos::kayuda02,
                                        Textos::kayuda04, Textos::kayuda05, Textos::kayuda06};

// The variant lets rows for different control classes sit in one ordered list.
template <class C>
using Row = layout::DesignRow<ayuda, C>;
using AnyRow = std::variant<Row<HTMLField>, Row<platform::StaticText>, Row<platform::PopupMenu>,
                            Row<platform::PushButton>>;

// Each on the window's vertical centre line.
std::vector<AnyRow> HelpDesign() {
  // The centre line is x = 231, half the window width of 462: the popup gives 70 + 322 / 2 and the
  // button 55 + 352 / 2. A new window width means new left values here. The names are the keys the
  // handlers pass to Get, so rename them in both places.
  return {
      Row<HTMLField>{
          .design = {.control = {.name = "HTMLField1", .left = 9, .top = 54, .width = 444, .height = 292},
                     .readOnly = true}},
      Row<platform::StaticText>{.set = {.text = Textos::k013},
                                .design = {.control = {.name = "StaticText1",
                                                       .left = 147,
                                                       .top = 396,
                                                       .width = 168,
                                                       .height = 20,
                                                       .tabIndex = 1},
                                           .textFont = "smallSystem",
                                           .textAlign = 1}},
      // The window's Open replaces the rows of the design.
      Row<platform::PopupMenu>{.design = {.control = {.name = "PopupMenu1",
                                                      .left = 70,
                                                      .top = 18,
                                                      .width = 322,
                                                      .height = 20,
                                                      .tabIndex = 2},
                                          .initialValue = Textos::k501(),
                                          .listIndex = 0},
                               .on = {.Change = &ayuda::PopupMenu1_Change}},
      Row<platform::PushButton>{.set = {.caption = Textos::k502},
                                .design = {.control = {.name = "PushButton1",
                                                       .left = 55,
                                                       .top = 364,
                                                       .width = 352,
                                                       .height = 20,
                                                       .tabIndex = 3},
                                           .isDefault = true},
                                .on = {.Action = &ayuda::PushButton1_Action}},
  };
}

}  // namespace

// Shares one program-wide slot with IfExists, so both speak of the same window.
ayuda& ayuda::ayuda_() {
  return platform::ProgramGlobal<platform::WindowSlot<ayuda>>().Get();
}

ayuda* ayuda::IfExists() {
  return platform::ProgramGlobal<platform::WindowSlot<ayuda>>().IfExists();
}

void ayuda::Layout() {
  SetBackdrop(pictures::backg1());
  SetMenuBar(&MenuBar2_());
  SetProperties(platform::WindowDesign{.placement = 3,
                                       .width = 462,
                                       .height = 418,
                                       .frame = 3,
                                       .composite = true,
                                       .title = "Ayuda",
                                       .minimizeButton = false});
}

void ayuda::CreateControls() {
  // The rows live only until this loop ends; no control may keep a pointer into them.
  for (const AnyRow& row : HelpDesign()) layout::Make(*this, row);
}

void ayuda::PopupMenu1_Change(platform::PopupMenu& popup) {
  const int row = popup.ListIndex();
  // A negative row or one beyond the table leaves the present page showing. With six pages, rows 0
  // to 5 pass; row 3 gives kayuda04, not kayuda03.
  if (row < 0 || row >= static_cast<int>(std::size(kTopicPages))) return;
  Get<HTMLField>("HTMLField1").Render(kTopicPages[row]());
}

void ayuda::PushButton1_Action(platform::PushButton&) {
  Module1::botonesmain(true);
  // IfExists keeps this from making a main window merely to set its menu bar.
  if (MainWindow* window = MainWindow::IfExists()) window->SetMenuBar(&MenuBar1_());
  // Hidden, not closed, so the chosen topic is still there when the window is shown again.
  SetVisible(false);
}

void ayuda::Event_Open() {
  // Takes the place of the fixed title given in Layout.
  SetTitle(Textos::k500());
  auto& topics = Get<platform::PopupMenu>("PopupMenu1");
  // Rows left from the design would push the topics down and break their match with kTopicPages.
  topics.DeleteAllRows();
  const std::string list = Textos::k501();
  const int count = platform::CountFields(list, ",");
  // Fields count from 1 and rows from 0, so field 1 becomes row 0. A comma inside a topic's name
  // would split it and shift all later topics.
  for (int i = 1; i <= count; ++i) topics.AddRow(platform::NthField(list, ",", i));
  // Row 0 belongs to the page rendered below, so popup and field agree whether or not this call
  // raises Change.
  topics.SetListIndex(0);
  auto& field = Get<HTMLField>("HTMLField1");
  field.ClearAll();
  field.Render(Textos::kayuda00());
}

// At quit the main window may be gone already: then there is nothing to give back, and none is made.
void ayuda::Event_Close() {
  if (MainWindow* window = MainWindow::IfExists()) window->SetMenuBar(&MenuBar1_());
  // Called with or without a main window, so botonesmain has to allow for its absence.
  Module1::botonesmain(true);
}

}  // namespace cyclora
