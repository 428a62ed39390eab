#pragma once

#include "platform/core/file_types.h"
#include "platform/core/program_names.h"

// The program's start-up, run once by the framework's initialisation.
namespace cyclora {

// The names the program hands the framework layer: its own, shown where a window has no title, and those
// of its catalogs and of its installed data folder, as the build makes and installs them.
platform::ProgramNames Names();

// In order: the file types, the application object (whose Open event runs at once, before any window
// exists), its menu handlers, the main window (built hidden), then the update check and showing it.
void Startup();

void InitFileTypes();
// Makes the application object with the first menu bar and registers it.
void NewAppInstance();
void ApplicationAddMenuHandlers();
// Builds the main window; its design keeps it hidden.
void MakeDefaultView();

namespace FileTypes {
// The program's file types: only pText, made by InitFileTypes.
platform::FileTypeSet& Set();
// "text": no extension, type "TEXT", creator "R*ch"; null before InitFileTypes.
const platform::FileType* pText();
}  // namespace FileTypes

}  // namespace cyclora
