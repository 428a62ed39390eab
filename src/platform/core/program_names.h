#pragma once

#include <string>

namespace platform {

// The names of the program that runs on the layer, handed to the run by the program itself; the layer
// spells none of its own. An empty name leaves that use to Qt or to nothing.
struct ProgramNames {
  // Shown by the window system where a window's design gives no title (a message box, the about box).
  std::string name;
  // The base name of the translation catalogs: "<catalog>_<language>.qm".
  std::string catalog;
  // The installed data folder, "<prefix>/share/<dataFolder>", which holds the resource folder.
  std::string dataFolder;
};

}  // namespace platform
