#pragma once

#include <string>

namespace cyclora {

// Writes the settings file on a way out of the program (the Quit commands and the Close events), each
// of which writes it in turn. A file that cannot be written is reported once per run, in a message box
// shown once the running handlers have returned, and the way out goes on: the previous file stays.
void SaveOnTheWayOut();

// The report of a settings file that could not be written: the file's path, what failed, and whether a
// previous settings file stays at the path.
std::string SaveFailedText(const std::string& path, const std::string& reason, bool previousFileKept);

}  // namespace cyclora
