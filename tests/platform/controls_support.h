#pragma once

// Shared by the tests of the control classes: a plain window to put controls on, and a run with fakes.

#include <QColor>
#include <QImage>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/program_context.h"
#include "platform/testing/fakes.h"
#include "platform/testing/test_runtime.h"
#include "platform/testing/ui_driver.h"
#include "platform/widgets/window.h"

namespace platform::tests {

// A window of 300 x 200 with no controls of its own; tests place theirs after it is built.
class PlainWindow : public Window {
 protected:
  void Layout() override { SetProperties(WindowDesign{.width = 300, .height = 200, .title = "Controls"}); }
};

// Makes, registers and designs a control on the window, as a window's creation code does.
template <class T, class D>
T& Place(Window& window, const std::string& name, const D& design) {
  T& control = window.New<T>();
  window.AddControl(name, control);
  window.SetProperties(control, design);
  return control;
}

// A run with the fakes, its plain window and a driver.
struct ControlsRun {
  testing::TestRuntime run;
  testing::RecordingMessagePresenter* messages = &run.Messages();
  PlainWindow& window = ProgramGlobal<WindowSlot<PlainWindow>>().Get();
  testing::UiDriver ui;

  template <class T, class D>
  T& Place(const std::string& name, const D& design) {
    return tests::Place<T>(window, name, design);
  }
  template <class T, class D>
  T& Place(T& control, const std::string& name, const D& design) {
    window.AddControl(name, control);
    window.SetProperties(control, design);
    return control;
  }

  QColor PixelAt(int x, int y) { return ui.ContentSnapshot(window).pixelColor(x, y); }
};

inline QColor Rgb(std::uint32_t rgb) {
  return QColor(QRgb(rgb));
}

}  // namespace platform::tests
