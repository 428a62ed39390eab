#include "windows/aqua_about_box.h"

#include <cstdint>
#include <string>

#include "mainwindow/main_controls_switch.h"
#include "platform/core/color.h"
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
constexpr std::uint32_t kCollapseBox = 8;
constexpr platform::Color kBlack = platform::Color::FromRgb(0x000000);

// A catalog treats an empty entry as none, so a translation takes a row out with a blank one.
bool IsBlank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

AquaAboutBox& AquaAboutBox::AquaAboutBox_() {
  return platform::ProgramGlobal<platform::WindowSlot<AquaAboutBox>>().Get();
}

AquaAboutBox* AquaAboutBox::IfExists() {
  return platform::ProgramGlobal<platform::WindowSlot<AquaAboutBox>>().IfExists();
}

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

void AquaAboutBox::Layout() {
  // No menu bar of its own: the application's stays in force, and its shortcuts reach this window.
  SetProperties(platform::WindowDesign{.placement = 2,
                                       .width = 276,
                                       .height = 407,
                                       .minWidth = 64,
                                       .minHeight = 64,
                                       .maxWidth = 32000,
                                       .maxHeight = 32000,
                                       .frame = 3,
                                       .composite = true,
                                       .hasBackColor = false,
                                       .title = "",
                                       .visible = true,
                                       .fullScreen = false,
                                       .menuBarVisible = true,
                                       .closeButton = true,
                                       .resizeable = false,
                                       .liveResize = false,
                                       .maximizeButton = false,
                                       .minimizeButton = true,
                                       .macProcID = 0});
}

void AquaAboutBox::CreateControls() {
  _CreateControls0();
}

void AquaAboutBox::_CreateControls0() {
  using platform::StaticTextDesign;
  auto label = [](const char* name, int top, int width, int height) {
    return platform::ControlDesign{.name = name, .left = 20, .top = top, .width = width, .height = height};
  };

  auto& icon = New<platform::Canvas>();
  AddControl("icon", icon);
  icon.SetBackdrop(pictures::cycicon());
  SetProperties(icon,
                platform::ControlDesign{.name = "icon", .left = 72, .top = 14, .width = 133, .height = 130});

  auto& name = New<platform::StaticText>();
  AddControl("name", name);
  name.SetTextSize(14);
  SetProperties(name, StaticTextDesign{.control = label("name", 147, 236, 19),
                                       .text = "Application Name",
                                       .textFont = "System",
                                       .textColor = kBlack,
                                       .bold = true,
                                       .multiline = false,
                                       .textAlign = 1});
  name.OnOpen([this](platform::StaticText& me) { name_Open(me); });

  auto& version = New<platform::StaticText>();
  AddControl("version", version);
  version.SetTextSize(10);
  SetProperties(version, StaticTextDesign{.control = label("version", 174, 236, 12),
                                          .text = "Version",
                                          .textFont = "System",
                                          .textColor = kBlack,
                                          .multiline = true,
                                          .textAlign = 1});
  version.OnOpen([this](platform::StaticText& me) { version_Open(me); });

  auto& description = New<platform::StaticText>();
  AddControl("description", description);
  description.SetTextSize(11);
  SetProperties(description, StaticTextDesign{.control = label("description", 194, 236, 39),
                                              .text = "Description",
                                              .textFont = "System",
                                              .textColor = kBlack,
                                              .multiline = true,
                                              .textAlign = 1});
  description.OnOpen([this](platform::StaticText& me) { description_Open(me); });

  auto& credits = New<platform::TextArea>();
  AddControl("credits", credits);
  credits.SetTextSize(10);
  SetProperties(credits, platform::TextAreaDesign{.control = label("credits", 235, 236, 81),
                                                  .text = "Credits",
                                                  .textFont = "System",
                                                  .textColor = kBlack,
                                                  .backColor = platform::Color::FromRgb(0xFFFFFF),
                                                  .alignment = 2,
                                                  .border = true,
                                                  .readOnly = true,
                                                  .scrollBarVertical = true,
                                                  .scrollBarHorizontal = false,
                                                  .multiline = true,
                                                  .styled = false});
  credits.OnOpen([this](platform::TextArea& me) { credits_Open(me); });

  auto& logo = New<platform::Canvas>();
  AddControl("quorbitlogo", logo);
  SetProperties(logo, platform::ControlDesign{
                          .name = "quorbitlogo", .left = 33, .top = 326, .width = 210, .height = 30});
  logo.OnOpen([this](platform::Canvas& me) { quorbitlogo_Open(me); });

  auto& copyright = New<platform::StaticText>();
  AddControl("copyright", copyright);
  copyright.SetTextSize(10);
  SetProperties(copyright, StaticTextDesign{.control = label("copyright", 368, 236, 12),
                                            .text = "Copyright",
                                            .textFont = "System",
                                            .textColor = kBlack,
                                            .multiline = true,
                                            .textAlign = 1});
  copyright.OnOpen([this](platform::StaticText& me) { copyright_Open(me); });

  auto& homePage = New<StaticURL>();
  AddControl("homePage", homePage);
  homePage.SetTextSize(10);
  SetProperties(homePage, StaticTextDesign{.control = label("homePage", 380, 236, 13),
                                           .text = "Home page",
                                           .textFont = "System",
                                           .textColor = platform::Color::FromRgb(0x0000CC),
                                           .underline = true,
                                           .multiline = false,
                                           .textAlign = 1});
  homePage.OnOpen([this](StaticURL& me) { homePage_Open(me); });
}

void AquaAboutBox::name_Open(platform::StaticText& me) {
  WithContext("AquaAboutBox.Name.Open", [&] { me.SetText(kProductName); });
}

void AquaAboutBox::version_Open(platform::StaticText& me) {
  WithContext("AquaAboutBox.Version.Open", [&] { me.SetText(App_().ShortVersion()); });
}

void AquaAboutBox::description_Open(platform::StaticText& me) {
  WithContext("AquaAboutBox.Description.Open", [&] {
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

void AquaAboutBox::Event_Close() {
  Module1::botonesmain(true);
}

bool AquaAboutBox::FileClose_Action() {
  return WithContext("AquaAboutBox.FileClose", [this] {
    Close();
    return false;
  });
}

void AquaAboutBox::hideControl(platform::Control& c) {
  WithContext("AquaAboutBox.HideControl", [&] {
    if (!c.Visible()) return;
    int i = 0;
    while (&ControlAt(i) != &c) ++i;  // a control of another window runs off the end of the list
    const int below = i + 1 < ControlCount() ? ControlAt(i + 1).Top() : Height();
    const int gap = below - c.Top();
    c.SetVisible(false);
    for (int j = i; j < ControlCount(); ++j) ControlAt(j).SetTop(ControlAt(j).Top() - gap);
    SetHeight(Height() - gap);
  });
}

}  // namespace cyclora
