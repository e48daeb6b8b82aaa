// The program's three windows, created in the order start-up needs: the main window
// first (it is the one whose closing ends the program), then the start-path and About
// windows, hidden. main() and the window tests both start from here.
#pragma once

namespace velkoran {

void CreateProgramWindows();

}  // namespace velkoran
