#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform::testing {

class UiDriver;

// Where the screen shows another picture than a fresh render of a shown window, so that a change that
// asked for no repaint shows: "" when every shown window is on screen as it is now, else per window
// its title, the number of differing pixels and the rectangle around them (frame coordinates).
std::string ScreenDiffers(UiDriver& ui);

struct ScreenStep {
  std::string what;
  std::function<void()> act;
};

// Takes the steps in turn and fails the test, naming the step, where one leaves the screen other than
// a fresh render of the windows, or changes nothing on screen and so proves nothing.
void WalkOnScreen(UiDriver& ui, const std::vector<ScreenStep>& steps);

}  // namespace platform::testing
