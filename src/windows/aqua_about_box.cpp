/*
 * Builds the about box from a table of rows and closes the gaps left by rows that have nothing to
 * show. CreateControls makes the controls in table order, and their Open handlers then replace the
 * placeholder texts with constants, the application's version or catalog texts. A handler without
 * content calls hideControl, which moves the later controls up and shrinks the window. That works
 * only while the table runs from top to bottom and the rows are hidden in that order. Closing the
 * window enables the main window's controls again.
 */
#include "windows/aqua_about_box.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "mainwindow/layout/window_design.h"
#include "mainwindow/main_controls_switch.h"
#include "platform/core/program_context.h"
#include "shell/app.h"
#include "shell/pictures.h"
#include "shell/texts/textos.h"
#include "windows/error_context.h"

namespace cyclora {
namespace {

constexpr char kProductName[] = "Cyclora Calculator";
constexpr char kCopyright[] = "\u00A9 2025, 2026 Quillmark";
constexpr char kHomePageText[] = "https://www.cyclora.example";
constexpr char kHomePageURL[] = "https://www.cyclora.example/";
// A mask with a single bit set (1 << 3). Event_Open passes it as the attributes to clear, with 0
// for those to set.
constexpr std::uint32_t kCollapseBox = 8;

// A catalog treats an empty entry as none, so a translation takes a row out with a blank one.
bool IsBlank(const std::string& text) {
  // True for an empty text as well, since nothing is found in it either. Only these four
  // characters count as blank; a no-break space is content and keeps the row.
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// The variant lets one list hold rows for four kinds of control, each with handlers typed for its
// own kind.
template <class C>
using Row = layout::DesignRow<AquaAboutBox, C>;
using AnyRow =
    std::variant<Row<platform::Canvas>, Row<platform::StaticText>, Row<platform::TextArea>, Row<StaticURL>>;

// Left 20 and width 236 end at 256, which leaves the same margin of 20 in a window 276 wide.
platform::ControlDesign At(const char* name, int top, int height) {
  return {.name = name, .left = 20, .top = top, .width = 236, .height = height};
}

Row<platform::StaticText> Centred(const char* name, int top, int height, double size, const char* text,
                                  void (AquaAboutBox::*open)(platform::StaticText&)) {
  return {.set = {.textSize = size},
          .design = {.control = At(name, top, height), .text = text, .multiline = true, .textAlign = 1},
          .on = {.Open = open}};
}

// The rows' texts are placeholders that their Open handlers replace.
std::vector<AnyRow> AboutBoxDesign() {
  // Order matters here: hideControl takes the next control in creation order as the next row down.
  // A new row has to be inserted at its vertical place, not appended.
  return {
      Row<platform::Canvas>{
          .set = {.backdrop = pictures::cycicon},
          .design = {.control = {.name = "icon", .left = 72, .top = 14, .width = 133, .height = 130}}},
      Row<platform::StaticText>{.set = {.textSize = 14},
                                .design = {.control = At("name", 147, 19),
                                           .text = "Application Name",
                                           .bold = true,
                                           .textAlign = 1},
                                .on = {.Open = &AquaAboutBox::name_Open}},
      Centred("version", 174, 12, 10, "Version", &AquaAboutBox::version_Open),
      Centred("description", 194, 39, 11, "Description", &AquaAboutBox::description_Open),
      Row<platform::TextArea>{
          .set = {.textSize = 10},
          .design = {.control = At("credits", 235, 81), .text = "Credits", .alignment = 2, .readOnly = true},
          .on = {.Open = &AquaAboutBox::credits_Open}},
      Row<platform::Canvas>{
          .design = {.control = {.name = "quorbitlogo", .left = 33, .top = 326, .width = 210, .height = 30}},
          .on = {.Open = &AquaAboutBox::quorbitlogo_Open}},
      Centred("copyright", 368, 12, 10, "Copyright", &AquaAboutBox::copyright_Open),
      Row<StaticURL>{.set = {.textSize = 10},
                     .design = {.control = At("homePage", 380, 13),
                                .text = "Home page",
                                .textColor = layout::Rgb(0x0000CC),
                                .underline = true,
                                .textAlign = 1},
                     .on = {.Open = &AquaAboutBox::homePage_Open}},
  };
}

}  // namespace

// Uses the same slot as IfExists, so both refer to the one window.
AquaAboutBox& AquaAboutBox::AquaAboutBox_() {
  return platform::ProgramGlobal<platform::WindowSlot<AquaAboutBox>>().Get();
}

AquaAboutBox* AquaAboutBox::IfExists() {
  return platform::ProgramGlobal<platform::WindowSlot<AquaAboutBox>>().IfExists();
}

// The accessors find a control by the name in its table row, so the two strings have to change
// together, and the type asked for has to be the one the row makes.
platform::Canvas& AquaAboutBox::icon() const {
  return Get<platform::Canvas>("icon");
}

platform::StaticText& AquaAboutBox::name() const {
  return Get<platform::StaticText>("name");
}

platform::StaticText& AquaAboutBox::version() const {
  return Get<platform::StaticText>("version");
}

platform::StaticText& AquaAboutBox::description() const {
  return Get<platform::StaticText>("description");
}

platform::TextArea& AquaAboutBox::credits() const {
  return Get<platform::TextArea>("credits");
}

platform::Canvas& AquaAboutBox::quorbitlogo() const {
  return Get<platform::Canvas>("quorbitlogo");
}

platform::StaticText& AquaAboutBox::copyright() const {
  return Get<platform::StaticText>("copyright");
}

StaticURL& AquaAboutBox::homePage() const {
  return Get<StaticURL>("homePage");
}

// The height of 407 counts every row, the logo included: the last ends at 380 + 13 = 393, leaving
// 14 below it, as much as there is above the icon.
void AquaAboutBox::Layout() {
  // No menu bar of its own: the application's stays in force, and its shortcuts reach this window.
  SetProperties(
      platform::WindowDesign{.placement = 2, .width = 276, .height = 407, .frame = 3, .composite = true});
}

void AquaAboutBox::CreateControls() {
  for (const AnyRow& row : AboutBoxDesign()) layout::Make(*this, row);
}

void AquaAboutBox::name_Open(platform::StaticText& me) {
  WithContext("AquaAboutBox.Name.Open", [&] { me.SetText(kProductName); });
}

void AquaAboutBox::version_Open(platform::StaticText& me) {
  WithContext("AquaAboutBox.Version.Open", [&] { me.SetText(App_().ShortVersion()); });
}

void AquaAboutBox::description_Open(platform::StaticText& me) {
  WithContext("AquaAboutBox.Description.Open", [&] {
    // Read once, so that the text tested is also the text shown.
    const std::string text = Textos::kAppAboutBoxDescription();
    if (IsBlank(text)) {
      hideControl(me);
    } else {
      me.SetText(text);
    }
  });
}

void AquaAboutBox::credits_Open(platform::TextArea& me) {
  WithContext("AquaAboutBox.Credits.Open", [&] {
    const std::string text = Textos::kAppAboutBoxCredits();
    if (IsBlank(text)) {
      hideControl(me);
    } else {
      me.SetText(text);
    }
  });
}

void AquaAboutBox::quorbitlogo_Open(platform::Canvas& me) {
  WithContext("AquaAboutBox.QuorbitLogo.Open", [&] { hideControl(me); });
}

void AquaAboutBox::copyright_Open(platform::StaticText& me) {
  WithContext("AquaAboutBox.Copyright.Open", [&] { me.SetText(kCopyright); });
}

// Runs inside the link label's own Open, after it has made itself blue and underlined.
void AquaAboutBox::homePage_Open(StaticURL& me) {
  WithContext("AquaAboutBox.HomePage.Open", [&] {
    me.SetText(kHomePageText);
    me.SetURL(kHomePageURL);
    // Without a text the label shows its address, and without an address the row goes. The address
    // therefore has to be set before these two tests.
    if (me.Text().empty()) me.SetText(me.URL());
    if (me.URL().empty()) hideControl(me);
  });
}

void AquaAboutBox::AddMenuHandlers() {
  AddMenuHandler("FileClose", [this] { return FileClose_Action(); });
}

// The Close item is enabled by its menu definition.
void AquaAboutBox::Event_EnableMenuItems() {
  WithContext("AquaAboutBox.EnableMenuItems", [] {});
}

void AquaAboutBox::Event_Open() {
  WithContext("AquaAboutBox.Open", [this] {
    // A floating window with a close box only; the call's status tells nothing the box needs.
    platform::ChangeWindowAttributes(*this, 0, kCollapseBox);
  });
}

// Placed in the Close event and not in FileClose_Action, so that it does not depend on the menu
// command having closed the window.
void AquaAboutBox::Event_Close() {
  Module1::botonesmain(true);
}

bool AquaAboutBox::FileClose_Action() {
  return WithContext("AquaAboutBox.FileClose", [this] {
    Close();
    return false;
  });
}

// Rows have to be hidden from the top down, because a hidden control stays in the list and moves
// as well. Credits and then logo close 91 + 42 = 133. The other way round, the logo has already
// moved to 284 when credits is measured, so only 49 more would be closed.
void AquaAboutBox::hideControl(platform::Control& c) {
  WithContext("AquaAboutBox.HideControl", [&] {
    // A second call for the same row would otherwise close a gap that is no longer there and pull
    // the rows below over those above.
    if (!c.Visible()) return;
    int i = 0;
    while (&ControlAt(i) != &c) ++i;  // a control of another window runs off the end of the list
    // The last control has no successor, so the window's bottom edge stands in: for the home page
    // 407 - 380 = 27.
    const int below = i + 1 < ControlCount() ? ControlAt(i + 1).Top() : Height();
    // Worked out before the loop, which changes the positions it is taken from.
    const int gap = below - c.Top();
    c.SetVisible(false);
    for (int j = i; j < ControlCount(); ++j) ControlAt(j).SetTop(ControlAt(j).Top() - gap);
    SetHeight(Height() - gap);
  });
}

}  // namespace cyclora
