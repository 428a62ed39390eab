#pragma once

// The application's commands that open the secondary windows.
namespace cyclora {

// Brings the about box to the front, making it at its first use; the main controls stay as they are.
void ShowAboutBox();
// Disables the main controls and makes the help window visible, making it at its first use; the main
// window keeps its menu bar.
void ShowHelpWindow();

}  // namespace cyclora
