#pragma once

#include <string>

namespace platform::testing {

class UiDriver;

// Where the screen shows another picture than a fresh render of a shown window, so that a change that
// asked for no repaint shows: "" when every shown window is on screen as it is now, else per window
// its title, the number of differing pixels and the rectangle around them (frame coordinates).
std::string ScreenDiffers(UiDriver& ui);

}  // namespace platform::testing
