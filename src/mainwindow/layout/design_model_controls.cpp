// The button row, the third quick-start marker and the model controls: places 39 to 62.

#include <optional>
#include <string>

#include "mainwindow/layout/design_shared.h"
#include "shell/texts/textos.h"

namespace cyclora::layout {
namespace {

PushButtonRow Button(const char* name, int left, int top, int width, TextConstant caption,
                     Handlers<platform::PushButton> on) {
  return {.set = {.caption = caption, .textSize = 12},
          .design = {.control = {.name = name, .left = left, .top = top, .width = width, .height = 20},
                     .textFont = "SmallSystem"},
          .on = on};
}

// A hidden text field of the calculation. Like every model control it lies outside the content area,
// where no control takes the focus.
TextFieldRow ModelField(const char* name, int left, int top, int width, int height,
                        std::optional<std::string> text = {}) {
  return {.design = {.control = {.name = name, .left = left, .top = top, .width = width, .height = height},
                     .text = text}};
}

// A member of the calendar palette; only its fill is read.
ovaloRow Palette(int index, int left, int top, std::uint32_t fill) {
  return {
      .design = {
          .control = {.name = "ovalo", .index = index, .left = left, .top = top, .width = 20, .height = 20},
          .fillColor = Rgb(fill)}};
}

}  // namespace

std::vector<Place> ModelControlsAndButtonRow() {
  return {
      // The button row, read from left to right "About", "Preferences", "Help", "Calculate".
      {46,
       PushButtonRow{
           .set = {.caption = Textos::k322},
           .design = {.control = {.name = "calcular", .left = 537, .top = 295, .width = 136, .height = 20},
                      .isDefault = true},
           .on = {.Action = &MainWindow::calcular_Action}}},
      {53, Button("PushButton2", 369, 296, 136, Textos::k323, {.Action = &MainWindow::PushButton2_Action})},
      {54, Button("PushButton3", 202, 295, 139, Textos::k324, {.Action = &MainWindow::PushButton3_Action})},
      {55,
       [] {
         PushButtonRow about =
             Button("PushButton4", 35, 296, 136, Textos::k325, {.Action = &MainWindow::PushButton4_Action});
         about.set.helpTag = Textos::k904;
         return about;
       }()},
      {57, Marker("Oval4", 638, 280, "")},
      {58, MarkerDigit("StaticText36", "Oval4", 641, 288, "3")},

      // The model controls, below or left of the content area.
      {39, ModelField("tempmenst", 56, 349, 31, 22, "09/03/06")},
      {40,
       ListBoxRow{
           .design = {.control = {.name = "ListBox1", .left = 99, .top = 349, .width = 92, .height = 43},
                      .columnCount = 5}}},
      {41, Palette(1, 108, 431, 0xF66F8F)},  // menses
      {42, Palette(2, 108, 453, 0xB9E825)},  // ovulation
      {43, Palette(0, 131, 431, 0xE1FFCF)},  // a regular day
      {44, ModelField("mes", -53, 236, 39, 21)},
      {45, ModelField("ano", -53, 265, 39, 21)},
      {47, Palette(5, 154, 431, 0xFFB7A8)},
      {48, Palette(6, 108, 475, 0xEDF536)},  // fertile
      {49, Palette(4, 131, 475, 0xFFFFFF)},
      {50, ModelField("EditField1", 56, 392, 31, 22)},
      {51, ModelField("EditField13", 56, 416, 31, 22)},
      {52, ModelField("ov", 56, 440, 31, 22)},
      {56, Palette(8, 131, 453, 0xE1FFCF)},  // a regular day's band
      // With rectangle2 of the legend, today's style: the colour of its day number.
      {59,
       RectangleRow{
           .design = {.control = {.name = "Rectangle4", .left = 131, .top = 503, .width = 20, .height = 13},
                      .fillColor = Rgb(0x4C533C),
                      .borderWidth = 0}}},
      {60, Palette(7, 154, 475, 0xE9FFAA)},
      {61, Palette(3, 154, 453, 0xDBFF76)},
      {62, ModelField("bs", 56, 372, 31, 22)},
  };
}

}  // namespace cyclora::layout
