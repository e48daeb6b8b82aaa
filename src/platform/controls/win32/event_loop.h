// The program's message loops: the main one, a modal window's, and the pump a long
// handler runs; all of them move the focus along a form's tab chain on Tab.
#pragma once

namespace velkoran {

// Handles messages until `done` is set (by a handler), QuitEventLoop() is called, or the
// system asks the program to quit.
void PumpUntil(const bool& done);

}  // namespace velkoran
