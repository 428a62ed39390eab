// The preferences window's controls as data, in creation order.

#include <string>
#include <variant>
#include <vector>

#include "platform/core/color.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/group_box.h"
#include "platform/widgets/lists.h"
#include "platform/widgets/static_text.h"
#include "shell/texts/textos.h"
#include "windows/preferences.h"

namespace cyclora {
namespace {

using TextConstant = std::string (*)();  // a Textos constant, looked up when the control is made

// One control: its caption or text from the text table (set before the design block), the block, and
// the window's method wired to its Action.
template <class C, class D>
struct Row {
  // Null means the table gives no text: Make then leaves the caption or text to the design block,
  // as for PushButton1 with its own "Ok".
  TextConstant text = nullptr;
  D design;
  // Null attaches no handler, as for CheckBox2 and CheckBox3.
  void (preferences::*Action)(C&) = nullptr;
};

using GroupBoxRow = Row<platform::GroupBox, platform::GroupBoxDesign>;
using StaticTextRow = Row<platform::StaticText, platform::StaticTextDesign>;
using PopupMenuRow = Row<platform::PopupMenu, platform::PopupMenuDesign>;
using PushButtonRow = Row<platform::PushButton, platform::PushButtonDesign>;
using CheckBoxRow = Row<platform::CheckBox, platform::CheckBoxDesign>;
using AnyRow = std::variant<GroupBoxRow, StaticTextRow, PopupMenuRow, PushButtonRow, CheckBoxRow>;

constexpr platform::Color kBlack = platform::Color::FromRgb(0x000000);

// The coordinates of a control with a parent still count from the window, not from the parent:
// StaticText1 at top 87 lies within GroupBox1, which spans 64 to 143.
platform::ControlDesign At(const char* name, int left, int top, int width, int height,
                           const char* parent = "") {
  return {.name = name, .left = left, .top = top, .width = width, .height = height, .initialParent = parent};
}

StaticTextRow Label(platform::ControlDesign at, TextConstant text, int align) {
  return {.text = text,
          .design = {.control = at, .textFont = "System", .textColor = kBlack, .textAlign = align}};
}

// The lists get their rows from the window's Open.
PopupMenuRow List(platform::ControlDesign at) {
  return {.design = {.control = at, .textFont = "System"}};
}

// The value is the box's state when made, before anything else sets it. The action is optional,
// and only CheckBox1 passes one.
CheckBoxRow Box(platform::ControlDesign at, TextConstant caption, bool value,
                void (preferences::*action)(platform::CheckBox&) = nullptr) {
  return {.text = caption, .design = {.control = at, .textFont = "System", .value = value}, .Action = action};
}

// The order of the rows matters: GroupBox1 comes before the four controls that name it as their
// parent. Other code finds controls by these names, so a renamed row must be renamed there too.
std::vector<AnyRow> PreferencesDesign() {
  return {
      GroupBoxRow{
          .text = Textos::k202,
          .design = {.control = At("GroupBox1", 20, 64, 226, 79), .textFont = "SmallSystem", .textSize = 12}},
      Label(At("StaticText1", 29, 87, 125, 20, "GroupBox1"), Textos::k203, 0),
      Label(At("StaticText2", 28, 114, 125, 20, "GroupBox1"), Textos::k204, 0),
      List(At("fertpost", 187, 113, 50, 20, "GroupBox1")),
      List(At("fertpre", 187, 86, 50, 20, "GroupBox1")),
      PushButtonRow{.design = {.control = At("PushButton1", 93, 264, 80, 20),
                               .caption = "Ok",
                               .textFont = "System",
                               .isDefault = true},
                    .Action = &preferences::PushButton1_Action},
      Label(At("StaticText3", 20, 24, 164, 20), Textos::k201, 2),
      List(At("durmens", 196, 23, 50, 20)),
      Box(At("CheckBox1", 29, 155, 208, 38), Textos::k205, false, &preferences::CheckBox1_Action),
      // Right of the window's edge: never seen, and nothing uses them.
      StaticTextRow{
          .design = {.control = At("StaticText4", 320, 65, 92, 20), .text = "k206", .textFont = "System"}},
      List(At("PopupMenu1", 417, 64, 111, 20)),
      Box(At("CheckBox2", 29, 199, 208, 19), Textos::k207, true),
      Box(At("CheckBox3", 29, 224, 208, 19), Textos::k208, true),
  };
}

// These three concepts ask at compile time which setters a control class has, so that one Make
// serves every row type.
template <class C>
concept HasCaption = requires(C& c) {
  c.SetCaption(std::string());
};
template <class C>
concept HasText = requires(C& c) {
  c.SetText(std::string());
};
template <class C>
concept HasAction = requires(C& c) {
  c.OnAction([](C&) {});
};

// Makes one control from its row. The handler is attached last, so that setting the design's
// values, such as a check box's starting state, cannot call the window's method while the window
// is still being built.
template <class C, class D>
void Make(preferences& window, const Row<C, D>& row) {
  C& made = window.New<C>();
  window.AddControl(row.design.control.name, made);
  if (row.text != nullptr) {
    // A class with both setters gets the caption; with neither, the row's text would be dropped
    // without an error.
    if constexpr (HasCaption<C>) {
      made.SetCaption(row.text());
    } else if constexpr (HasText<C>) {
      made.SetText(row.text());
    }
  }
  window.SetProperties(made, row.design);
  if constexpr (HasAction<C>) {
    if (row.Action != nullptr) {
      // The member pointer is copied into the handler, because the row belongs to a temporary
      // vector that is gone once the controls are made. The window is held by reference and must
      // outlive its controls' events.
      made.OnAction([&window, action = row.Action](C& me) { (window.*action)(me); });
    }
  }
}

}  // namespace

void preferences::CreateControls() {
  _CreateControls0();
}

void preferences::_CreateControls0() {
  // The loop keeps the returned vector alive until its last row is done.
  for (const AnyRow& row : PreferencesDesign()) {
    // The generic lambda lets the compiler pick the Make for the row's own type.
    std::visit([this](const auto& r) { Make(*this, r); }, row);
  }
}

}  // namespace cyclora
