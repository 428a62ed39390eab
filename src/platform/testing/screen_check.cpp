/*
 * Compares what the window system shows of each visible window with a fresh render of the same
 * window, pixel by pixel. ScreenDiffers gathers the differences into one text, and WalkOnScreen
 * asks for it before the first step and after each one. It also compares the screens around a
 * step, so that a step without visible effect fails. Both need a current Runtime, which supplies
 * the windows.
 */
#include "platform/testing/screen_check.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QWidget>

#include "platform/testing/ui_driver.h"
#include "platform/widgets/runtime.h"
#include "platform/widgets/window.h"

namespace platform::testing {
namespace {

std::string SizeText(QSize size) {
  return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

// Both images must have 32-bit pixels, since rows are read as QRgb; the caller converts them.
// Equality is exact, with no tolerance. If only the pixels (3,2) and (5,2) differ, the result is
// "2 pixels differ within 3x1 at 3,2".
std::string Differences(const QImage& screen, const QImage& fresh) {
  if (screen.isNull()) return "nothing on screen";
  // Also keeps the loops below within both images, as they take their bounds from `screen` alone.
  if (screen.size() != fresh.size())
    return "the screen shows " + SizeText(screen.size()) + ", a fresh render is " + SizeText(fresh.size());
  int count = 0;
  QRect around;
  for (int y = 0; y < screen.height(); ++y) {
    const auto* shown = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
    const auto* drawn = reinterpret_cast<const QRgb*>(fresh.constScanLine(y));
    for (int x = 0; x < screen.width(); ++x) {
      if (shown[x] == drawn[x]) continue;
      ++count;
      around |= QRect(x, y, 1, 1);
    }
  }
  if (count == 0) return "";
  return std::to_string(count) + " pixels differ within " + SizeText(around.size()) + " at " +
         std::to_string(around.x()) + "," + std::to_string(around.y());
}

std::vector<Window*> ShownWindows() {
  std::vector<Window*> shown;
  for (Window* window : Runtime::Current().Windows()) {
    if (window->FrameWidget()->isVisible()) shown.push_back(window);
  }
  return shown;
}

std::vector<QImage> Screens(UiDriver& ui) {
  std::vector<QImage> screens;
  for (Window* window : ShownWindows()) screens.push_back(ui.Screen(*window));
  return screens;
}

}  // namespace

std::string ScreenDiffers(UiDriver& ui) {
  std::string report;
  for (Window* window : ShownWindows()) {
    // Screen comes first because it drains the dispatcher and handles pending events; the render
    // then shows the state those leave behind.
    const QImage screen = ui.Screen(*window).convertToFormat(QImage::Format_ARGB32);
    const QImage fresh = ui.Snapshot(*window).convertToFormat(QImage::Format_ARGB32);
    const std::string differences = Differences(screen, fresh);
    if (differences.empty()) continue;
    if (!report.empty()) report += "; ";
    report += window->Title() + ": " + differences;
  }
  return report;
}

void WalkOnScreen(UiDriver& ui, const std::vector<ScreenStep>& steps) {
  EXPECT_EQ(ScreenDiffers(ui), "") << "as first shown";
  for (const ScreenStep& step : steps) {
    const std::vector<QImage> before = Screens(ui);
    step.act();
    EXPECT_EQ(ScreenDiffers(ui), "") << step.what;
    // A step that opens or closes a window counts as a change too, because the lists then differ
    // in length.
    EXPECT_TRUE(Screens(ui) != before) << step.what << " changes nothing on screen";
  }
}

}  // namespace platform::testing
