#pragma once

namespace cyclora::Module1 {

// Enables or disables the main window's inputs and buttons together (while another window or the
// disclaimer panel has the user's attention): calcular, PushButton2, PushButton3, PushButton4, the four
// goal buttons, both arrows, durciclo, luteo and fechamens1, in that order. Keeps no count. With no
// main window (the program is quitting) there is nothing to switch.
void botonesmain(bool b);

}  // namespace cyclora::Module1
