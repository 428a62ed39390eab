#include <gtest/gtest.h>

// Replaced as the program's own tests arrive; keeps the executable building meanwhile.
TEST(Build, ProgramLibrariesLink) { SUCCEED(); }
