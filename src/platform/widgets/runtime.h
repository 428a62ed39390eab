#pragma once

#include <functional>

namespace platform {

// The process entry: makes the QApplication, runs the program's start-up and the event loop.
int RunDesktopApplication(int argc, char** argv, const std::function<void()>& startup);

}  // namespace platform
