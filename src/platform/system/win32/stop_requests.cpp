#include "system/stop_requests.h"

#include <windows.h>

#include <atomic>

namespace velkoran {

namespace {

// The statuses a POSIX shell reports for the same requests, so that scripts need not ask
// which system ran the scan: Ctrl-C as SIGINT, Ctrl-Break as SIGTERM.
constexpr int kInterruptStatus = 130;
constexpr int kEndStatus = 143;

std::atomic<int> g_stop_status{0};

BOOL WINAPI NoteStopRequest(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
    // A second request is left to the system, which ends the program at once.
    if (g_stop_status.load(std::memory_order_relaxed) != 0) return FALSE;
    g_stop_status.store(event == CTRL_C_EVENT ? kInterruptStatus : kEndStatus, std::memory_order_relaxed);
    return TRUE;
}

}  // namespace

void CatchStopRequests() { ::SetConsoleCtrlHandler(NoteStopRequest, TRUE); }

int StopRequestExitStatus() { return g_stop_status.load(std::memory_order_relaxed); }

}  // namespace velkoran
