#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <string>

#include "cyclora/shell/shell_support.h"
#include "mainwindow/layout/main_window.h"
#include "platform/core/color.h"
#include "platform/testing/test_runtime.h"
#include "platform/testing/ui_driver.h"
#include "platform/widgets/control.h"
#include "shell/startup.h"

namespace cyclora::testing {

using platform::testing::TestRuntime;
using platform::testing::UiDriver;

// Starts the program as the desktop does and returns its main window, shown.
inline MainWindow& StartProgram(TestRuntime& run) {
  run.Start(Startup);
  return MainWindow::main_();
}

// Starts the program as every start after the user unticked "Always show this alert.": no disclaimer
// panel, the main controls free.
inline MainWindow& StartProgramFree(TestRuntime& run) {
  PutSettings(run, {{"disclaimer", false}});
  return StartProgram(run);
}

// The control registered as name, or name(index).
inline platform::Control& Named(const MainWindow& window, const std::string& name,
                                int index = platform::kNotInArray) {
  return index == platform::kNotInArray ? window.Get<platform::Control>(name)
                                        : window.Get<platform::Control>(name, index);
}

// The middle of the control, in window coordinates.
inline QPoint Middle(const platform::Control& c) {
  return QPoint(c.Left() + c.Width() / 2, c.Top() + c.Height() / 2);
}

inline std::string Hex(platform::Color color) {
  return QString::asprintf("&h%06X", color.Rgb()).toStdString();
}

// The colour of a window pixel in the content area (window coordinates).
inline QRgb PixelAt(UiDriver& ui, MainWindow& window, QPoint at) {
  return ui.ContentSnapshot(window).pixel(at);
}

}  // namespace cyclora::testing
