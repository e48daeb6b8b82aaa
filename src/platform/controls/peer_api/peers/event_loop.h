// The toolkit's event loop: the program's main loop, and the pump a long handler runs.
#pragma once

namespace velkoran {

// Handles events until QuitEventLoop().
void RunEventLoop();
// Ends the loop RunEventLoop() started, and every modal loop (FormPeer::RunModal) running
// inside it, once control returns to them; called only while RunEventLoop() runs.
void QuitEventLoop();
// Handles every pending event, nested ones included, and returns.
void ProcessPendingEvents();

}  // namespace velkoran
