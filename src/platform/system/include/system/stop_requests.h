// Requests from outside to end the program (Ctrl-C, the system's request to end, on POSIX
// also a closed terminal and Ctrl-\ ): a command-line scan stops at its next entry and
// closes its log with whole blocks, instead of dying with the log cut in the middle of a line.
#pragma once

namespace velkoran {

// From here on a stop request is only noted; a second one ends the program at once, for a
// read that hangs.
void CatchStopRequests();
// The exit status a stop request asks for (the shell's 128 + signal number), or 0 when
// none came.
int StopRequestExitStatus();

}  // namespace velkoran
