#pragma once

// Design values that several tables share.

#include "mainwindow/layout/design_rows.h"

namespace cyclora::layout {

// A quick-start marker: a pale disc with a grey border, hidden until the quick-start panel shows.
inline OvalRow Marker(const char* name, int left, int top, const char* parent) {
  return {.design = {.control = {.name = name,
                                 .left = left,
                                 .top = top,
                                 .width = 47,
                                 .height = 47,
                                 .initialParent = parent,
                                 .visible = false},
                     .fillColor = Rgb(0xFDFFC9),
                     .borderColor = Rgb(0x8F8F8F),
                     .borderWidth = 3}};
}

// The step number inside a marker.
inline StaticTextRow MarkerDigit(const char* name, const char* marker, int left, int top, const char* digit) {
  return {.set = {.textSize = 24},
          .design = {.control = {.name = name,
                                 .left = left,
                                 .top = top,
                                 .width = 41,
                                 .height = 33,
                                 .initialParent = marker,
                                 .visible = false},
                     .text = digit,
                     .bold = true,
                     .textAlign = 1}};
}

}  // namespace cyclora::layout
