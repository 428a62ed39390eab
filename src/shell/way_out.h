#pragma once

namespace cyclora {

// Writes the settings file on a way out of the program (the Quit commands and the Close events), each
// of which writes it in turn. A failure reaches the framework, which reports it and quits; when the same
// way out fails to write again, that is not reported a second time.
void SaveOnTheWayOut();

}  // namespace cyclora
