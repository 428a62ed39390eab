/*
 * Holds three secondary windows to their exact designs: class, parent, place and font of every
 * control, in creation order. Of writes one expected row, FontOf puts a control's font into a
 * short text, and ExpectControls compares a window with its rows by index. One test opens all
 * three in a single runtime, the preferences through their accessor and the other two through menu
 * items of the main window. Moving or restyling a control in a design therefore means changing its
 * row here.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "cyclora/shell/shell_support.h"
#include "mainwindow/layout/main_window.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/group_box.h"
#include "platform/widgets/lists.h"
#include "platform/widgets/static_text.h"
#include "platform/widgets/text_field.h"
#include "platform/widgets/text_support.h"
#include "windows/aqua_about_box.h"
#include "windows/ayuda.h"
#include "windows/html_field.h"
#include "windows/preferences.h"
#include "windows/static_url.h"

namespace cyclora::testing {
namespace {

// One control as its window holds it: its exact class, its parent ("" the window), its place and its
// font ("" for a control without text).
struct Control {
  std::string name;
  // A type_index, because std::type_info itself cannot be copied into a struct that is kept in a
  // vector.
  std::type_index type;
  std::string parent;
  // The place is counted from the window even for a control inside a group box: fertpost ends at
  // 187 + 50 = 237, left of the group's right edge at 20 + 226 = 246.
  int left, top, width, height;
  std::string font;
};

// T has to be the exact class and not a base of it. StaticURL is also a StaticText, but a row
// written with StaticText would not match it.
template <class T>
Control Of(const char* name, const char* parent, int left, int top, int width, int height, const char* font) {
  return {name, typeid(T), parent, left, top, width, height, font};
}

// Builds the text from the font name, the size and then the styles in a fixed order, as in "System
// 14 bold". Expected rows have to keep that order.
std::string FontOf(const platform::Control& c) {
  const auto* f = dynamic_cast<const platform::FontProperties*>(&c);
  if (f == nullptr) return "";
  // The cast drops any fraction of the size, so a row can tell whole sizes apart and no more.
  std::string font = f->TextFont() + " " + std::to_string(static_cast<int>(f->TextSize()));
  if (f->Bold()) font += " bold";
  if (f->Italic()) font += " italic";
  if (f->Underline()) font += " underline";
  return font;
}

// Every control of the window, in creation order, registered in that order under its own name.
void ExpectControls(const platform::Window& window, const std::vector<Control>& expected) {
  // A fatal check returns from this function and not from the test, so the windows after this one
  // are still compared. It also keeps expected[i] within the vector.
  ASSERT_EQ(window.ControlCount(), static_cast<int>(expected.size()));
  ASSERT_EQ(window.MemberCount(), static_cast<int>(expected.size()));
  for (int i = 0; i < window.ControlCount(); ++i) {
    const platform::Control& c = window.ControlAt(i);
    const Control& e = expected[i];
    EXPECT_EQ(c.Name(), e.name) << i;
    EXPECT_EQ(window.MemberName(i), e.name) << i;
    // Looking the name up must lead back to this very control. Two controls with one name would
    // fail here, since Find can give just one of them.
    EXPECT_EQ(window.Find(e.name), &c) << e.name;
    // On a reference to a polymorphic object typeid gives the class of the object itself, not
    // platform::Control.
    EXPECT_TRUE(std::type_index(typeid(c)) == e.type) << e.name << " is a " << typeid(c).name();
    EXPECT_EQ(c.ParentControl() == nullptr ? "" : c.ParentControl()->Name(), e.parent) << e.name;
    // Compared as one vector, so that a failure prints all four numbers. The outer parentheses
    // keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ((std::vector<int>{c.Left(), c.Top(), c.Width(), c.Height()}),
              (std::vector<int>{e.left, e.top, e.width, e.height}))
        << e.name;
    EXPECT_EQ(FontOf(c), e.font) << e.name;
  }
}

TEST(SecondaryWindowDesigns, EachWindowMakesItsControlsInCreationOrder) {
  TestRuntime run;
  run.Start(Startup);
  UiDriver ui;
  MainWindow& main = MainWindow::main_();

  using platform::PopupMenu;
  using platform::StaticText;
  ExpectControls(preferences::preferences_(),
                 {Of<platform::GroupBox>("GroupBox1", "", 20, 64, 226, 79, "SmallSystem 12"),
                  Of<StaticText>("StaticText1", "GroupBox1", 29, 87, 125, 20, "System 0"),
                  Of<StaticText>("StaticText2", "GroupBox1", 28, 114, 125, 20, "System 0"),
                  Of<PopupMenu>("fertpost", "GroupBox1", 187, 113, 50, 20, "System 0"),
                  Of<PopupMenu>("fertpre", "GroupBox1", 187, 86, 50, 20, "System 0"),
                  Of<platform::PushButton>("PushButton1", "", 93, 264, 80, 20, "System 0"),
                  Of<StaticText>("StaticText3", "", 20, 24, 164, 20, "System 0"),
                  Of<PopupMenu>("durmens", "", 196, 23, 50, 20, "System 0"),
                  Of<platform::CheckBox>("CheckBox1", "", 29, 155, 208, 38, "System 0"),
                  Of<StaticText>("StaticText4", "", 320, 65, 92, 20, "System 0"),
                  Of<PopupMenu>("PopupMenu1", "", 417, 64, 111, 20, "System 0"),
                  Of<platform::CheckBox>("CheckBox2", "", 29, 199, 208, 19, "System 0"),
                  Of<platform::CheckBox>("CheckBox3", "", 29, 224, 208, 19, "System 0")});
  EXPECT_EQ(preferences::preferences_().Get<StaticText>("StaticText3").TextAlign(), 2) << "against its list";

  ui.ChooseMenu(main, "MyAppHelp");
  // IfExists does not make the window, so this shows that the menu item did. It is fatal because
  // the pointer is dereferenced next.
  ASSERT_NE(ayuda::IfExists(), nullptr);
  ExpectControls(*ayuda::IfExists(),
                 {Of<HTMLField>("HTMLField1", "", 9, 54, 444, 292, "System 0"),
                  Of<StaticText>("StaticText1", "", 147, 396, 168, 20, "smallSystem 0"),
                  Of<PopupMenu>("PopupMenu1", "", 70, 18, 322, 20, "System 0"),
                  Of<platform::PushButton>("PushButton1", "", 55, 364, 352, 20, "System 0")});
  // The tab order follows the creation order, from 0 to 3.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ayuda::IfExists()->ControlAt(i).TabIndex(), i);

  // As the box opens, the logo row goes and the two rows below it move up into its place.
  ui.ChooseMenu(main, "AppleAbout");
  ASSERT_NE(AquaAboutBox::IfExists(), nullptr);
  ExpectControls(*AquaAboutBox::IfExists(),
                 {Of<platform::Canvas>("icon", "", 72, 14, 133, 130, ""),
                  Of<StaticText>("name", "", 20, 147, 236, 19, "System 14 bold"),
                  Of<StaticText>("version", "", 20, 174, 236, 12, "System 10"),
                  Of<StaticText>("description", "", 20, 194, 236, 39, "System 11"),
                  Of<platform::TextArea>("credits", "", 20, 235, 236, 81, "System 10"),
                  Of<platform::Canvas>("quorbitlogo", "", 33, 284, 210, 30, ""),
                  Of<StaticText>("copyright", "", 20, 326, 236, 12, "System 10"),
                  Of<StaticURL>("homePage", "", 20, 338, 236, 13, "System 10 underline")});
  const AquaAboutBox& box = *AquaAboutBox::IfExists();
  // The link row is reached through its StaticText base, so all five rows can go through the same
  // checks.
  for (const StaticText* row : std::vector<const StaticText*>{&box.name(), &box.version(), &box.description(),
                                                              &box.copyright(), &box.homePage()}) {
    EXPECT_EQ(row->TextAlign(), 1) << row->Name() << " centred";
    EXPECT_EQ(row->Multiline(), row != &box.name() && row != &box.homePage()) << row->Name();
  }
  const platform::TextArea& credits = box.credits();
  EXPECT_EQ(credits.Alignment(), 2) << "centred";
  EXPECT_TRUE(credits.ReadOnly() && credits.Border() && credits.ScrollBarVertical());
  EXPECT_FALSE(credits.ScrollBarHorizontal());
  EXPECT_EQ(credits.BackColor(), platform::Color::FromRgb(0xFFFFFF));
}

}  // namespace
}  // namespace cyclora::testing
