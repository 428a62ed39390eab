// The preferences window's controls as data, in creation order.

#include <optional>
#include <variant>
#include <vector>

#include "mainwindow/layout/window_design.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/group_box.h"
#include "platform/widgets/lists.h"
#include "platform/widgets/static_text.h"
#include "shell/texts/textos.h"
#include "windows/preferences.h"

namespace cyclora {
namespace {

using layout::TextConstant;
// Binding the window class here makes each row's handlers member functions of preferences, so a
// handler with another control type in its signature does not compile.
template <class C>
using Row = layout::DesignRow<preferences, C>;
using AnyRow = std::variant<Row<platform::GroupBox>, Row<platform::StaticText>, Row<platform::PopupMenu>,
                            Row<platform::PushButton>, Row<platform::CheckBox>>;

// Positions count from the window's corner, also for a control with a parent. StaticText1 has top
// 87 inside GroupBox1, which runs from 64 to 143; counted from the box, which is only 79 high, it
// would fall below it.
platform::ControlDesign At(const char* name, int left, int top, int width, int height,
                           const char* parent = "") {
  return {.name = name, .left = left, .top = top, .width = width, .height = height, .initialParent = parent};
}

Row<platform::StaticText> Label(platform::ControlDesign at, TextConstant text,
                                std::optional<int> align = {}) {
  return {.set = {.text = text}, .design = {.control = at, .textAlign = align}};
}

// The lists get their rows from the window's Open.
Row<platform::PopupMenu> List(platform::ControlDesign at) {
  return {.design = {.control = at}};
}

// An omitted value stays unset rather than becoming false, and a null action means the box has no
// handler of its own, as with CheckBox2 and CheckBox3.
Row<platform::CheckBox> Box(platform::ControlDesign at, TextConstant caption, std::optional<bool> value = {},
                            void (preferences::*action)(platform::CheckBox&) = nullptr) {
  return {.set = {.caption = caption}, .design = {.control = at, .value = value}, .on = {.Action = action}};
}

// The names are lookup keys: durmens, fertpre, fertpost and PushButton1 are fetched by these exact
// strings, so renaming one here breaks its callers without a compile error. GroupBox1 stands ahead
// of the four controls that name it as parent; keep that order, since rows are made from top to
// bottom.
std::vector<AnyRow> PreferencesDesign() {
  return {
      Row<platform::GroupBox>{
          .set = {.caption = Textos::k202},
          .design = {.control = At("GroupBox1", 20, 64, 226, 79), .textFont = "SmallSystem", .textSize = 12}},
      Label(At("StaticText1", 29, 87, 125, 20, "GroupBox1"), Textos::k203),
      Label(At("StaticText2", 28, 114, 125, 20, "GroupBox1"), Textos::k204),
      List(At("fertpost", 187, 113, 50, 20, "GroupBox1")),
      List(At("fertpre", 187, 86, 50, 20, "GroupBox1")),
      Row<platform::PushButton>{
          .design = {.control = At("PushButton1", 93, 264, 80, 20), .caption = "Ok", .isDefault = true},
          .on = {.Action = &preferences::PushButton1_Action}},
      Label(At("StaticText3", 20, 24, 164, 20), Textos::k201, 2),
      List(At("durmens", 196, 23, 50, 20)),
      Box(At("CheckBox1", 29, 155, 208, 38), Textos::k205, {}, &preferences::CheckBox1_Action),  // off
      // Right of the window's edge: never seen, and nothing uses them.
      Row<platform::StaticText>{.design = {.control = At("StaticText4", 320, 65, 92, 20), .text = "k206"}},
      List(At("PopupMenu1", 417, 64, 111, 20)),
      Box(At("CheckBox2", 29, 199, 208, 19), Textos::k207, true),
      Box(At("CheckBox3", 29, 224, 208, 19), Textos::k208, true),
  };
}

}  // namespace

void preferences::CreateControls() {
  // The loop keeps the temporary vector alive until its last row is made.
  for (const AnyRow& row : PreferencesDesign()) layout::Make(*this, row);
}

}  // namespace cyclora
