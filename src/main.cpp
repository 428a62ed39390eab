#include "platform/widgets/runtime.h"

int main(int argc, char** argv) { return platform::RunDesktopApplication(argc, argv, {}); }
