// The legend and the "I want to" panel: places 1 to 38.

#include <optional>

#include "mainwindow/layout/design_shared.h"
#include "shell/pictures.h"
#include "shell/texts/textos.h"

namespace cyclora::layout {
namespace {

// Legend pictures belong to the same control array, Cansex, as the pictures of the month grid,
// which use indexes 0 to 41. The legend takes 47 to 53, so the ResetDayCell calls in calend leave
// it alone. A new legend picture needs an index outside the grid's range.
CansexRow LegendPicture(int index, int top, PictureResource picture) {
  // The picture is named as a resource and looked up only when the control is made, since the
  // design table is built once. Left and top are window coordinates even though a parent is named:
  // 366 lies 10 pixels inside GroupBox2, which begins at 356.
  return {.set = {.backdrop = picture},
          .design = {.control = {.name = "Cansex",
                                 .index = index,
                                 .left = 366,
                                 .top = top,
                                 .width = 24,
                                 .height = 24,
                                 .initialParent = "GroupBox2"}}};
}

// Labels start 6 pixels right of the pictures, which end at 366 + 24 = 390, and stop at 486,
// inside the box's edge at 492. Each row passes its own top, because a label sits one to four
// pixels lower than its picture, by no fixed offset.
StaticTextRow LegendLabel(const char* name, int top, TextConstant text) {
  return {.set = {.text = text, .textSize = 12},
          .design = {.control = {.name = name,
                                 .left = 396,
                                 .top = top,
                                 .width = 90,
                                 .height = 20,
                                 .initialParent = "GroupBox2"},
                     .textFont = "SmallSystem"}};
}

// The width varies because the label above the date field takes 167 pixels, which ends exactly on
// the box's right edge: 514 + 167 = 506 + 175 = 681. The other two stop at 677.
StaticTextRow InputLabel(const char* name, int top, int width, TextConstant text) {
  return {.set = {.text = text},
          .design = {.control = {.name = name,
                                 .left = 514,
                                 .top = top,
                                 .width = width,
                                 .height = 20,
                                 .initialParent = "GroupBox3"}}};
}

// A pair of arrows stands 6 pixels right of its frame, which ends at 523 + 92 = 615. Its top is
// the frame's less 2 (198 for 200), so its 23 pixels reach slightly past the frame above and
// below. The handlers step one particular field, so each pair needs those of the field beside it.
UpDownArrowsRow Arrows(const char* name, int top, Handlers<platform::UpDownArrows> on) {
  return {.design = {.control = {.name = name,
                                 .left = 621,
                                 .top = top,
                                 .width = 13,
                                 .height = 23,
                                 .initialParent = "GroupBox3",
                                 .tabStop = false}},
          .on = on};
}

// An empty `value` leaves the button's state out of the design instead of setting it to false.
// Only one button may pass true, since at most one goal can be on.
RadioButtonRow Goal(const char* name, int top, TextConstant caption, TextConstant helpTag,
                    std::optional<bool> value = {}) {
  return {.set = {.caption = caption, .helpTag = helpTag, .textSize = 12},
          .design = {.control = {.name = name,
                                 .left = 528,
                                 .top = top,
                                 .width = 126,
                                 .height = 23,
                                 .initialParent = "GroupBox3",
                                 .tabStop = false},
                     .value = value}};
}

// The field inside names its frame as initial parent, so renaming a frame means changing the
// field's row as well. The field has to fit between 523 and 615, as the date field does from 534
// to 606.
RoundedEditFieldCanvasRow Frame(const char* name, int top, Handlers<RoundedEditFieldCanvas> on) {
  return {.design = {.control = {.name = name,
                                 .left = 523,
                                 .top = top,
                                 .width = 92,
                                 .height = 20,
                                 .initialParent = "GroupBox3"},
                     .useFocusRing = false},
          .on = on};
}

// The cycle and luteal lengths: the frame is their only border, and no rounded focus ring is drawn.
RoundedEditFieldFieldRow Length(platform::ControlDesign at, const char* text,
                                Handlers<RoundedEditFieldField> on) {
  // The control's design comes in whole because the two fields differ in more than position:
  // durciclo is taken out of the tab order, luteo keeps the default. The starting texts 28 and 14
  // give OV = 28 - 14 + 2 = 16, so ovulation on cycle day 15, and they satisfy GivesOvulationDay.
  return {.design = {.control = at, .text = text, .alignment = 2, .border = false, .useFocusRing = false},
          .on = on};
}

}  // namespace

// MainWindowDesign merges these rows with the other tables and sorts them by place, so the number,
// not the position in this list, decides when a control is made. Parents have lower numbers than
// their children here, as rcanvas with 31 and fechamens1 with 32; keep that when renumbering.
// Handlers find controls by these names and their type, as the arrows do with "durciclo", so a
// rename must reach them too.
std::vector<Place> InputPanelAndLegend() {
  return {
      // The legend, top to bottom: today, menses, ovulation, fertile day, sex, for a boy, for a girl,
      // avoid.
      {1,
       GroupBoxRow{
           .set = {.caption = Textos::k308, .textSize = 14},
           .design = {.control = {.name = "GroupBox2", .left = 356, .top = 21, .width = 136, .height = 259},
                      .textFont = "SmallSystem",
                      .bold = true}}},
      {2, LegendPicture(47, 153, pictures::heart3)},
      {3, LegendPicture(48, 180, pictures::male1)},
      {4, LegendPicture(49, 208, pictures::female1)},
      {5, LegendPicture(50, 236, pictures::forbid1)},
      {6, LegendPicture(51, 125, pictures::fer1)},
      {7, LegendPicture(52, 98, pictures::ovu1)},
      {8, LegendPicture(53, 70, pictures::men1)},
      {9, LegendLabel("StaticText11", 71, Textos::k310)},
      {10, LegendLabel("StaticText12", 99, Textos::k311)},
      {11, LegendLabel("StaticText13", 127, Textos::k312)},
      {12, LegendLabel("StaticText21", 155, Textos::k313)},
      {13, LegendLabel("StaticText22", 183, Textos::k314)},
      {14, LegendLabel("StaticText23", 212, Textos::k315)},
      {15,
       [] {
         // A lambda called on the spot, because a braced list takes only expressions and this row
         // changes what LegendLabel returns.
         StaticTextRow avoid = LegendLabel("StaticText24", 238, Textos::k316);
         // Replaces the usual 20 pixels; 238 + 38 = 276 still ends 4 pixels above the box's bottom
         // at 21 + 259 = 280.
         avoid.design.control.height = 38;
         avoid.design.multiline = true;  // "Avoid Sex (Unprotected)" takes two lines
         return avoid;
       }()},
      {16, LegendLabel("StaticText31", 43, Textos::k309)},
      // Its colours are also the band style of today's cell in the month grid.
      {17, RoundRectangleRow{.design = {.control = {.name = "rectangle2",
                                                    .left = 366,
                                                    .top = 45,
                                                    .width = 24,
                                                    .height = 15,
                                                    .initialParent = "GroupBox2"},
                                        .fillColor = Rgb(0xF6BE32),
                                        .borderColor = Rgb(0x3B402C)}}},

      // The input panel.
      {18,
       GroupBoxRow{
           .set = {.caption = Textos::k317, .textSize = 14},
           .design = {.control = {.name = "GroupBox3", .left = 506, .top = 21, .width = 175, .height = 259},
                      .textFont = "SmallSystem",
                      .bold = true}}},
      {19, CanvasRow{.set = {.backdrop = pictures::calendar},
                     .design = {.control = {.name = "Canvas3",
                                            .left = 619,
                                            .top = 154,
                                            .width = 24,
                                            .height = 24,
                                            .initialParent = "GroupBox3",
                                            .tabStop = false}},
                     .on = {.MouseDown = &MainWindow::Canvas3_MouseDown}}},
      {20, InputLabel("StaticText2", 179, 163, Textos::k327)},
      {21, InputLabel("StaticText9", 223, 163, Textos::k328)},
      {22, Arrows("UpDownArrows2", 198, {.Up = &MainWindow::UpDownArrows2_Up, .Down = &MainWindow::UpDownArrows2_Down})},
      // One radio group; "Conceive Child" is on.
      {23, Goal("rbconcebir", 41, Textos::k319, Textos::k909, true)},
      {24, Goal("rbnino", 63, Textos::k320, Textos::k910)},
      {25, Goal("rbnina", 85, Textos::k321, Textos::k911)},
      {26, Goal("rbevitar", 107, Textos::k318, Textos::k908)},
      {27, InputLabel("StaticText1", 136, 167, Textos::k326)},
      {28, Arrows("UpDownArrows3", 242, {.Up = &MainWindow::UpDownArrows3_Up, .Down = &MainWindow::UpDownArrows3_Down})},
      {29, Marker("Oval3", 607, 25, "GroupBox3")},
      {30, MarkerDigit("StaticText35", "Oval3", 610, 33, "2")},
      // The date field is a plain field that no frame is ever paired with; it sits inside its frame.
      {31, Frame("rcanvas", 157, {.Open = &MainWindow::rcanvas_Open})},
      {32, TextFieldRow{.set = {.textSize = 12},
                        .design = {.control = {.name = "fechamens1",
                                               .left = 534,
                                               .top = 159,
                                               .width = 72,
                                               .height = 16,
                                               .initialParent = "rcanvas"},
                                   .alignment = 2,
                                   .border = false,
                                   .useFocusRing = false},
                        .on = {.LostFocus = &MainWindow::fechamens1_LostFocus,
                               .MouseDown = &MainWindow::fechamens1_MouseDown}}},
      {33, Frame("rcanvas1", 200, {.Open = &MainWindow::rcanvas1_Open})},
      {34, Length({.name = "durciclo",
                   .left = 547,
                   .top = 200,
                   .width = 56,
                   .height = 17,
                   .initialParent = "rcanvas1",
                   .tabStop = false},
                  "28", {.KeyDown = &MainWindow::durciclo_KeyDown})},
      {35, Frame("rcanvas2", 244, {.Open = &MainWindow::rcanvas2_Open})},
      {36,
       Length(
           {.name = "luteo", .left = 548, .top = 244, .width = 56, .height = 20, .initialParent = "rcanvas2"},
           "14", {.KeyDown = &MainWindow::luteo_KeyDown})},
      {37, Marker("Oval2", 634, 171, "GroupBox3")},
      {38, MarkerDigit("StaticText34", "Oval2", 637, 179, "1")},
  };
}

}  // namespace cyclora::layout
