#include "windows/ayuda.h"

#include <iterator>
#include <string>

#include "mainwindow/layout/main_window.h"
#include "mainwindow/main_controls_switch.h"
#include "platform/core/color.h"
#include "platform/core/program_context.h"
#include "platform/core/text.h"
#include "platform/widgets/static_text.h"
#include "shell/menu_bars.h"
#include "shell/pictures.h"
#include "shell/texts/textos.h"
#include "windows/html_field.h"

namespace cyclora {
namespace {

constexpr platform::Color kWhite = platform::Color::FromRgb(0xFFFFFF);
constexpr platform::Color kBlack = platform::Color::FromRgb(0x000000);

// The page of each row of the topic popup, by position: pages 03 and 07 have no topic.
std::string (*const kTopicPages[])() = {Textos::kayuda00, Textos::kayuda01, Textos::kayuda02,
                                        Textos::kayuda04, Textos::kayuda05, Textos::kayuda06};

}  // namespace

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
                                       .minWidth = 64,
                                       .minHeight = 64,
                                       .maxWidth = 32000,
                                       .maxHeight = 32000,
                                       .frame = 3,
                                       .composite = true,
                                       .hasBackColor = false,
                                       .backColor = kWhite,
                                       .title = "Ayuda",
                                       .visible = true,
                                       .fullScreen = false,
                                       .menuBarVisible = true,
                                       .closeButton = true,
                                       .resizeable = false,
                                       .liveResize = false,
                                       .maximizeButton = false,
                                       .minimizeButton = false,
                                       .macProcID = 0});
}

void ayuda::CreateControls() {
  _CreateControls0();
}

void ayuda::_CreateControls0() {
  auto& field = New<HTMLField>();
  AddControl("HTMLField1", field);
  SetProperties(field, platform::TextFieldDesign{.control = {.name = "HTMLField1",
                                                             .left = 9,
                                                             .top = 54,
                                                             .width = 444,
                                                             .height = 292,
                                                             .visible = true,
                                                             .enabled = true,
                                                             .autoDeactivate = true,
                                                             .tabIndex = 0},
                                                 .text = "",
                                                 .textFont = "System",
                                                 .textColor = kBlack,
                                                 .backColor = kWhite,
                                                 .bold = false,
                                                 .italic = false,
                                                 .underline = false,
                                                 .alignment = 0,
                                                 .limitText = 0,
                                                 .border = true,
                                                 .useFocusRing = true,
                                                 .readOnly = true,
                                                 .password = false,
                                                 .acceptTabs = false});

  auto& copyright = New<platform::StaticText>();
  AddControl("StaticText1", copyright);
  copyright.SetText(Textos::k013());
  SetProperties(copyright, platform::StaticTextDesign{.control = {.name = "StaticText1",
                                                                  .left = 147,
                                                                  .top = 396,
                                                                  .width = 168,
                                                                  .height = 20,
                                                                  .visible = true,
                                                                  .enabled = true,
                                                                  .autoDeactivate = true,
                                                                  .tabIndex = 1},
                                                      .textFont = "smallSystem",
                                                      .textColor = kBlack,
                                                      .multiline = false,
                                                      .textAlign = 1});

  auto& topics = New<platform::PopupMenu>();
  AddControl("PopupMenu1", topics);
  SetProperties(topics, platform::PopupMenuDesign{.control = {.name = "PopupMenu1",
                                                              .left = 70,
                                                              .top = 18,
                                                              .width = 322,
                                                              .height = 20,
                                                              .visible = true,
                                                              .enabled = true,
                                                              .autoDeactivate = true,
                                                              .tabIndex = 2},
                                                  .initialValue = Textos::k501(),
                                                  .listIndex = 0,
                                                  .textFont = "System"});
  topics.OnChange([this](platform::PopupMenu& me) { PopupMenu1_Change(me); });

  auto& close = New<platform::PushButton>();
  AddControl("PushButton1", close);
  close.SetCaption(Textos::k502());
  SetProperties(close, platform::PushButtonDesign{.control = {.name = "PushButton1",
                                                              .left = 55,
                                                              .top = 364,
                                                              .width = 352,
                                                              .height = 20,
                                                              .visible = true,
                                                              .enabled = true,
                                                              .autoDeactivate = true,
                                                              .tabIndex = 3},
                                                  .textFont = "System",
                                                  .isDefault = true,
                                                  .cancel = false});
  close.OnAction([this](platform::PushButton& me) { PushButton1_Action(me); });
}

void ayuda::PopupMenu1_Change(platform::PopupMenu& popup) {
  const int row = popup.ListIndex();
  if (row < 0 || row >= static_cast<int>(std::size(kTopicPages))) return;
  Get<HTMLField>("HTMLField1").Render(kTopicPages[row]());
}

void ayuda::PushButton1_Action(platform::PushButton&) {
  Module1::botonesmain(true);
  if (MainWindow* window = MainWindow::IfExists()) window->SetMenuBar(&MenuBar1_());
  SetVisible(false);
}

void ayuda::Event_Open() {
  SetTitle(Textos::k500());
  auto& topics = Get<platform::PopupMenu>("PopupMenu1");
  topics.DeleteAllRows();
  const std::string list = Textos::k501();
  const int count = platform::CountFields(list, ",");
  for (int i = 1; i <= count; ++i) topics.AddRow(platform::NthField(list, ",", i));
  topics.SetListIndex(0);
  auto& field = Get<HTMLField>("HTMLField1");
  field.ClearAll();
  field.Render(Textos::kayuda00());
}

// At quit the main window may be gone already: then there is nothing to give back, and none is made.
void ayuda::Event_Close() {
  if (MainWindow* window = MainWindow::IfExists()) window->SetMenuBar(&MenuBar1_());
  Module1::botonesmain(true);
}

}  // namespace cyclora
