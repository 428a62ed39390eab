// The month grid: its frame and group box, the weekday headers, 42 day cells and the grid lines,
// places 66 to 253.

#include <array>
#include <string>

#include "mainwindow/layout/design_shared.h"
#include "shell/texts/textos.h"

namespace cyclora::layout {
namespace {

// One weekday heading. The table keeps only what differs between the seven; top, size, font,
// colour and parent are the same for each and are set in MonthGrid.
struct Header {
  const char* name;
  // Kept apart from kColumnX because the two drift: the last heading starts at 287, its column at
  // 285.
  int left;
  TextConstant text;
};

// Sunday first. The headers step 44 pixels from x = 23, the cell columns do not.
constexpr std::array<Header, 7> kHeaders{{{"StaticText14", 23, Textos::k301},
                                          {"StaticText15", 67, Textos::k302},
                                          {"StaticText16", 111, Textos::k303},
                                          {"StaticText17", 155, Textos::k304},
                                          {"StaticText18", 199, Textos::k305},
                                          {"StaticText19", 243, Textos::k306},
                                          {"StaticText20", 287, Textos::k307}}};

// A cell's origin: column j (Sunday first) and row r.
constexpr std::array<int, 7> kColumnX{23, 66, 109, 153, 197, 241, 285};
// Row r starts at 57 + 36 * r, so the six rows start at 57, 93, 129, 165, 201 and 237 and the last
// one ends at pixel 272. The y values in kLines are written out, not derived from these two, so a
// change here has to be carried over to that table.
constexpr int kFirstRowY = 57, kRowStep = 36;

// The cells in the order they are made; the order between cells shows nowhere.
constexpr std::array<int, 42> kCellOrder{0,  1,  2,  5,  4,  3,  6,  7,  8,  9,  10, 11, 12, 13,
                                         14, 15, 16, 17, 18, 19, 20, 27, 26, 25, 24, 23, 22, 21,
                                         41, 34, 33, 40, 39, 32, 31, 38, 37, 30, 29, 36, 35, 28};
// The seven headers take 68 to 74 before it. Cell 5 is fourth in kCellOrder, so its four controls
// get 75 + 3 * 4 = 87 to 90.
constexpr int kFirstCellPlace = 75;

// One grid line, given by both end points in the same coordinates as the cells. Vertical lines run
// from y = 57 to 272, horizontal ones from x = 23 to 328, which is the last pixel of column 6 (285
// + 44 - 1).
struct GridLine {
  const char* name;
  int x1, y1, x2, y2;
  std::uint32_t color;
};

// Line7 lies on the last pixel row of row 0, the others on the first row or column of a cell.
constexpr std::array<GridLine, 11> kLines{{{"Line1", 66, 57, 66, 272, 0x818181},
                                           {"Line2", 109, 57, 109, 272, 0x818181},
                                           {"Line3", 153, 57, 153, 272, 0x818181},
                                           {"Line4", 197, 57, 197, 272, 0x818181},
                                           {"Line5", 241, 57, 241, 272, 0x818181},
                                           {"Line6", 285, 57, 285, 272, 0x818181},
                                           {"Line7", 23, 92, 328, 92, 0xA9A9A9},
                                           {"Line8", 23, 129, 328, 129, 0xA9A9A9},
                                           {"Line9", 23, 165, 328, 165, 0xA9A9A9},
                                           {"Line10", 23, 201, 328, 201, 0xA9A9A9},
                                           {"Line11", 23, 237, 328, 237, 0xA9A9A9}}};
// 75 + 42 cells * 4 controls = 243. The sum is written out, so it has to follow any change in the
// number of cells or of controls in a cell; the eleven lines then end at 253, right before the
// navigation's first place.
constexpr int kFirstLinePlace = 243;

// Joins the name and index of a control array member into the form used for a parent: Member("bg",
// 16) gives "bg(16)". The controls themselves carry name and index in separate fields.
std::string Member(const char* array, int index) {
  return std::string(array) + "(" + std::to_string(index) + ")";
}

// The four controls of cell i: background, the band across its top, the day number in the band's right
// half and the icon in its lower left, over the band's lower edge.
std::array<AnyRow, 4> Cell(int i) {
  // Needs i from 0 to 41; a negative i would index outside kColumnX. Cell 16 has column 16 % 7 = 2
  // and row 16 / 7 = 2, hence x = 109 and y = 57 + 72 = 129.
  const int x = kColumnX[i % 7], y = kFirstRowY + kRowStep * (i / 7);
  // MonthGrid numbers the four in this order, so a parent comes before its children and the icon
  // after the band it overlaps. For cell 16 the band covers y = 130 to 144 and the icon starts at
  // 140, so they share five pixel rows.
  return {
      bgRow{.design = {.control = {.name = "bg",
                                   .index = i,
                                   .left = x,
                                   .top = y,
                                   .width = 44,
                                   .height = 36,
                                   .initialParent = "boxcal"},
                       .fillColor = Rgb(0xFFF3C7),
                       .topLeftColor = Rgb(0xBCBCBC),
                       .bottomRightColor = Rgb(0x8B8B8B)}},
      recfondofechaRow{.design = {.control = {.name = "recfondofecha",
                                              .index = i,
                                              .left = x + 1,
                                              .top = y + 1,
                                              .width = 42,
                                              .height = 15,
                                              .initialParent = Member("bg", i)},
                                  .borderWidth = 0}},
      stdRow{.design = {.control = {.name = "std",
                                    .index = i,
                                    .left = x + 23,
                                    .top = y + 2,
                                    .width = 16,
                                    .height = 12,
                                    .initialParent = Member("recfondofecha", i)},
                        .text = "0",
                        .textAlign = 2},
             .on = {.MouseDown = &MainWindow::std_MouseDown}},
      CansexRow{.design = {.control = {.name = "Cansex",
                                       .index = i,
                                       .left = x + 2,
                                       .top = y + 11,
                                       .width = 24,
                                       .height = 24,
                                       .initialParent = Member("bg", i)}}},
  };
}

}  // namespace

// Lists the frame and group box first, then appends headers, cells and lines, each from its own
// table. The lines come after the cells because they run over the cells' pixels.
std::vector<Place> MonthGrid() {
  std::vector<Place> grid{
      {66,
       RoundRectangleRow{
           .design =
               {.control = {.name = "RoundRectangle2", .left = 15, .top = 14, .width = 326, .height = 266},
                .fillColor = Rgb(0xB4C596),
                .borderColor = Rgb(0xDCD8A1),
                .borderWidth = 0}}},
      {67, GroupBoxRow{.set = {.textSize = 14},
                       .design = {.control = {.name = "boxcal",
                                              .left = 19,
                                              .top = 20,
                                              .width = 316,
                                              .height = 259,
                                              .initialParent = "RoundRectangle2"},
                                  .caption = "January",
                                  .bold = true}}},
  };
  // Continues after the two fixed entries, 66 and 67.
  int place = 68;
  for (const Header& header : kHeaders) {
    grid.push_back({place++, StaticTextRow{.set = {.text = header.text},
                                           .design = {.control = {.name = header.name,
                                                                  .left = header.left,
                                                                  .top = 40,
                                                                  .width = 44,
                                                                  .height = 15,
                                                                  .initialParent = "boxcal"},
                                                      .textFont = "genevacy",
                                                      .textColor = Rgb(0x464560),
                                                      .textAlign = 1}}});
  }
  place = kFirstCellPlace;
  for (int i : kCellOrder) {
    // The array returned by Cell lives until this inner loop ends, so its rows can be moved out
    // instead of copied.
    for (AnyRow& row : Cell(i)) grid.push_back({place++, std::move(row)});
  }
  place = kFirstLinePlace;
  for (const GridLine& line : kLines) {
    // Position and size are derived from the end points, so one of the two sizes is 0: Line1 gets
    // width 0 and height 215, Line7 width 305 and height 0.
    grid.push_back({place++, LineRow{.design = {.control = {.name = line.name,
                                                            .left = line.x1,
                                                            .top = line.y1,
                                                            .width = line.x2 - line.x1,
                                                            .height = line.y2 - line.y1,
                                                            .initialParent = "boxcal"},
                                                .x1 = line.x1,
                                                .y1 = line.y1,
                                                .x2 = line.x2,
                                                .y2 = line.y2,
                                                .lineColor = Rgb(line.color)}}});
  }
  return grid;
}

}  // namespace cyclora::layout
