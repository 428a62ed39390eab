/*
 * Runs the desktop program, returning the runtime's result as exit status.
 */
#include "platform/widgets/runtime.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  // Startup is passed uncalled, whereas Names() is evaluated first.
  return platform::RunDesktopApplication(argc, argv, cyclora::Names(), cyclora::Startup);
}
