// The month navigation, the quick-start and disclaimer panels, micalpos and the mini calendar: places 254
// to 282. Made last, they lie above everything else. The panels and the mini calendar start hidden below
// the content area; the window's Open event and the mini calendar's layout move them into place.

#include "mainwindow/layout/design_shared.h"
#include "shell/pictures.h"
#include "shell/texts/textos.h"

namespace cyclora::layout {
namespace {

// Builds a canvas row from its three varying parts: where it stands, its picture and its handlers.
// The month navigation, frame1 and micalclose call it directly, the mini calendar's arrows through
// MonthArrow. An empty handler list is allowed and is what frame1 passes, since it serves as a
// container and reacts to no pointer event here.
CanvasRow CanvasWith(platform::ControlDesign at, PictureResource picture, Handlers<platform::Canvas> on) {
  // The placement arrives by value and is moved on, so a caller can write it as a braced list in
  // the call. The designators in such a list must keep the order in which ControlDesign declares
  // its fields, for example initialParent before visible before tabIndex, or the call does not
  // compile.
  return {.set = {.backdrop = picture}, .design = {.control = std::move(at)}, .on = on};
}

// A pale yellow rounded frame with a grey border 3 pixels wide, hidden.
RoundRectangleRow Panel(const char* name, int left, int top, int width, int height) {
  // Only the frame itself is hidden by this. The text, button and check box that belong to a panel
  // each carry their own visible = false in the table, so a control added to a panel needs it as
  // well if it is to start hidden like the rest.
  return {
      .design = {
          .control =
              {.name = name, .left = left, .top = top, .width = width, .height = height, .visible = false},
          .fillColor = Rgb(0xFDFFC9),
          .borderColor = Rgb(0x8F8F8F),
          .borderWidth = 3}};
}

// The running text of a panel. It is multiline because the text has to wrap within the box given
// by the caller: 299 by 149 pixels for the quick start, 396 by 104 for the disclaimer. A longer
// text has to fit the same box or the box and its panel have to grow.
StaticTextRow PanelText(platform::ControlDesign at, TextConstant text) {
  // The wording goes into the set part as a text constant, unlike the mini calendar's texts, which
  // are literals in the design part.
  return {.set = {.text = text}, .design = {.control = std::move(at), .multiline = true}};
}

// The button at the lower right of a panel, one for each of the two panels. Visibility, parent and
// tab index are not filled in here; they come with the placement, so the caller has to give all
// three.
PushButtonRow PanelButton(platform::ControlDesign at, TextConstant caption,
                          Handlers<platform::PushButton> on) {
  // Each panel button is marked as default, as is the button calcular of the main row. Both panel
  // buttons start hidden, so at first calcular is the only default button that shows.
  return {.set = {.caption = caption},
          .design = {.control = std::move(at), .textFont = "smallSystem", .isDefault = true},
          .on = on};
}

// The mini calendar's bold, centred texts: weekday initials, day cells, month.
platform::StaticTextDesign CalendarText(platform::ControlDesign at, const char* text) {
  // Returns only the design part and not a whole row, because its callers wrap it in three
  // different row types: StaticTextRow for micalmes, diasemRow for the weekday initials and
  // textoRow for the model day cell. Each of them adds its own text size, 11 for the month and 10
  // for the other two.
  return {.control = std::move(at), .text = text, .bold = true, .textAlign = 1};
}

// One weekday initial, with the weekday as its index, 0 for Sunday. The parent is a parameter
// because diasem(6) belongs to frame1 while the other six belong to rect1.
diasemRow Initial(int index, int left, int top, const char* parent, const char* text) {
  // The boxes are 35 pixels wide but stand only 14 to 19 pixels apart, so neighbours overlap:
  // diasem(0) covers x = 199 to 233 and diasem(1) starts at 217. The letters stay apart because
  // each is centred in its box, so a change of the width shifts every letter by half of it unless
  // left is changed too.
  return {.set = {.textSize = 10},
          .design = CalendarText({.name = "diasem",
                                  .index = index,
                                  .left = left,
                                  .top = top,
                                  .width = 35,
                                  .height = 20,
                                  .initialParent = parent},
                                 text)};
}

// One of the two arrows that turn the mini calendar's month. Only the x position, width, picture
// and handlers differ; the left arrow covers x = 312 to 323 and the right one 327 to 340, both
// clear of micalmes, whose box ends at 302.
CanvasRow MonthArrow(const char* name, int left, int width, PictureResource picture,
                     Handlers<platform::Canvas> on) {
  // Top and height place the arrow within the strip micalbackday, which covers y = 370 to 386, yet
  // its parent is frame1 and not the strip, as it is for micalclose. The arrows hold the last two
  // places: their lowest two pixel rows, 384 and 385, fall into the box of micaltexto, and coming
  // after it keeps them on top there.
  return CanvasWith(
      {.name = name, .left = left, .top = 372, .width = width, .height = 14, .initialParent = "frame1"},
      picture, on);
}

}  // namespace

// Gives the last 29 places as one fixed table, with nothing computed but what the helpers above
// fill in. The first three entries have parents that MonthGrid lists, boxcal and RoundRectangle2,
// so this table depends on the grid coming before it. Within the table, too, a parent stands
// before its children: frame1, then rect1, then frame2, then texto(0).
std::vector<Place> NavigationPanelsAndMiniCalendar() {
  // A child's left and top are counted from the same origin as its parent's, not from the parent's
  // corner: StaticText37 at 445, 547 lies 11 pixels right of and 9 below the corner of
  // RoundRectangle5 at 434, 538. To shift a panel in this table, shift its contents by the same
  // amount. Where neighbours touch, the later place wins: mesproximo starts at x = 310, the last
  // pixel column of StaticText51, which is made after it and so covers that column.
  return {
      // Previous month, today and next month, at the right end of the grid's caption row.
      {254, CanvasWith({.name = "mesanterior",
                        .left = 285,
                        .top = 19,
                        .width = 12,
                        .height = 14,
                        .initialParent = "boxcal"},
                       pictures::mesant,
                       {.MouseDown = &MainWindow::mesanterior_MouseDown,
                        .MouseEnter = &MainWindow::mesanterior_MouseEnter,
                        .MouseExit = &MainWindow::mesanterior_MouseExit})},
      {255, CanvasWith({.name = "mesproximo",
                        .left = 310,
                        .top = 19,
                        .width = 14,
                        .height = 14,
                        .initialParent = "RoundRectangle2"},
                       pictures::mesprox,
                       {.MouseDown = &MainWindow::mesproximo_MouseDown,
                        .MouseEnter = &MainWindow::mesproximo_MouseEnter,
                        .MouseExit = &MainWindow::mesproximo_MouseExit})},
      {256, CanvasWith({.name = "StaticText51",
                        .left = 297,
                        .top = 20,
                        .width = 14,
                        .height = 14,
                        .initialParent = "RoundRectangle2"},
                       pictures::hoy1,
                       {.MouseDown = &MainWindow::StaticText51_MouseDown,
                        .MouseEnter = &MainWindow::StaticText51_MouseEnter,
                        .MouseExit = &MainWindow::StaticText51_MouseExit})},

      // The quick-start panel.
      {257, Panel("RoundRectangle5", 434, 538, 313, 187)},
      {258, PanelButton({.name = "PushButton6",
                         .left = 652,
                         .top = 695,
                         .width = 80,
                         .height = 16,
                         .initialParent = "RoundRectangle5",
                         .visible = false,
                         .tabIndex = 1},
                        Textos::k335, {.Action = &MainWindow::PushButton6_Action})},
      {259, PanelText({.name = "StaticText37",
                       .left = 445,
                       .top = 547,
                       .width = 299,
                       .height = 149,
                       .initialParent = "RoundRectangle5",
                       .visible = false},
                      Textos::k334)},

      // The disclaimer panel.
      {260, Panel("RoundRectangle4", 372, 351, 409, 146)},
      {261, PanelText({.name = "StaticText33",
                       .left = 380,
                       .top = 358,
                       .width = 396,
                       .height = 104,
                       .initialParent = "RoundRectangle4",
                       .visible = false},
                      Textos::k331)},
      {262, CheckBoxRow{.set = {.caption = Textos::k332},
                        .design = {.control = {.name = "CheckBox1",
                                               .left = 380,
                                               .top = 468,
                                               .width = 198,
                                               .height = 14,
                                               .initialParent = "RoundRectangle4",
                                               .visible = false,
                                               .tabIndex = 2},
                                   .textFont = "smallSystem"},
                        .on = {.Action = &MainWindow::CheckBox1_Action}}},
      {263, PanelButton({.name = "PushButton5",
                         .left = 687,
                         .top = 467,
                         .width = 80,
                         .height = 16,
                         .initialParent = "RoundRectangle4",
                         .visible = false,
                         .tabIndex = 1},
                        Textos::k333, {.Action = &MainWindow::PushButton5_Action})},

      // Where the mini calendar writes the cell under the pointer; below the content area for good.
      {264, TextFieldRow{.design = {.control = {.name = "micalpos",
                                                .left = 105,
                                                .top = 404,
                                                .width = 69,
                                                .height = 22,
                                                .tabIndex = 43},
                                    .backColor = Rgb(0xECECEC)}}},

      // The mini calendar. Opening and closing it shows and hides fondomincal and frame1 alone; the
      // rest follows frame1. texto(0) stays hidden: it is the model of the day cells copied from it.
      {265, RoundRectangleRow{.design = {.control = {.name = "fondomincal",
                                                     .left = 242,
                                                     .top = 347,
                                                     .width = 173,
                                                     .height = 240,
                                                     .visible = false},
                                         .fillColor = Rgb(0x444531),
                                         .borderColor = Rgb(0x444531),
                                         .borderWidth = 0}}},
      {266,
       CanvasWith({.name = "frame1", .left = 193, .top = 369, .width = 165, .height = 158, .visible = false},
                  pictures::Picture6, {})},
      {267, RoundRectangleRow{.design = {.control = {.name = "micalbackday",
                                                     .left = 204,
                                                     .top = 370,
                                                     .width = 139,
                                                     .height = 17,
                                                     .initialParent = "frame1"},
                                         .fillColor = Rgb(0xF1ECF0),
                                         .borderColor = Rgb(0xB5B5B5),
                                         .ovalWidth = 12,
                                         .ovalHeight = 12}}},
      {268, CanvasWith({.name = "micalclose",
                        .left = 207,
                        .top = 372,
                        .width = 16,
                        .height = 14,
                        .initialParent = "micalbackday"},
                       pictures::close,
                       {.MouseDown = &MainWindow::micalclose_MouseDown,
                        .MouseEnter = &MainWindow::micalclose_MouseEnter,
                        .MouseExit = &MainWindow::micalclose_MouseExit})},
      {269, StaticTextRow{.set = {.textSize = 11},
                          .design = CalendarText({.name = "micalmes",
                                                  .left = 236,
                                                  .top = 372,
                                                  .width = 67,
                                                  .height = 20,
                                                  .initialParent = "frame1"},
                                                 "Septiembre 2009")}},
      {270, RoundRectangleRow{.design = {.control = {.name = "rect1",
                                                     .left = 199,
                                                     .top = 391,
                                                     .width = 145,
                                                     .height = 127,
                                                     .initialParent = "frame1"},
                                         .borderColor = Rgb(0xB5B5B5)}}},
      // Sunday first; diasem(5) is made first, and diasem(6) lies in frame1, 3 pixels higher.
      {271, Initial(5, 291, 391, "rect1", "F")},
      {272, Initial(0, 199, 391, "rect1", "S")},
      {273, Initial(1, 217, 391, "rect1", "M")},
      {274, Initial(2, 236, 391, "rect1", "T")},
      {275, Initial(3, 254, 391, "rect1", "W")},
      {276, Initial(4, 273, 391, "rect1", "T")},
      {277, GroupBoxRow{.design = {.control = {.name = "frame2",
                                               .left = 205,
                                               .top = 411,
                                               .width = 133,
                                               .height = 96,
                                               .initialParent = "rect1"}}}},
      {278, textoRow{.set = {.textSize = 10},
                     .design = CalendarText({.name = "texto",
                                             .index = 0,
                                             .left = 248,
                                             .top = 457,
                                             .width = 28,
                                             .height = 20,
                                             .initialParent = "frame2",
                                             .visible = false},
                                            "28"),
                     .on = {.MouseDown = &MainWindow::texto_MouseDown,
                            .MouseEnter = &MainWindow::texto_MouseEnter,
                            .MouseExit = &MainWindow::texto_MouseExit}}},
      {279, Initial(6, 305, 388, "frame1", "S")},
      {280, StaticTextRow{.set = {.text = Textos::k915},
                          .design = {.control = {.name = "micaltexto",
                                                 .left = 201,
                                                 .top = 384,
                                                 .width = 131,
                                                 .height = 69,
                                                 .initialParent = "frame1"},
                                     .textColor = Rgb(0xEBEBEB),
                                     .multiline = true,
                                     .textAlign = 1}}},
      {281, MonthArrow("micalmesant", 312, 12, pictures::mesantp,
                       {.MouseDown = &MainWindow::micalmesant_MouseDown,
                        .MouseEnter = &MainWindow::micalmesant_MouseEnter,
                        .MouseExit = &MainWindow::micalmesant_MouseExit})},
      {282, MonthArrow("micalmesprox", 327, 14, pictures::mesproxp,
                       {.MouseDown = &MainWindow::micalmesprox_MouseDown,
                        .MouseEnter = &MainWindow::micalmesprox_MouseEnter,
                        .MouseExit = &MainWindow::micalmesprox_MouseExit})},
  };
}

}  // namespace cyclora::layout
