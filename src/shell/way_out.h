#pragma once

#include <string>

namespace cyclora {

// Writes the settings file on a way out of the program (the Quit commands and the Close events), each
// of which writes it in turn. Each save that fails is written as one line to standard error, and the way
// out goes on: the previous file stays. Once the running handlers have returned, a message box tells of
// the file as it then stands, once per run, unless a later save wrote it after all.
void SaveOnTheWayOut();

// The report of a settings file that could not be written: the file's path, what failed, and whether a
// previous settings file stays at the path.
std::string SaveFailedText(const std::string& path, const std::string& reason, bool previousFileKept);

}  // namespace cyclora
